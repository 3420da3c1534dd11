#include <gtest/gtest.h>

#include "beispiel.h"
#include "calc/optimum.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

TEST(Optimum, RefusedInputs) {
    const auto gp = Beispiel();
    struct Case { std::optional<double> db, kosten; const char* text; const char* fokus; };
    const Case cases[] = {
        {1e6, 10, kDeckungsbeitragZuHoch, "txtDeckungsbeitrag"},
        {1e300, 10, kDeckungsbeitragZuHoch, "txtDeckungsbeitrag"},
        {5, 1e6, kKostenZuHoch, "txtKostenTSR"},
        {5, 1e300, kKostenZuHoch, "txtKostenTSR"},
        {5, -0.01, kKostenNegativ, "txtKostenTSR"},
        {5, -1e300, kKostenNegativ, "txtKostenTSR"},
        {1e6, -1, kDeckungsbeitragZuHoch, "txtDeckungsbeitrag"},
    };
    for (const auto& c : cases) {
        const auto r = BerechneOptimum(c.db, c.kosten, gp, kDeutsch);
        ASSERT_TRUE(r.meldung);
        EXPECT_EQ(r.meldung->titel, "Überlauf");
        EXPECT_EQ(r.meldung->text, c.text);
        EXPECT_EQ(r.meldung->fokus, c.fokus);
    }
    for (const auto& ok : {std::pair{999999.0, 999999.0}, std::pair{-5.0, -0.0}})
        EXPECT_FALSE(BerechneOptimum(ok.first, ok.second, gp, kDeutsch).meldung);
}

TEST(Optimum, InputCaptionsCarryTheCurrency) {
    EXPECT_EQ(DeckungsbeitragCaption("€"), "Durchschnittl. Deckungsbeitrag pro geführtem Gespräch (€):");
    EXPECT_EQ(KostenTSRCaption("£"), "Kosten eines TSR pro Stunde (£):");
    EXPECT_EQ(KostenTSRCaption(""), "Kosten eines TSR pro Stunde ():");
}

TEST(Optimum, NoMarginNoStaff) {
    for (double db : {0.0, -3.0}) {
        const auto r = BerechneOptimum(db, 1, Beispiel(), kDeutsch);
        EXPECT_EQ(r.stand.TSROpt, 0);
        const auto& t = r.texte;
        EXPECT_EQ(t.TSR + "|" + t.SL + "|" + t.LC + "|" + t.OCC + "|" + t.TKLD + "|" + t.ASA + "|" + t.P0,
                  "0|0,0%|100,0%|nicht def.|unendlich|unendlich|100,0%");
    }
}

// The search stops at the first TSR whose saving does not exceed its cost,
// and never beyond the end of the staffing range.
TEST(Optimum, StopsAtTheFirstTsrThatDoesNotPay) {
    const auto gp = Beispiel();
    for (double kosten : {0.0, 1.0, 20.0, 100.0, 400.0}) {
        SCOPED_TRACE(kosten);
        const auto r = BerechneOptimum(5, kosten, gp, kDeutsch);
        ASSERT_FALSE(r.meldung);
        const auto& o = r.stand;
        EXPECT_LE(o.TSROpt, CalcTSRMax(gp));
        EXPECT_EQ(o.LostPrevious, o.TSROpt == 0 ? 1.0
                                                : LostDynamisch(180, 100, 60, o.TSROpt, 60, 0.1, gp));
        EXPECT_EQ(o.Lost, LostDynamisch(180, 100, 60, o.TSROpt + 1, 60, 0.1, gp));
        const bool zahltNicht = o.OppCostPrevious - o.OppCost <= o.KostenTSR;
        EXPECT_TRUE(zahltNicht || o.TSROpt == CalcTSRMax(gp));
        if (o.TSROpt >= 1) {
            EXPECT_GT(o.OppCostPreviousPrevious - o.OppCostPrevious, o.KostenTSR);
        }
    }
    EXPECT_EQ(BerechneOptimum(5, 0, gp, kDeutsch).stand.TSROpt, 12);
}

