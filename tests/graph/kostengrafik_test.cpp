// The cost/benefit graph drawn on an offscreen canvas: the zero level with
// the TSR axis, the marker of the optimum drawn once or twice, the dots, and
// the legend.
#include <gtest/gtest.h>

#include "calc/optimum.h"
#include "graph/kostengrafik.h"
#include "tests/graph/beispiele.h"
#include "tests/graph/bildvergleich.h"

namespace telidor::graph {
namespace {

using datafiles::GrafikOptParDaten;
using test::Stunde;
using test::Unterschiede;
using test::Wert;

const QSize kGroesse = kBezugsgroesse;  // the drawing area of the window at its first size

KostenEingaben Suche(const Grundparameter& gp, double db, double kosten) {
    const calc::OptimumErgebnis r = calc::BerechneOptimum(db, kosten, gp, calc::ZahlFormat{});
    return {r.stand.TSROpt, r.stand.Deckungsbeitrag, r.stand.KostenTSR};
}

// The curves ticked as given, in mode `modus`; the totals' curves can be
// made transparent so that only the marker and the dots show.
GrafikOptParDaten Einstellungen(bool gesamt, bool realisiert, std::int16_t modus = 13, bool nurMarke = false) {
    GrafikOptParDaten d = datafiles::GrafikOptParStandard();
    d.Kurven[KostenKurve::OppCost].Zeichne = d.Kurven[KostenKurve::KostenTSR].Zeichne = 0;
    d.Kurven[KostenKurve::KostenGesamt].Zeichne = gesamt;
    d.Kurven[KostenKurve::CCErgebnis].Zeichne = realisiert;
    d.DrawModeIndex = modus;
    if (nurMarke)
        d.Kurven[KostenKurve::KostenGesamt].Style = d.Kurven[KostenKurve::CCErgebnis].Style = kStyleTransparent;
    return d;
}

// The bare coordinate system, and the same with the marker drawn over it.
struct Markierung {
    QImage kahl, markiert;
};
Markierung Marke(const KostenKurven& w, const GrafikOptParDaten& d) {
    Leinwand l(kGroesse);
    ZeichneKS(l, w, d, "€");
    Markierung m{l.Bild().copy(), {}};
    OptimumMarkieren(l, w, d);
    m.markiert = l.Bild();
    return m;
}

// The worked example at 30 per TSR (the realised contribution above the total
// cost at the optimum) and at 400 (no TSR pays: the total cost above it).
TEST(Optimummarke, DrawnOnceOrTwiceAsTheTicksSay) {
    const Grundparameter gp = Stunde(100);
    const KostenKurven realisiertHoeher = KostenKurvenBerechnen(gp, Suche(gp, 5, 30));
    const KostenKurven gesamtHoeher = KostenKurvenBerechnen(gp, Suche(gp, 5, 400));
    ASSERT_LE(realisiertHoeher.Total, realisiertHoeher.Realised);
    ASSERT_GT(gesamtHoeher.Total, gesamtHoeher.Realised);
    struct Fall {
        const KostenKurven* w;
        bool gesamt, realisiert;
        int mal;          // how often the marker is drawn
        bool zurGesamt;   // up to the total cost (else to the realised contribution)
    };
    const Fall faelle[] = {
        {&realisiertHoeher, true, true, 2, false},  {&realisiertHoeher, true, false, 1, true},
        {&realisiertHoeher, false, true, 2, false}, {&realisiertHoeher, false, false, 0, false},
        {&gesamtHoeher, true, true, 2, true},       {&gesamtHoeher, true, false, 2, true},
        {&gesamtHoeher, false, true, 1, false},     {&gesamtHoeher, false, false, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.w == &gesamtHoeher ? "total higher" : "realised higher")
                                        << " gesamt " << f.gesamt << " realisiert " << f.realisiert);
        // XOR: drawn twice, the marker is gone; drawn once, it stays (in a
        // text colour other than black, which XOR leaves invisible).
        GrafikOptParDaten xor7 = Einstellungen(f.gesamt, f.realisiert, 7);
        xor7.ColorSchrift = 0xFF00FF;
        const Markierung mitXor = Marke(*f.w, xor7);
        EXPECT_EQ(Unterschiede(mitXor.kahl, mitXor.markiert) > 0, f.mal == 1);
        // Plain drawing: a dotted line in the text colour from the zero level
        // to the value of the curve it marks.
        GrafikOptParDaten d = Einstellungen(f.gesamt, f.realisiert, 13);
        d.ColorSchrift = 0xFF00FF;
        const Markierung p = Marke(*f.w, d);
        int oben = kGroesse.height(), unten = -1, n = 0;
        Unterschiede(p.kahl, p.markiert, [&](int x, int y) {
            EXPECT_EQ(Wert(p.markiert, x, y), 0xFF00FF);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
            ++n;
        });
        if (f.mal == 0) {
            EXPECT_EQ(n, 0);
            continue;
        }
        const Leinwand raster(kGroesse);
        const calc::Geld ziel = f.zurGesamt ? f.w->Total : f.w->Realised;
        const double y = raster.Pixel(QPointF(0, YVonGeld(ziel.alsDouble(), f.w->geld))).y();
        const double y0 = raster.Pixel(QPointF(0, NullHoehe(f.w->geld))).y();
        EXPECT_NEAR(oben, std::min(y, y0), 2);
        EXPECT_NEAR(unten, std::max(y, y0), 2);
    }
}

// At an optimum of 0 TSRs the marker and the dots stand on the vertical axis.
TEST(Optimummarke, AtZeroTSRsOnTheVerticalAxis) {
    const Grundparameter gp = Stunde(100);
    const KostenEingaben e = Suche(gp, 5, 400);
    ASSERT_EQ(e.TSROpt, 0);
    const KostenKurven w = KostenKurvenBerechnen(gp, e);
    Leinwand l(kGroesse);
    const GrafikOptParDaten d = Einstellungen(true, true, 13, true);
    ZeichneKS(l, w, d, "€");
    const QImage kahl = l.Bild().copy();
    KostenLegende legende{};
    PlotGraphs(l, w, d, legende);
    const double achse = l.Pixel(QPointF(7, 0)).x();
    int n = 0;
    Unterschiede(kahl, l.Bild(), [&](int x, int) {
        EXPECT_LE(std::abs(x - achse), 5);  // half the 9-pixel dot
        ++n;
    });
    EXPECT_GT(n, 100);  // two dots of 9 pixels and the marker
}

// Neither total ticked: no marker and no dots, only the curves.
TEST(Optimummarke, NoneWithoutTheTotals) {
    const Grundparameter gp = Stunde(100);
    const KostenKurven w = KostenKurvenBerechnen(gp, Suche(gp, 5, 30));
    GrafikOptParDaten d = Einstellungen(false, false);
    d.Kurven[KostenKurve::OppCost].Zeichne = d.Kurven[KostenKurve::KostenTSR].Zeichne = 1;
    Leinwand kurven(kGroesse), alles(kGroesse);
    KostenLegende legende{};
    ZeichneKS(kurven, w, d, "€");
    KostenKurvenZeichnen(kurven, w, d, legende);
    KostengrafikZeichnen(alles, w, d, "€");
    EXPECT_EQ(Unterschiede(kurven.Bild(), alles.Bild()), 0);
}

TEST(KostenLegende, CaptionColoursFollowTheTicks) {
    const Grundparameter gp = Stunde(100);
    const KostenKurven w = KostenKurvenBerechnen(gp, Suche(gp, 5, 30));
    GrafikOptParDaten d = Einstellungen(false, true);
    d.Kurven[KostenKurve::OppCost].Zeichne = 1;
    Leinwand l(kGroesse);
    const KostenLegende legende = KostengrafikZeichnen(l, w, d, "€");
    for (KostenKurve k : kKostenKurven) {
        const bool angehakt = k == KostenKurve::OppCost || k == KostenKurve::CCErgebnis;
        EXPECT_EQ(legende[static_cast<std::size_t>(k)],
                  angehakt ? Legendenfarbe::Kurvenfarbe : Legendenfarbe::Normal)
            << KurvenSchluessel(k);
    }
}

// Staff cost above the margin: the axis reaches below zero, the horizontal
// axis and the TSR labels stand on the zero level, and the bottom edge is a
// grid line.
TEST(Nullniveau, CarriesTheTSRAxisWhenTheAxisReachesBelowZero) {
    const Grundparameter gp = Stunde(100);
    const KostenKurven w = KostenKurvenBerechnen(gp, Suche(gp, 5, 60));
    ASSERT_LT(w.geld.MinY, calc::Geld{});
    GrafikOptParDaten d = Einstellungen(false, false);
    d.ColorKS = 0x0000FF;
    d.ColorRaster = 0x00FF00;
    d.ColorSchrift = 0xFF0000;
    Leinwand l(kGroesse);
    ZeichneKS(l, w, d, "€");
    const QImage& bild = l.Bild();
    // Between the last two grid counts.
    const double mitte = XVonTSR(w.achse.TSRMax, w.achse.TSRMax) - 105.0 * w.achse.StepLenX / w.achse.TSRMax / 2;
    const QPointF null = l.Pixel(QPointF(mitte, NullHoehe(w.geld))), boden = l.Pixel(QPointF(mitte, 10));
    EXPECT_EQ(Wert(bild, int(null.x()), int(null.y())), 0x0000FF);
    EXPECT_EQ(Wert(bild, int(boden.x()), int(boden.y())), 0x00FF00);
    // The count labels hang below the zero level, none below the bottom edge.
    // Text pixels in a band of six rows, right of the money labels.
    auto Schrift = [&](double yLogisch) {
        const int y = static_cast<int>(l.Pixel(QPointF(0, yLogisch)).y());
        int n = 0;
        for (int x = static_cast<int>(l.Pixel(QPointF(8, 0)).x()); x < bild.width(); ++x)
            for (int z = y; z < std::min(bild.height(), y + 6); ++z) {
                const std::int32_t c = Wert(bild, x, z);
                n += c != 0xFFFFFF && c != 0x00FF00 && c != 0x0000FF;
            }
        return n;
    };
    EXPECT_GT(Schrift(NullHoehe(w.geld) - 3), 20);
    EXPECT_EQ(Schrift(10 - 3), 0);
}

TEST(KostengrafikOhneFenster, HasTheRequestedSizeAndTheDrawing) {
    const Grundparameter gp = Stunde(100);
    const KostenEingaben e = Suche(gp, 5, 30);
    const GrafikOptParDaten d = datafiles::GrafikOptParStandard();
    const QImage bild = KostengrafikBild(gp, e, d, "$", QSize(800, 500));
    EXPECT_EQ(bild.size(), QSize(800, 500));
    Leinwand l(QSize(800, 500));
    KostengrafikZeichnen(l, KostenKurvenBerechnen(gp, e), d, "$");
    EXPECT_EQ(bild, l.Bild());
}

}  // namespace
}  // namespace telidor::graph
