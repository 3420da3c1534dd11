#include <gtest/gtest.h>

#include "calc/leistung.h"
#include "calc/optimum.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

TEST(Optimum, RefusedInputs) {
    const auto gp = Beispiel();
    struct Case { std::optional<double> db, kosten; const char* text; Eingabe fokus; };
    const Case cases[] = {
        {1e6, 10, kDeckungsbeitragZuHoch, Eingabe::Deckungsbeitrag},
        {1e300, 10, kDeckungsbeitragZuHoch, Eingabe::Deckungsbeitrag},
        {5, 1e6, kKostenZuHoch, Eingabe::KostenTSR},
        {5, 1e300, kKostenZuHoch, Eingabe::KostenTSR},
        {5, -0.01, kKostenNegativ, Eingabe::KostenTSR},
        {5, -1e300, kKostenNegativ, Eingabe::KostenTSR},
        {1e6, -1, kDeckungsbeitragZuHoch, Eingabe::Deckungsbeitrag},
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

// Worked example at a margin of 5 per call: 100 calls an hour, so an hour
// with every call lost costs 500. The lost fractions of 1 to 13 TSRs make the
// opportunity costs 400,3219, 300,8845, 205,7550, 136,6588, 90,5436, 57,3269,
// 31,9689, 15,4718, 6,9356, 2,8953, 1,1306, 0,4145, 0,1431; each TSR saves the
// difference to the count before.
TEST(Optimum, StopsAtTheFirstTsrThatDoesNotPay) {
    struct Case { double kosten; std::int32_t TSROpt; std::int64_t oppCostPrevious, oppCost; };
    const Case cases[] = {
        {400, 0, 5000000, 4003219},  // the first TSR saves 99,6781
        {100, 0, 5000000, 4003219},
        {50, 4, 1366588, 905436},    // the 4th saves 69,0962, the 5th 46,1152
        {20, 7, 319689, 154718},     // the 7th saves 25,3580, the 8th 16,4971
        {1, 11, 11306, 4145},        // the 11th saves 1,7647, the 12th 0,7161
        {0, 12, 4145, 1431},         // the 13th would still pay, but P(12) < 1 %
    };
    const auto gp = Beispiel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kosten);
        const auto r = BerechneOptimum(5, c.kosten, gp, kDeutsch);
        ASSERT_FALSE(r.meldung);
        EXPECT_EQ(r.stand.TSROpt, c.TSROpt);
        EXPECT_EQ(r.stand.TSR, c.TSROpt);
        EXPECT_EQ(r.stand.OppCostPrevious, Geld{c.oppCostPrevious});
        EXPECT_EQ(r.stand.OppCost, Geld{c.oppCost});
        if (c.TSROpt == 0) {
            EXPECT_EQ(r.stand.LostPrevious, 1);
        }
    }
}

TEST(Optimum, SavingEqualToCostDoesNotPay) {
    const auto gp = Beispiel();
    // The fourth TSR saves 205,7550 − 136,6588 = 69,0962.
    EXPECT_EQ(BerechneOptimum(5, 69.0962, gp, kDeutsch).stand.TSROpt, 3);
    EXPECT_EQ(BerechneOptimum(5, 69.0961, gp, kDeutsch).stand.TSROpt, 4);
}

