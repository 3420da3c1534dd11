// A graph as a picture for a report: title line, drawing and legend.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QXmlStreamReader>
#include <cstdlib>
#include <set>

#include "graph/bericht.h"
#include "graph/farbwert.h"
#include "graph/leistungsgrafik.h"
#include "tests/graph/beispiele.h"

namespace telidor::graph {
namespace {

using test::Stunde;

// Three curves ticked in colours of their own; the fourth unticked one in a
// colour that must appear nowhere.
datafiles::GrafikParDaten Einstellungen() {
    datafiles::GrafikParDaten d = datafiles::GrafikParStandard();
    for (Kurve k : kKurven) Mitglieder(d, k).Zeichne = 0;
    const struct {
        Kurve k;
        std::int32_t farbe;
        std::int16_t style;
    } an[] = {{Kurve::SL, 0x0000C0, 0}, {Kurve::OCCErlang, 0xC00000, 1}, {Kurve::P0Erlang, 0x00A000, 5}};
    for (const auto& a : an) {
        Mitglieder(d, a.k).Zeichne = 1;
        Mitglieder(d, a.k).Color = a.farbe;
        Mitglieder(d, a.k).Style = a.style;
    }
    d.Kurven[Kurve::LC].Color = 0xC000C0;
    return d;
}

Bericht Leistung(const datafiles::GrafikParDaten& d, const QString& titel) {
    return {titel, Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift, [d](Leinwand& l) {
                LeistungsgrafikZeichnen(l, LeistungsKurvenBerechnen(Stunde(100), 6), d);
            }};
}

// The pixels near the colour (smoothed text and strokes blend into the
// background at their edges).
int Pixel(const QImage& bild, const QRect& r, std::int32_t farbe) {
    const QColor soll = AusFarbwert(farbe);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(bild.pixel(x, y));
            n += std::abs(c.red() - soll.red()) + std::abs(c.green() - soll.green()) +
                     std::abs(c.blue() - soll.blue()) <= 96;
        }
    return n;
}

// At every size the legend lists the ticked curves in their colours, every
// entry on the picture and apart from the others; the graph part is the
// drawing of a canvas of its size, below the title line when there is one.
TEST(Bericht, LegendAndTitleAroundTheDrawing) {
    const datafiles::GrafikParDaten d = Einstellungen();
    const struct {
        QSize groesse;
        const char* titel;
        std::size_t zeilen;  // rows of the legend
    } faelle[] = {
        {kBezugsgroesse, "", 1},
        {kBezugsgroesse, "Hotline Montag, 100 Anrufe pro Stunde", 1},
        {QSize(300, 287), "", 3},
        {QSize(1200, 700), "Hotline", 1},
        {QSize(300, 287), "Ein Titel, der viel länger ist als das Bild breit", 3},
    };
    for (const auto& f : faelle) {
        const Bericht b = Leistung(d, QString::fromUtf8(f.titel));
        const QImage bild = BerichtBild(b, f.groesse);
        const Berichtsaufteilung t = Aufteilen(b, f.groesse);
        const std::string fall = std::to_string(f.groesse.width()) + " " + f.titel;
        ASSERT_EQ(bild.size(), f.groesse);
        EXPECT_EQ(t.titel.isEmpty(), std::string(f.titel).empty()) << fall;
        EXPECT_EQ(t.grafik.top(), t.titel.isEmpty() ? 0 : t.titel.bottom() + 1) << fall;
        EXPECT_EQ(t.legende.top(), t.grafik.bottom() + 1) << fall;
        EXPECT_EQ(t.legende.bottom(), f.groesse.height() - 1) << fall;
        EXPECT_EQ(bild.copy(t.grafik), LeistungsgrafikBild(Stunde(100), d, 6, t.grafik.size())) << fall;
        // A title's text, in the text colour, stays inside the picture.
        if (!t.titel.isEmpty()) {
            EXPECT_GT(Pixel(bild, t.titel, d.ColorSchrift), 20) << fall;
            EXPECT_EQ(Pixel(bild, QRect(0, 0, 1, t.titel.height()), d.ColorSchrift), 0) << fall;
            EXPECT_EQ(Pixel(bild, QRect(f.groesse.width() - 1, 0, 1, t.titel.height()), d.ColorSchrift), 0) << fall;
        }
        ASSERT_EQ(t.eintraege.size(), 3u) << fall;
        std::set<double> zeilen;
        for (std::size_t i = 0; i < t.eintraege.size(); ++i) {
            EXPECT_TRUE(QRectF(t.legende).contains(t.eintraege[i])) << fall;
            zeilen.insert(t.eintraege[i].top());
            for (std::size_t j = i + 1; j < t.eintraege.size(); ++j)
                EXPECT_FALSE(t.eintraege[i].intersects(t.eintraege[j])) << fall;
        }
        EXPECT_EQ(zeilen.size(), f.zeilen) << fall;
        // Each entry in its curve's colour (the transparent style: caption
        // only); the unticked curve nowhere.
        for (std::int32_t farbe : {0x0000C0, 0xC00000, 0x00A000}) EXPECT_GT(Pixel(bild, t.legende, farbe), 10) << fall;
        EXPECT_EQ(Pixel(bild, bild.rect(), 0xC000C0), 0) << fall;
    }
}

// Nothing ticked: no legend, the drawing fills the picture.
TEST(Bericht, NoLegendWithoutTickedCurves) {
    datafiles::GrafikParDaten d = Einstellungen();
    for (Kurve k : kKurven) Mitglieder(d, k).Zeichne = 0;
    const Berichtsaufteilung t = Aufteilen(Leistung(d, QString()), kBezugsgroesse);
    EXPECT_TRUE(t.legende.isEmpty());
    EXPECT_EQ(t.grafik, QRect(QPoint(0, 0), kBezugsgroesse));
}

// The SVG document: of the given size, title and captions as text, the
// drawing embedded as an image of its part's size.
TEST(Bericht, SvgKeepsTextAsTextAndTheDrawingAsItsPixels) {
    const Bericht b = Leistung(Einstellungen(), QStringLiteral("Hotline & Co"));
    const QByteArray svg = BerichtSvg(b, kBezugsgroesse);
    const Berichtsaufteilung t = Aufteilen(b, kBezugsgroesse);
    QXmlStreamReader xml(svg);
    QStringList texte;
    int bilder = 0;
    QString sicht;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("svg")) sicht = xml.attributes().value(QLatin1String("viewBox")).toString();
        if (xml.name() == QLatin1String("image")) {
            ++bilder;
            EXPECT_EQ(xml.attributes().value(QLatin1String("width")).toInt(), t.grafik.width());
            EXPECT_EQ(xml.attributes().value(QLatin1String("height")).toInt(), t.grafik.height());
        }
        if (xml.name() == QLatin1String("text"))
            texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(sicht, QStringLiteral("0 0 631 287"));
    EXPECT_EQ(bilder, 1);
    EXPECT_TRUE(texte.contains(QStringLiteral("Hotline & Co"))) << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Service Level"))) << texte.join('|').toStdString();
}

}  // namespace
}  // namespace telidor::graph
