#include "graph/leinwand.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "graph/farbwert.h"

namespace telidor::graph {

namespace {

// The raster operation of each drawing mode: the pixel drawn from the pen
// colour P and the colour D already there. Mode 11 leaves D and draws nothing.
QPainter::CompositionMode Rasteroperation(std::int16_t modus) {
    switch (modus) {
        case 1: return QPainter::RasterOp_ClearDestination;                // black
        case 2: return QPainter::RasterOp_NotSourceAndNotDestination;      // NOT (P OR D)
        case 3: return QPainter::RasterOp_NotSourceAndDestination;         // (NOT P) AND D
        case 4: return QPainter::RasterOp_NotSource;                       // NOT P
        case 5: return QPainter::RasterOp_SourceAndNotDestination;         // P AND (NOT D)
        case 6: return QPainter::RasterOp_NotDestination;                  // NOT D
        case 7: return QPainter::RasterOp_SourceXorDestination;            // P XOR D
        case 8: return QPainter::RasterOp_NotSourceOrNotDestination;       // NOT (P AND D)
        case 9: return QPainter::RasterOp_SourceAndDestination;            // P AND D
        case 10: return QPainter::RasterOp_NotSourceXorDestination;        // NOT (P XOR D)
        case 12: return QPainter::RasterOp_NotSourceOrDestination;         // (NOT P) OR D
        case 14: return QPainter::RasterOp_SourceOrNotDestination;         // P OR (NOT D)
        case 15: return QPainter::RasterOp_SourceOrDestination;            // P OR D
        case 16: return QPainter::RasterOp_SetDestination;                 // white
        default: return QPainter::CompositionMode_Source;                  // 13: P
    }
}

// Far outside the image nothing is drawn (a marked count beyond the axis end
// can lie millions of widths to the right).
bool WeitAusserhalb(QPointF p, QSize s) {
    const double rand = 64;
    return p.x() < -rand || p.y() < -rand || p.x() > s.width() + rand || p.y() > s.height() + rand;
}

}  // namespace

Qt::PenStyle Linienart(std::int16_t style) {
    switch (style) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;  // 0, and 6: inside the frame, which for a line is solid
    }
}

QFont LeinwandSchrift(QSize groesse) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    const double dehnung = std::min(static_cast<double>(groesse.width()) / kBezugsgroesse.width(),
                                    static_cast<double>(groesse.height()) / kBezugsgroesse.height());
    f.setPointSizeF(8 * std::max(1.0, dehnung));
    return f;
}

Leinwand::Leinwand(QSize groesse) { GroesseSetzen(groesse); }

Leinwand::~Leinwand() = default;

QPainter& Leinwand::Maler() {
    if (!m_maler) {
        m_maler = std::make_unique<QPainter>(&m_bild);
        m_maler->setRenderHint(QPainter::Antialiasing, false);
        m_maler->setFont(schrift);
    }
    return *m_maler;
}

void Leinwand::MalerBeenden() const { m_maler.reset(); }

const QImage& Leinwand::Bild() const {
    MalerBeenden();
    return m_bild;
}

void Leinwand::GroesseSetzen(QSize groesse) {
    MalerBeenden();
    m_bild = QImage(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    schrift = LeinwandSchrift(m_bild.size());
    Leeren();
}

void Leinwand::Leeren() {
    QPainter& p = Maler();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(m_bild.rect(), AusFarbwert(m_hintergrund));
}

void Leinwand::HintergrundSetzen(std::int32_t farbe) {
    m_hintergrund = farbe;
    Leeren();
}

void Leinwand::StiftSetzen(int breite, std::int16_t style) {
    m_breite = breite;
    m_style = style;
}

QPointF Leinwand::Pixel(QPointF logisch) const {
    return QPointF(std::round(logisch.x() * m_bild.width() / 120.0),
                   std::round((120.0 - logisch.y()) * m_bild.height() / 120.0));
}

double Leinwand::Linie(QPointF von, QPointF bis, std::int32_t farbe, double muster) {
    const QPointF a = Pixel(von), b = Pixel(bis);
    const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (m_modus == kModusKeineOperation || m_style == kStyleTransparent) return muster + laenge;
    if (WeitAusserhalb(a, m_bild.size()) && WeitAusserhalb(b, m_bild.size())) return muster + laenge;
    QPainter& p = Maler();
    p.setCompositionMode(Rasteroperation(m_modus));
    QPen stift(AusFarbwert(farbe), std::max(1, m_breite), Linienart(m_style), Qt::RoundCap, Qt::RoundJoin);
    if (m_style != kStyleAusgefuellt && m_style != 6) stift.setDashOffset(muster / stift.widthF());
    p.setPen(stift);
    p.drawLine(a, b);
    return muster + laenge;
}

void Leinwand::KurvenSegment(QPointF von, QPointF bis, std::int32_t farbe, int breite, std::int16_t style,
                             double& muster) {
    StiftSetzen(breite, style);
    muster = Linie(von, bis, farbe, muster);
    StiftSetzen(1, kStyleAusgefuellt);
}

void Leinwand::Punkt(QPointF logisch, std::int32_t farbe) {
    if (m_modus == kModusKeineOperation) return;
    const QPointF m = Pixel(logisch);
    if (WeitAusserhalb(m, m_bild.size())) return;
    QPainter& p = Maler();
    p.setCompositionMode(Rasteroperation(m_modus));
    if (m_breite <= 1) {
        p.setPen(AusFarbwert(farbe));
        p.drawPoint(m);
        return;
    }
    // The dot pixel by pixel: of a square block of the pen's width around
    // the point, every pixel whose centre lies in the block's inscribed
    // circle, row by row, so that the raster operation meets each pixel once.
    const int w = m_breite;
    const double r = w / 2.0;
    const int x0 = static_cast<int>(m.x()) - w / 2, y0 = static_cast<int>(m.y()) - w / 2;
    for (int j = 0; j < w; ++j) {
        const double dy = j + 0.5 - r;
        const double halb = std::sqrt(r * r - dy * dy);
        const int von = std::max(0, static_cast<int>(std::ceil(r - 0.5 - halb)));
        const int bis = std::min(w - 1, static_cast<int>(std::floor(r - 0.5 + halb)));
        if (bis >= von) p.fillRect(QRect(x0 + von, y0 + j, bis - von + 1, 1), AusFarbwert(farbe));
    }
}

QFontMetricsF Leinwand::Masse() const { return QFontMetricsF(schrift, &m_bild); }

QRectF Leinwand::TextKasten(QPointF logisch, const QString& text, bool zentriert) const {
    const QFontMetricsF m = Masse();
    const double breite = m.horizontalAdvance(text);
    const QPointF oben = Pixel(logisch);
    return QRectF(zentriert ? oben.x() - breite / 2 : oben.x(), oben.y(), breite, m.height());
}

void Leinwand::Text(QPointF logisch, const QString& text, bool zentriert) {
    const QRectF kasten = TextKasten(logisch, text, zentriert);
    QPainter& p = Maler();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (p.font() != schrift) p.setFont(schrift);
    p.setPen(AusFarbwert(m_schriftfarbe));
    p.drawText(QPointF(kasten.x(), kasten.y() + p.fontMetrics().ascent()), text);
}

}  // namespace telidor::graph
