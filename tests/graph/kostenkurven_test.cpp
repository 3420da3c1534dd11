// The values of the cost/benefit curves, against the steps as described:
// the lost fraction of each count on its own, the amounts in money per hour,
// then in axis units; and at the optimum against the search and the
// marginal values.
#include <gtest/gtest.h>

#include "calc/optimum.h"
#include "graph/kostenkurven.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"
#include "tests/graph/beispiele.h"

namespace telidor::graph {
namespace {

using calc::Geld;
using test::Stunde;

Geld Money(double x) { return *calc::ZuGeld(x); }
Geld Einheiten(Geld v, std::int32_t M) { return Money(v.alsDouble() / M); }

KostenEingaben Suche(const Grundparameter& gp, double db, double kosten, calc::Optimierung* stand = nullptr) {
    const calc::OptimumErgebnis r = calc::BerechneOptimum(db, kosten, gp, calc::ZahlFormat{});
    EXPECT_FALSE(r.meldung);
    if (stand) *stand = r.stand;
    return {r.stand.TSROpt, r.stand.Deckungsbeitrag, r.stand.KostenTSR};
}

TEST(KostenKurven, ValuesAtEveryGridCount) {
    struct Fall {
        std::int32_t anzahl;
        double db, kosten;
    };
    // The worked example; a margin below zero (no TSR pays, the realised
    // contribution lies below zero); the 706-Erlang limit, step 10.
    for (const Fall& f : {Fall{100, 5, 30}, Fall{100, -2.5, 3}, Fall{14120, 5, 1}}) {
        SCOPED_TRACE(f.anzahl);
        const Grundparameter gp = Stunde(f.anzahl);
        const KostenEingaben e = Suche(gp, f.db, f.kosten);
        const KostenKurven k = KostenKurvenBerechnen(gp, e);
        EXPECT_EQ(k.achse.TSRMax, TSRAchseFuer(CalcTSRMax(gp)).TSRMax);
        const double H = f.anzahl;
        const Geld MaxOppCost = Money(H * f.db);
        EXPECT_EQ(k.geld.MaxOppCost, MaxOppCost);
        EXPECT_EQ(k.geld.MaxY, GeldAchseFuer(MaxOppCost, e.KostenTSR, k.achse.TSRMax).MaxY);
        const std::int32_t M = k.geld.MultiplikatorY;
        ASSERT_EQ(k.werte.size(), static_cast<std::size_t>(k.achse.TSRMax / k.achse.StepLenX + 1));
        ASSERT_EQ(k.Lost.size(), k.werte.size());
        for (std::size_t j = 0; j < k.werte.size(); ++j) {
            const std::int32_t n = static_cast<std::int32_t>(j) * k.achse.StepLenX;
            const double L = LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, n, gp.ATA, gp.LostSofort, gp);
            ASSERT_EQ(k.Lost[j], L) << n;
            const Geld opp = Money(H * f.db * L), kum = calc::Mal(e.KostenTSR, n);
            EXPECT_EQ(k.werte[j].OppCost, Einheiten(opp, M)) << n;
            EXPECT_EQ(k.werte[j].KostenTSR, Einheiten(kum, M)) << n;
            EXPECT_EQ(k.werte[j].KostenGesamt, Einheiten(opp + kum, M)) << n;
            EXPECT_EQ(k.werte[j].CCErgebnis, Einheiten(Money(H * f.db * (1 - L)) - kum, M)) << n;
        }
    }
}

// At the optimum: the lost contribution the search found for TSROpt, and the
// net contribution of the marginal values.
TEST(KostenKurven, ValuesAtTheOptimumAgreeWithTheSearch) {
    for (double kosten : {0.0, 30.0, 400.0}) {
        SCOPED_TRACE(kosten);
        const Grundparameter gp = Stunde(100);
        calc::Optimierung o;
        const KostenEingaben e = Suche(gp, 5, kosten, &o);
        const KostenKurven k = KostenKurvenBerechnen(gp, e);
        const calc::Grenzwerte g = calc::BerechneGrenzwerte(o, gp, "€", calc::ZahlFormat{});
        EXPECT_EQ(k.LostOpt, LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, e.TSROpt, gp.ATA, gp.LostSofort, gp));
        if (e.TSROpt >= 1) {
            EXPECT_EQ(k.OppCost, o.OppCostPrevious);
        }
        EXPECT_EQ(k.KumuliertKostenTSR, calc::Mal(e.KostenTSR, e.TSROpt));
        EXPECT_EQ(k.KostenGesamt, k.OppCost + k.KumuliertKostenTSR);
        const std::int32_t M = k.geld.MultiplikatorY;
        EXPECT_EQ(k.Total, Einheiten(k.KostenGesamt, M));
        EXPECT_EQ(k.Realised, Einheiten(g.gesamt, M));
    }
}

// The worked example with a margin of 5 per call and 30 per TSR and hour:
// 500 per hour at most, unit 1, step 20, top 520.
TEST(KostenKurven, WorkedExample) {
    const KostenKurven k = KostenKurvenBerechnen(Stunde(100), Suche(Stunde(100), 5, 30));
    EXPECT_EQ(k.geld.MaxOppCost, Geld::Einheiten(500));
    EXPECT_EQ(k.geld.MultiplikatorY, 1);
    EXPECT_EQ(k.geld.StepLenY, 20);
    EXPECT_EQ(k.geld.MaxY, Geld::Einheiten(520));
    EXPECT_EQ(k.geld.MinY, Geld{});
    // Every call is lost without TSRs: the whole margin is lost, nothing realised.
    EXPECT_EQ(k.werte[0].OppCost, Geld::Einheiten(500));
    EXPECT_EQ(k.werte[0].CCErgebnis, Geld{});
}

}  // namespace
}  // namespace telidor::graph