TEST(Optimum, SavingEqualToCostDoesNotPay) {
    const auto gp = Beispiel();
    const auto frei = BerechneOptimum(5, 0, gp, kDeutsch).stand;
    // Price the TSRs at exactly what the fourth one saves.
    const auto r1 = BerechneOptimum(5, 1, gp, kDeutsch);  // establishes the saving sequence
    (void)r1;
    Geld vorher = ZuGeld(100.0 * 5)->zehntausendstel > 0 ? *ZuGeld(100.0 * 5) : Geld{};
    Geld viert;
    for (std::int32_t n = 1; n <= 4; ++n) {
        const Geld jetzt = *ZuGeld(100.0 * 5 * LostDynamisch(180, 100, 60, n, 60, 0.1, gp));
        viert = vorher - jetzt;
        vorher = jetzt;
    }
    ASSERT_GT(frei.TSROpt, 4);
    const auto r = BerechneOptimum(5, viert.alsDouble(), gp, kDeutsch);
    EXPECT_EQ(r.stand.TSROpt, 3);
}

TEST(Optimum, MarginalValues) {
    const auto gp = Beispiel();
    const auto null = BerechneOptimum(0, 1, gp, kDeutsch).stand;
    const auto g0 = BerechneGrenzwerte(null, gp, "€", kDeutsch);
    EXPECT_EQ(g0.Frame1, "Durchschnittl. erwirtschafteter Deckungsbeitrag in € /h");
    EXPECT_EQ(g0.lblTSRWirt, "...des 0. TSR* (wirtschaftlich):");
    EXPECT_EQ(g0.lblTSRUnwirt, "...eines 1. TSR* (nicht wirtschaftlich):");
    EXPECT_EQ(g0.lblDBLetzterTSR, "nicht def.");
    EXPECT_EQ(g0.lblDBnaechsterTSR, "-1,00");
    EXPECT_EQ(g0.lblCCErgebnis, "0,00");

    const auto o = BerechneOptimum(5, 20, gp, kDeutsch).stand;
    const auto g = BerechneGrenzwerte(o, gp, "$", kDeutsch);
    ASSERT_TRUE(g.letzterTSR);
    EXPECT_GT(*g.letzterTSR, Geld{});
    EXPECT_LE(g.naechsterTSR, Geld{});
    EXPECT_EQ(g.lblDBLetzterTSR, Geld2Text(*g.letzterTSR, kDeutsch));

    // Stopped by the end of the staffing range while the next TSR would still pay: 0,00.
    const auto grenze = BerechneOptimum(5, 0, gp, kDeutsch).stand;
    EXPECT_EQ(BerechneGrenzwerte(grenze, gp, "$", kDeutsch).lblDBnaechsterTSR, "0,00");

    // The total box widens above 9999.99.
    auto breit = o;
    const double L = LostDynamisch(180, 100, 60, o.TSROpt, 60, 0.1, gp);
    const Geld umsatz = *ZuGeld(100.0 * o.Deckungsbeitrag.alsDouble() * (1 - L));
    for (const auto& [gesamt, erwartet] : {std::pair{Geld{99999900}, false}, std::pair{Geld{100000000}, true}}) {
        // Cost per TSR such that the total lands on the value (TSROpt TSRs).
        breit.TSROpt = 1;
        breit.KostenTSR = umsatz - gesamt;
        const double L1 = LostDynamisch(180, 100, 60, 1, 60, 0.1, gp);
        breit.KostenTSR = *ZuGeld(100.0 * o.Deckungsbeitrag.alsDouble() * (1 - L1)) - gesamt;
        const auto gb = BerechneGrenzwerte(breit, gp, "$", kDeutsch);
        EXPECT_EQ(gb.gesamt, gesamt);
        EXPECT_EQ(gb.breit, erwartet);
    }
}

}  // namespace
}  // namespace telidor::calc
