#include <gtest/gtest.h>

#include "calc/erlang_c_ziel.h"
#include "calc/personalbedarf.h"
#include "calc/tagesplanung.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

// 45 calls in a quarter hour of 264 s each without wrap-up (13.2 Erlangs),
// 15 s acceptable wait, callers who neither hang up at once nor call again.
Grundparameter Viertelstunde() {
    Grundparameter gp;
    gp.Anzahl = 45;
    gp.Laenge = 15;
    gp.Talktime = 264;
    gp.Wrapup = 0;
    gp.AHT = 264;
    gp.SLO = 15;
    gp.ATA = 60;
    return gp;
}

struct Fall {
    const char* name;
    Grundparameter gp;
    ZielArt art;
    double wert;
    std::int32_t fenster;                 // the staffing window's Erlang C count
    std::optional<std::string> verfehlt;  // the value it reaches when it misses the target
    std::optional<std::int32_t> kleinste;  // the smallest count that meets the target
};

// The window's Erlang C search stops at the first count with less than 1 %
// waiting; where that count misses the target, the plan's count is the next
// one that meets it. Where the target is met first, both are the same.
TEST(ErlangCZiel, WindowCountAndSmallestCountThatMeetsTheTarget) {
    const Fall faelle[] = {
        {"SL 99,5 % (quarter hour)", Viertelstunde(), ZielArt::ServiceLevel, 99.5, 23, "99,4", 24},
        {"SL 80 %", Beispiel(), ZielArt::ServiceLevel, 80, 8, std::nullopt, 8},
        {"SL 100 %", Beispiel(), ZielArt::ServiceLevel, 100, 12, "99,7", 32},
        {"P(0) 0,1 %", Beispiel(), ZielArt::P0, 0.1, 12, "0,6", 14},
        {"ASA 0,001 s", Beispiel(), ZielArt::ASA, 0.001, 12, "0,2", 17},
        {"Auslastung 70 %", Beispiel(), ZielArt::Auslastung, 70, 7, std::nullopt, 7},
        // A low occupancy target keeps the window's count at the 1 % bound.
        {"Auslastung 10 %", Beispiel(), ZielArt::Auslastung, 10, 12, std::nullopt, 12},
        // The trunk load never falls below the talking TSRs' share, 5 × 150 ÷ 180.
        {"Trunk Load 4", Beispiel(), ZielArt::TrunkLoad, 4, 12, "4,2", std::nullopt},
        {"Trunk Load 4,2", Beispiel(), ZielArt::TrunkLoad, 4.2, 11, std::nullopt, 11},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto such = SuchePersonalbedarf(f.art, f.wert, f.gp, kDeutsch);
        const auto fenster = SuchePersonalbedarfErlangC(such.grenzen, such.Talkanteil, f.gp, kDeutsch);
        EXPECT_EQ(fenster.TSR, f.fenster);
        EXPECT_EQ(ErlangCVerfehlt(f.art, such.grenzen, fenster.werte, kDeutsch), f.verfehlt);
        const auto kleinste = KleinsteErlangCAnzahl(f.art, such.grenzen, such.Talkanteil, f.gp, kDeutsch);
        EXPECT_EQ(kleinste, f.kleinste);
        if (kleinste && f.art != ZielArt::Auslastung) {
            // It meets the target, and the count below it does not.
            EXPECT_TRUE(ErlangCErfuellt(f.art, such.grenzen, CalcErlangCMetrics(*kleinste, such.Talkanteil, f.gp)));
            EXPECT_FALSE(
                ErlangCErfuellt(f.art, such.grenzen, CalcErlangCMetrics(*kleinste - 1, such.Talkanteil, f.gp)));
        }
        PlanVorgabe v;
        v.ziel = f.art;
        v.zielwert = f.wert;
        EXPECT_EQ(PlaneIntervall(f.gp, v, kDeutsch).TSRErlangC, f.kleinste);
    }
}

TEST(ErlangCZiel, TheValuesWalkedUpToEqualTheSingleCount) {
    const auto gp = Viertelstunde();
    const double anteil = TalkanteilVon(gp);
    const auto w = CalcErlangCMetrics(24, anteil, gp);
    EXPECT_GE(w.SL, 0.995);
    EXPECT_LT(CalcErlangCMetrics(23, anteil, gp).SL, 0.995);
    const auto aus = CalcErlangCMetricsAus(24, w.P0, anteil, gp);
    for (auto [a, b] : {std::pair{w.SL, aus.SL}, {w.OCC, aus.OCC}, {w.TKLD, aus.TKLD}, {w.ASA, aus.ASA}})
        EXPECT_EQ(a, b);
}

TEST(ErlangCZiel, LostCallsAreAlwaysMetUnderErlangC) {
    const auto gp = Beispiel();
    const auto such = SuchePersonalbedarf(ZielArt::LostCalls, 0, gp, kDeutsch);
    EXPECT_TRUE(ErlangCErfuellt(ZielArt::LostCalls, such.grenzen, CalcErlangCMetrics(6, such.Talkanteil, gp)));
    PlanVorgabe v;
    v.ziel = ZielArt::LostCalls;
    EXPECT_FALSE(PlaneIntervall(gp, v, kDeutsch).TSRErlangC);  // no comparison for this kind
}

}  // namespace
}  // namespace telidor::calc
