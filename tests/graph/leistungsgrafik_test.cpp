// The performance graph drawn on an offscreen canvas: drawing modes, the
// legend, the dots at the marked count and where the Erlang C curves begin.
#include <gtest/gtest.h>

#include "graph/leistungsgrafik.h"
#include "tests/graph/beispiele.h"
#include "tests/graph/bildvergleich.h"

namespace telidor::graph {
namespace {

using datafiles::GrafikParDaten;
using test::Stunde;
using test::Unterschiede;
using test::Wert;

const QSize kGroesse = kBezugsgroesse;  // the drawing area of a window at its first size

GrafikParDaten AlleAngehakt(std::int16_t modus) {
    GrafikParDaten d = datafiles::GrafikParStandard();
    for (Kurve k : kKurven) Mitglieder(d, k).Zeichne = 1;
    d.DrawModeIndex = modus;
    return d;
}

GrafikParDaten KeineAngehakt() {
    GrafikParDaten d = datafiles::GrafikParStandard();
    for (Kurve k : kKurven) Mitglieder(d, k).Zeichne = 0;
    return d;
}

QImage Bild(const LeistungsKurven& w, const GrafikParDaten& d) {
    Leinwand l(kGroesse);
    LeistungsgrafikZeichnen(l, w, d);
    return l.Bild();
}

class Zeichenmodi : public ::testing::Test {
protected:
    const LeistungsKurven w = LeistungsKurvenBerechnen(Stunde(100), 6);
    const QImage kahl = Bild(w, KeineAngehakt());  // the bare coordinate system
};

TEST_F(Zeichenmodi, NoOperationLeavesTheCoordinateSystemAlone) {
    EXPECT_GT(Unterschiede(Leinwand(kGroesse).Bild(), kahl), 1000);  // grid, axes and labels are there
    EXPECT_EQ(Unterschiede(kahl, Bild(w, AlleAngehakt(11))), 0);
    EXPECT_GT(Unterschiede(kahl, Bild(w, AlleAngehakt(13))), 1000);
}

TEST_F(Zeichenmodi, WhitenessPaintsCurvesAndDotsWhite) {
    GrafikParDaten schwarz = KeineAngehakt(), weiss = AlleAngehakt(16), kopie = AlleAngehakt(13);
    schwarz.ColorHintergrund = weiss.ColorHintergrund = kopie.ColorHintergrund = 0;
    const QImage basis = Bild(w, schwarz), w16 = Bild(w, weiss), w13 = Bild(w, kopie);
    int weisse = 0;
    Unterschiede(basis, w16, [&](int x, int y) { weisse += Wert(w16, x, y) == 0xFFFFFF; });
    EXPECT_EQ(weisse, Unterschiede(basis, w16));
    // Every pixel a curve or dot covers in plain drawing is white.
    Unterschiede(basis, w13, [&](int x, int y) { EXPECT_EQ(Wert(w16, x, y), 0xFFFFFF) << x << "," << y; });
    // The dot of the service level at 6 TSRs, about 71 %.
    const QPointF punkt = Leinwand(kGroesse).Pixel(QPointF(XVonTSR(6, w.achse.TSRMax), YVonAnteil(0.709)));
    EXPECT_EQ(Wert(w16, static_cast<int>(punkt.x()), static_cast<int>(punkt.y())), 0xFFFFFF);
}

TEST_F(Zeichenmodi, XorDrawnTwiceErases) {
    Leinwand l(kGroesse);
    const GrafikParDaten d = AlleAngehakt(7);
    Legende legende{};
    LeistungsgrafikZeichnen(l, w, d);
    EXPECT_GT(Unterschiede(kahl, l.Bild()), 1000);
    PlotGraphsErlang(l, w, d, legende);
    PlotGraphsErlost(l, w, d, legende);
    EXPECT_EQ(Unterschiede(kahl, l.Bild()), 0);
}

TEST_F(Zeichenmodi, InvertInvertsThePixelsUnderTheCurves) {
    const QImage invers = Bild(w, AlleAngehakt(6));
    int invertiert = 0;
    Unterschiede(kahl, invers, [&](int x, int y) {
        EXPECT_EQ(Wert(invers, x, y), ~Wert(kahl, x, y) & 0xFFFFFF) << x << "," << y;
        ++invertiert;
    });
    EXPECT_GT(invertiert, 1000);
}

TEST(Legende, CaptionColoursFollowTheTicks) {
    GrafikParDaten d = KeineAngehakt();
    d.Kurven[Kurve::SL].Zeichne = d.Kurven[Kurve::P0Erlang].Zeichne = 1;
    Leinwand l(kGroesse);
    const Legende legende = LeistungsgrafikZeichnen(l, LeistungsKurvenBerechnen(Stunde(100), 6), d);
    for (Kurve k : kKurven) {
        const bool angehakt = k == Kurve::SL || k == Kurve::P0Erlang;
        EXPECT_EQ(legende[static_cast<std::size_t>(k)],
                  angehakt ? Legendenfarbe::Kurvenfarbe : Legendenfarbe::Normal)
            << KurvenSchluessel(k);
    }
}

// A traffic so small that the axis ends at 1 TSR: the model draws one
// segment, the occupancy none (its caption is set back to normal), and the
// Erlang C curves none, so their captions stay as they were.
TEST(Legende, AxisOfOneCount) {
    Grundparameter gp = Stunde(1);
    gp.Talktime = 1;
    gp.Wrapup = 0;
    gp.AHT = 1;
    const LeistungsKurven w = LeistungsKurvenBerechnen(gp, -1);
    ASSERT_EQ(w.achse.TSRMax, 1);
    Leinwand l(kGroesse);
    const Legende legende = LeistungsgrafikZeichnen(l, w, AlleAngehakt(13));
    EXPECT_EQ(legende[static_cast<std::size_t>(Kurve::SL)], Legendenfarbe::Kurvenfarbe);
    EXPECT_EQ(legende[static_cast<std::size_t>(Kurve::OCC)], Legendenfarbe::Normal);
    for (Kurve k : {Kurve::SLErlang, Kurve::LCErlang, Kurve::OCCErlang, Kurve::P0Erlang})
        EXPECT_EQ(legende[static_cast<std::size_t>(k)], Legendenfarbe::Unveraendert);
}

// Only the given curve ticked, in a colour no other pixel has.
GrafikParDaten Nur(Kurve k) {
    GrafikParDaten d = KeineAngehakt();
    Mitglieder(d, k).Zeichne = 1;
    Mitglieder(d, k).Color = 0xFF00FF;
    Mitglieder(d, k).Style = 0;
    Mitglieder(d, k).Breite = 1;
    return d;
}

// At count 0 the dots of P0, SL and LC of the model stand on the vertical
// axis; occupancy and the Erlang C curves get none. A negative count has no
// dots at all.
TEST(Punkte, AtCountZeroAndNegative) {
    const Grundparameter gp = Stunde(100);
    const LeistungsKurven null = LeistungsKurvenBerechnen(gp, 0), keine = LeistungsKurvenBerechnen(gp, -1);
    const Leinwand raster(kGroesse);
    for (Kurve k : kKurven) {
        int n = 0;
        double xMax = 0;
        Unterschiede(Bild(null, Nur(k)), Bild(keine, Nur(k)), [&](int x, int) {
            ++n;
            xMax = std::max(xMax, double(x));
        });
        const bool punkt = k == Kurve::P0 || k == Kurve::SL || k == Kurve::LC;
        if (punkt) {
            EXPECT_GT(n, 20) << KurvenSchluessel(k);
            // Around the vertical axis: at most half the 8-pixel dot to its right.
            EXPECT_LE(xMax, raster.Pixel(QPointF(7, 0)).x() + 4) << KurvenSchluessel(k);
        } else {
            EXPECT_EQ(n, 0) << KurvenSchluessel(k);
        }
    }
}

// The leftmost pixel of the curve's colour.
int LinkesEnde(const QImage& bild) {
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (Wert(bild, x, y) == 0xFF00FF) return x;
    return -1;
}

// No Erlang C segment ends at the first count above the traffic: 9.5 Erlangs
// begin with the segment from 10 to 11, 10 Erlangs with the one from 11 to 12.
TEST(ErlangKurven, BeginOneCountAboveTheFirstCountAboveTheTraffic) {
    for (auto [anzahl, beginn] : {std::pair{190, 10}, std::pair{200, 11}}) {
        const LeistungsKurven w = LeistungsKurvenBerechnen(Stunde(anzahl), -1);
        for (Kurve k : {Kurve::SLErlang, Kurve::OCCErlang, Kurve::P0Erlang, Kurve::LCErlang}) {
            const double x = Leinwand(kGroesse).Pixel(QPointF(XVonTSR(beginn, w.achse.TSRMax), 0)).x();
            EXPECT_EQ(LinkesEnde(Bild(w, Nur(k))), static_cast<int>(x)) << anzahl << " " << KurvenSchluessel(k);
        }
    }
}

// The model's curves join the grid counts from 0; occupancy starts at the
// first grid count.
TEST(ModellKurven, StartAtCountZeroExceptOccupancy) {
    const LeistungsKurven w = LeistungsKurvenBerechnen(Stunde(100), -1);
    const Leinwand raster(kGroesse);
    const int null = static_cast<int>(raster.Pixel(QPointF(XVonTSR(0, w.achse.TSRMax), 0)).x());
    const int eins = static_cast<int>(raster.Pixel(QPointF(XVonTSR(1, w.achse.TSRMax), 0)).x());
    for (Kurve k : {Kurve::SL, Kurve::LC, Kurve::P0}) EXPECT_EQ(LinkesEnde(Bild(w, Nur(k))), null) << KurvenSchluessel(k);
    EXPECT_EQ(LinkesEnde(Bild(w, Nur(Kurve::OCC))), eins);
}

TEST(Transparent, ATickedCurveOfStyleFiveDrawsNothing) {
    const LeistungsKurven w = LeistungsKurvenBerechnen(Stunde(100), -1);
    GrafikParDaten d = Nur(Kurve::SL);
    d.Kurven[Kurve::SL].Style = 5;
    EXPECT_EQ(Unterschiede(Bild(w, d), Bild(w, KeineAngehakt())), 0);
}

TEST(BildOhneFenster, HasTheRequestedSizeAndTheDrawing) {
    const GrafikParDaten d = AlleAngehakt(13);
    const QImage bild = LeistungsgrafikBild(Stunde(100), d, 6, QSize(800, 500));
    EXPECT_EQ(bild.size(), QSize(800, 500));
    Leinwand l(QSize(800, 500));
    LeistungsgrafikZeichnen(l, LeistungsKurvenBerechnen(Stunde(100), 6), d);
    EXPECT_EQ(bild, l.Bild());
}

}  // namespace
}  // namespace telidor::graph
