/*
 * Paints the canvas image into the widget and reports clicks. Resizing swaps in a canvas of the
 * new size.
 */
#include "ui/grafik/zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

namespace telidor::ui::grafik {

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picGrafikAusgabe"));
    // paintEvent covers every exposed pixel, so Qt skips clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, m_leinwand.Bild(), r);
}

void Zeichenflaeche::GeometrieSetzen(const QRect& pixel) {
    setGeometry(pixel);
    // A plain move keeps the canvas and what is drawn on it.
    if (pixel.size() != m_leinwand.Groesse()) m_leinwand.GroesseSetzen(pixel.size());
}

void Zeichenflaeche::mousePressEvent(QMouseEvent* event) {
    emit geklickt();
    QWidget::mousePressEvent(event);
}

}  // namespace telidor::ui::grafik
