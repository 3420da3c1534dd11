// picGrafikAusgabe: the drawing area of a graph window. It shows its canvas'
// image as it stands; covering, uncovering or moving the window repaints the
// image and computes nothing. A new size gives an empty canvas of that size,
// which the window then redraws.
#pragma once

#include <QWidget>

#include "graph/leinwand.h"

namespace telidor::ui::grafik {

class Zeichenflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Zeichenflaeche(QWidget* parent = nullptr);

    graph::Leinwand& leinwand() { return m_leinwand; }
    // Places the area (pixels, in its window) with a canvas of its size.
    void GeometrieSetzen(const QRect& pixel);
    // Shows what was drawn since the last call.
    void Zeigen() { update(); }

signals:
    void geklickt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    graph::Leinwand m_leinwand;
};

}  // namespace telidor::ui::grafik