// The optimum shows the metrics of its own count, with the immediate
// hang-ups of that count (the last one accepted, not the one that did not
// pay): bit for bit those of the performance window for the same count.
TEST(Optimum, MetricsAreThoseOfTheCountFound) {
    struct Case { const char* name; Grundparameter gp; double db, kosten; std::int32_t TSROpt; bool zuHoch; };
    const Case cases[] = {
        {"worked example", Beispiel(), 5, 50, 4, false},
        {"worked example", Beispiel(), 5, 20, 7, false},
        {"worked example", Beispiel(), 5, 1, 11, false},
        {"worked example", Beispiel(), 5, 0, 12, false},
        {"nearly saturated", test::FastGesaettigt(), 1, 10, 498, true},
        {"nearly saturated", test::FastGesaettigt(), 1, 1, 499, false},
        {"nearly saturated", test::FastGesaettigt(), 5, 1, 500, false},
        {"nearly saturated", test::FastGesaettigt(), 1, 0.01, 503, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", margin " << c.db << ", cost " << c.kosten);
        const auto r = BerechneOptimum(c.db, c.kosten, c.gp, kDeutsch);
        ASSERT_EQ(r.stand.TSROpt, c.TSROpt);
        const auto w = CalcPerfMetrics(c.TSROpt, c.gp);
        EXPECT_EQ(r.stand.LostOpt, w.Lost);
        EXPECT_EQ(r.stand.LostSofortAnteil, w.LostSofortAnteil);
        EXPECT_EQ(r.werte.A, w.A);
        EXPECT_EQ(r.werte.P0, w.P0);
        EXPECT_EQ(r.werte.b, w.b);
        EXPECT_EQ(r.werte.SL, w.SL);
        EXPECT_EQ(r.OCC, w.OCC);
        EXPECT_EQ(w.overloaded, c.zuHoch);
        EXPECT_EQ(r.werte.TKLD, w.TKLD);
        EXPECT_EQ(r.werte.ASA, w.ASA);
        const auto t = LeistungsAnzeige(w, c.TSROpt, kDeutsch);
        EXPECT_EQ(r.texte.SL + "|" + r.texte.LC + "|" + r.texte.OCC + "|" + r.texte.TKLD + "|" + r.texte.ASA + "|" +
                      r.texte.P0,
                  t.SL + "|" + t.LC + "|" + t.OCC + "|" + t.TKLD + "|" + t.ASA + "|" + t.P0);
    }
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

    // 7 TSRs at a cost of 20: the 7th saves 25,3580, the 8th would save
    // 16,4971; 7 TSRs lose 6,3938 % of the 500 per hour and cost 140.
    const auto o = BerechneOptimum(5, 20, gp, kDeutsch).stand;
    ASSERT_EQ(o.TSROpt, 7);
    const auto g = BerechneGrenzwerte(o, gp, "$", kDeutsch);
    EXPECT_EQ(g.lblTSRWirt, "...des 7. TSR* (wirtschaftlich):");
    EXPECT_EQ(g.lblTSRUnwirt, "...eines 8. TSR* (nicht wirtschaftlich):");
    EXPECT_EQ(g.letzterTSR, Geld{53580});
    EXPECT_EQ(g.lblDBLetzterTSR, "5,36");
    EXPECT_EQ(g.naechsterTSR, Geld{-35029});
    EXPECT_EQ(g.lblDBnaechsterTSR, "-3,50");
    EXPECT_EQ(g.gesamt, Geld{3280311});  // 468,0311 − 140
    EXPECT_EQ(g.lblCCErgebnis, "328,03");
    EXPECT_FALSE(g.breit);

    // Stopped by the end of the staffing range while the next TSR would still pay: 0,00.
    const auto grenze = BerechneOptimum(5, 0, gp, kDeutsch).stand;
    EXPECT_EQ(BerechneGrenzwerte(grenze, gp, "$", kDeutsch).lblDBnaechsterTSR, "0,00");

    // The total box widens above 9999,99. One TSR handles 99,6781 per hour at
    // a margin of 5 (it loses 80,0644 % of the calls); a cost per TSR chosen
    // so that the total lands on the value.
    auto eins = o;
    eins.TSROpt = 1;
    const Geld umsatz{996781};
    struct Fall { Geld gesamt; bool breit; const char* text; };
    for (const auto& f : {Fall{Geld{99999900}, false, "9.999,99"}, Fall{Geld{100000000}, true, "10.000,00"}}) {
        eins.KostenTSR = umsatz - f.gesamt;
        const auto gb = BerechneGrenzwerte(eins, gp, "$", kDeutsch);
        EXPECT_EQ(gb.gesamt, f.gesamt);
        EXPECT_EQ(gb.breit, f.breit);
        EXPECT_EQ(gb.lblCCErgebnis, f.text);
    }
}

}  // namespace
}  // namespace telidor::calc
