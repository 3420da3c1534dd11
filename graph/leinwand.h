// The drawing area of the graph windows: an image that keeps what was drawn
// until it is emptied or its background is set again, so that uncovering a
// window only shows it again. Positions are given in the graph's logical
// frame, (0, 0) at the bottom left and (120, 120) at the top right, stretched
// over the image's width and height independently; pen widths and text stay
// in pixels.
//
// Curves and marked points are drawn in one of the sixteen binary raster
// operations on the pixels' colours (the drawing mode, 13 = plain drawing),
// without smoothing, so that each operation acts on exact pixel colours. The
// background, text, grid and axes are always drawn plainly.
//
// The canvas needs a QGuiApplication (for the font) but no window: it draws
// on an offscreen image just as well.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

class QPainter;

namespace telidor::graph {

// Line styles of the curves.
inline constexpr std::int16_t kStyleAusgefuellt = 0;  // solid
inline constexpr std::int16_t kStyleTransparent = 5;  // draws nothing

// The graph windows' drawing area at their first size, in pixels.
inline constexpr QSize kBezugsgroesse(631, 287);

// Drawing modes (raster operations, as numbered in the "Zeichenmodus" menu).
inline constexpr std::int16_t kModusKeineOperation = 11;
inline constexpr std::int16_t kModusStiftKopieren = 13;

// The pen style of a line style 0..6 (5 draws nothing).
Qt::PenStyle Linienart(std::int16_t style);

// The font of the axis labels: 8 points on a drawing area of the graph
// windows' first size, and on a larger area larger by the smaller of the two
// stretches, so that a picture made for a report keeps its proportions.
QFont LeinwandSchrift(QSize groesse = kBezugsgroesse);

class Leinwand {
public:
    explicit Leinwand(QSize groesse = QSize(1, 1));
    ~Leinwand();
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    // A new image of the given size (at least 1 × 1 pixel) in the background
    // colour.
    void GroesseSetzen(QSize groesse);
    QSize Groesse() const { return m_bild.size(); }
    // The image with everything drawn so far.
    const QImage& Bild() const;

    // Removes everything drawn: the whole image in the background colour.
    void Leeren();
    // Sets the background colour and fills the whole image with it.
    void HintergrundSetzen(std::int32_t farbe);
    // Colour of the text drawn from now on.
    void SchriftfarbeSetzen(std::int32_t farbe) { m_schriftfarbe = farbe; }
    // Drawing mode 1..16 of the lines and points drawn from now on.
    void ZeichenmodusSetzen(std::int16_t modus) { m_modus = modus; }
    std::int16_t Zeichenmodus() const { return m_modus; }
    // Pen of the lines and points drawn from now on: width in pixels, line
    // style 0..6 (0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot,
    // 5 nothing, 6 solid).
    void StiftSetzen(int breite, std::int16_t style);

    // A line in the colour, with the pen and in the drawing mode. The dash
    // pattern starts `muster` pixel lengths into its cycle; the return value
    // is where the next line of the same curve continues it.
    double Linie(QPointF von, QPointF bis, std::int32_t farbe, double muster = 0);
    // One segment of a curve: the pen takes the curve's width and line style,
    // the line is drawn in its colour, and the pen returns to width 1, solid.
    // `muster` carries the dash pattern on from the curve's previous segment.
    void KurvenSegment(QPointF von, QPointF bis, std::int32_t farbe, int breite, std::int16_t style, double& muster);
    // A single point: with a pen wider than one pixel a filled round dot of
    // the pen's width as diameter.
    void Punkt(QPointF p, std::int32_t farbe);
    // Text with its top-left corner at p (or, centred, the middle of its top
    // edge), plainly, in the text colour, without filling its background.
    void Text(QPointF p, const QString& text, bool zentriert = false);
    // The measures of the text's font on this canvas.
    QFontMetricsF Masse() const;
    // The box, in pixels, that Text would cover.
    QRectF TextKasten(QPointF p, const QString& text, bool zentriert = false) const;

    // The pixel position of a logical position.
    QPointF Pixel(QPointF logisch) const;

    // Follows the size (GroesseSetzen).
    QFont schrift = LeinwandSchrift();

private:
    // One painter serves every drawing until the image is looked at or
    // replaced.
    QPainter& Maler();
    void MalerBeenden() const;

    QImage m_bild;
    mutable std::unique_ptr<QPainter> m_maler;
    std::int32_t m_hintergrund = 0xFFFFFF;
    std::int32_t m_schriftfarbe = 0;
    std::int16_t m_modus = kModusStiftKopieren;
    int m_breite = 1;
    std::int16_t m_style = kStyleAusgefuellt;
};

}  // namespace telidor::graph
