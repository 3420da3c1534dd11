/*
 * Lays out and paints a report picture. Anordnen sizes the fonts to the picture, measures the
 * title and flows the legend entries into rows, and leaves the rest of the height to the graph.
 * Aufteilen returns only that layout. BerichtMalen computes the layout again and paints the
 * background, then the graph from a canvas of the graph part's size filled by the Bericht's
 * callback, then the title and the legend. BerichtBild, BerichtPng and BerichtSvg run BerichtMalen
 * on an image, into PNG bytes and into an SVG document.
 */
#include "graph/bericht.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "graph/farbwert.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"

namespace telidor::graph {

namespace {

// The fonts of a picture: the axis labels' size in pixels, so that a painter
// scaled for a finer device scales the text with everything else.
QFont Schrift(QSize groesse) {
    QFont f = LeinwandSchrift(groesse);
    // Points to pixels at 96 dots per inch, so 9 pt gives 12 px; never below 1 px.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * 96 / 72))));
    return f;
}

QFont Titelschrift(QSize groesse) {
    QFont f = Schrift(groesse);
    f.setBold(true);
    // The title is a quarter larger than the labels: 12 px gives 15 px.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * 1.25))));
    return f;
}

// One legend entry placed: the stroke from `strich` to the text's left edge,
// the text's box, and the caption as far as it fits.
struct Platz {
    QPointF strichVon, strichBis;
    QRectF text;
    QString beschriftung;
};

struct Anordnung {
    Berichtsaufteilung teile;
    std::vector<Platz> eintraege;
};

Anordnung Anordnen(const Bericht& b, QSize groesse) {
    Anordnung a;
    const QFont schrift = Schrift(groesse);
    const QFontMetricsF m(schrift);
    const double em = schrift.pixelSize();
    // The margin is half an em, rounded: 12 px gives 6.
    const int rand = static_cast<int>(std::lround(em / 2));
    const int w = groesse.width(), h = groesse.height();

    int titelHoehe = 0;
    // The title line is the title font's height plus a margin above and below; without a title it
    // takes no height.
    if (!b.titel.isEmpty())
        titelHoehe = static_cast<int>(std::ceil(QFontMetricsF(Titelschrift(groesse)).height())) + 2 * rand;

    // The entries flow left to right in rows; a caption wider than a row is
    // shortened with an ellipsis.
    const double strich = 2 * em, vorText = em / 2, zwischen = 1.5 * em, zeile = std::ceil(m.height());
    // At least 1, so that a picture narrower than its margins still leaves a width to elide to.
    const double nutzbar = std::max(1, w - 2 * rand);
    double x = rand;
    int zeilen = 0;
    std::vector<std::pair<int, Platz>> gesetzt;
    for (const Legendeneintrag& e : b.legende) {
        const QString text = m.elidedText(e.text, Qt::ElideRight, std::max(0.0, nutzbar - strich - vorText));
        const double breite = strich + vorText + m.horizontalAdvance(text);
        // A new row starts for the first entry, or when the entry would pass the right edge of a
        // row that already holds one. An entry as wide as a whole row therefore sits alone on its
        // row rather than forcing an empty one.
        if (zeilen == 0 || (x > rand && x + breite > rand + nutzbar)) {
            ++zeilen;
            x = rand;
        }
        Platz p;
        // Only x is known here; y waits until the rows are counted, because the graph's height
        // depends on the legend's height.
        p.strichVon = QPointF(x, 0);
        p.strichBis = QPointF(x + strich, 0);
        p.text = QRectF(x + strich + vorText, 0, m.horizontalAdvance(text), zeile);
        p.beschriftung = text;
        gesetzt.emplace_back(zeilen - 1, p);
        x += breite + zwischen;
    }
    // With 2 rows of 15 px and a margin of 6, the legend is 2 × 15 + 12 = 42 px high.
    const int legendeHoehe = zeilen > 0 ? static_cast<int>(zeilen * zeile) + 2 * rand : 0;

    // When title and legend take the whole height, the graph still keeps 1 px and the legend then
    // reaches past the bottom.
    const int grafikHoehe = std::max(1, h - titelHoehe - legendeHoehe);
    a.teile.titel = titelHoehe > 0 ? QRect(0, 0, w, titelHoehe) : QRect();
    a.teile.grafik = QRect(0, titelHoehe, w, grafikHoehe);
    a.teile.legende = legendeHoehe > 0 ? QRect(0, titelHoehe + grafikHoehe, w, legendeHoehe) : QRect();
    const double oben = titelHoehe + grafikHoehe + rand;
    for (auto& [z, p] : gesetzt) {
        const double y = oben + z * zeile;
        p.text.moveTop(y);
        p.strichVon.setY(y + zeile / 2);
        p.strichBis.setY(y + zeile / 2);
        a.eintraege.push_back(p);
        // An entry's box runs from the stroke's start to the caption's right edge, one line high.
        a.teile.eintraege.push_back(QRectF(p.strichVon.x(), y, p.text.right() - p.strichVon.x(), zeile));
    }
    return a;
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

std::vector<Legendeneintrag> Legendeneintraege(const datafiles::GrafikParDaten& d) {
    std::vector<Legendeneintrag> r;
    for (Kurve k : kKurven)
        if (Darstellung(d, k).Zeichne == 1) r.push_back({Text(KurvenBeschriftung(k)), Darstellung(d, k)});
    return r;
}

std::vector<Legendeneintrag> Legendeneintraege(const datafiles::GrafikOptParDaten& d) {
    std::vector<Legendeneintrag> r;
    for (KostenKurve k : kKostenKurven)
        if (Darstellung(d, k).Zeichne == 1) r.push_back({Text(KurvenBeschriftung(k)), Darstellung(d, k)});
    return r;
}

Berichtsaufteilung Aufteilen(const Bericht& b, QSize groesse) { return Anordnen(b, groesse).teile; }

void BerichtMalen(QPainter& p, const Bericht& b, QSize groesse) {
    const Anordnung a = Anordnen(b, groesse);
    p.save();
    p.fillRect(QRect(QPoint(0, 0), groesse), AusFarbwert(b.hintergrund));

    // The graph is drawn at the size of its part and copied in at that part's top-left corner.
    Leinwand l(a.teile.grafik.size());
    if (b.zeichnen) b.zeichnen(l);
    p.drawImage(a.teile.grafik.topLeft(), l.Bild());

    // Antialiasing is switched on only after the graph is copied, so it affects only title and
    // legend; save and restore return the painter to the caller's state.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!b.titel.isEmpty()) {
        const QFont f = Titelschrift(groesse);
        p.setFont(f);
        p.setPen(AusFarbwert(b.schriftfarbe));
        const QString titel = QFontMetricsF(f).elidedText(b.titel, Qt::ElideRight, a.teile.titel.width() - 2.0);
        p.drawText(a.teile.titel, Qt::AlignCenter, titel);
    }
    p.setFont(Schrift(groesse));
    for (std::size_t i = 0; i < a.eintraege.size(); ++i) {
        const Platz& e = a.eintraege[i];
        // Index i matches b.legende because Anordnen places exactly one entry per legend entry, in
        // order.
        const KurvenDarstellung& d = b.legende[i].darstellung;
        const QColor farbe = AusFarbwert(d.Color);
        const Qt::PenStyle art = Linienart(d.Style);
        // A curve with no line style gets no stroke, but its caption is still drawn in its colour.
        if (art != Qt::NoPen) {
            // A flat cap makes the stroke end exactly at strichBis, and a width of 0 still draws 1
            // px.
            p.setPen(QPen(farbe, std::max<int>(1, d.Breite), art, Qt::FlatCap));
            p.drawLine(e.strichVon, e.strichBis);
        }
        p.setPen(farbe);
        p.drawText(e.text, Qt::AlignLeft | Qt::AlignVCenter, e.beschriftung);
    }
    p.restore();
}

QImage BerichtBild(const Bericht& b, QSize groesse) {
    // At least 1×1 px. The background fill covers the whole image, so it has no alpha channel.
    QImage bild(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&bild);
    BerichtMalen(p, b, bild.size());
    p.end();
    return bild;
}

std::optional<QByteArray> BerichtPng(const Bericht& b, QSize groesse) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    // Empty when the PNG writer fails.
    if (!schreiber.write(BerichtBild(b, groesse))) return std::nullopt;
    return daten;
}

QByteArray BerichtSvg(const Bericht& b, QSize groesse) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const QSize s = groesse.expandedTo(QSize(1, 1));
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(s);
    svg.setViewBox(QRect(QPoint(0, 0), s));
    // At 96 dots per inch the SVG's units are the pixels BerichtMalen expects, with the same 1×1
    // minimum as the image.
    svg.setResolution(96);
    // The generator writes the title into the document as it is.
    svg.setTitle(b.titel.toHtmlEscaped());
    svg.setDescription(QStringLiteral("Telidor"));
    QPainter p(&svg);
    BerichtMalen(p, b, s);
    p.end();
    return daten;
}

}  // namespace telidor::graph
