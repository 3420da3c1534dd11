/*
 * Checks the performance window. CalcPerfMetrics computes the abandonment-model metrics for one
 * count; LeistungsAnzeige turns them into German texts; BerechneLeistung reads the count box,
 * rounding, range-checking and rejecting it; TSRPunktAus picks the graph mark. Expected numbers
 * are the worked example's values for 3, 5, 6 and 8 TSRs, plus the nearly saturated case from
 * FastGesaettigt. Texts are compared whole, so a change in rounding or wording shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/leistung.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;
using test::kDeutsch;

TEST(Leistung, WorkedValuesAndTexts) {
    struct Row {
        std::int32_t N;
        double lost, sofort, A, P0;
        std::int32_t b;
        double SL, OCC, TKLD, ASA;
        LeistungsTexte texte;
    };
    // A is the load left after losses, below the 5 Erlangs offered; e.g. 5 TSRs keep 4.09456.
    const Row rows[] = {
        {3, 0.411510, 0.069488, 2.94245, 0.963976, 3, 0.201961, 0.980817, 51.8501, 50.2510,
         {"20,2%", "41,2%", "98,1%", "51,9", "50,3s", "96,4%"}},
        {5, 0.181087, 0.042127, 4.09456, 0.591148, 28, 0.565366, 0.818913, 6.1023, 18.2809,
         {"56,5%", "18,1%", "81,9%", "6,1", "18,3s", "59,1%"}},
        {6, 0.114654, 0.028322, 4.42673, 0.399755, 45, 0.709459, 0.737789, 4.8201, 11.4341,
         {"70,9%", "11,5%", "73,8%", "4,8", "11,4s", "40,0%"}},
        {8, 0.030944, 0.010232, 4.84528, 0.145536, 54, 0.925215, 0.605660, 4.2616, 2.4912,
         {"92,5%", "3,1%", "60,6%", "4,3", "2,5s", "14,6%"}},
    };
    const auto gp = Beispiel();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.N);
        const auto w = CalcPerfMetrics(r.N, gp);
        // Each tolerance is half a unit in the last digit given, e.g. 5e-7 for six decimals.
        EXPECT_NEAR(w.Lost, r.lost, 5e-7);
        EXPECT_NEAR(w.LostSofortAnteil, r.sofort, 5e-7);
        EXPECT_NEAR(w.A, r.A, 5e-6);
        EXPECT_NEAR(w.P0, r.P0, 5e-7);
        EXPECT_EQ(w.b, r.b);
        EXPECT_NEAR(w.SL, r.SL, 5e-7);
        EXPECT_NEAR(w.OCC, r.OCC, 5e-7);
        // An overloaded count leaves TKLD and ASA empty, so this is asserted before they are
        // dereferenced.
        ASSERT_FALSE(w.overloaded);
        EXPECT_NEAR(*w.TKLD, r.TKLD, 5e-5);
        EXPECT_NEAR(*w.ASA, r.ASA, 5e-5);
        const auto t = LeistungsAnzeige(w, r.N, kDeutsch);
        EXPECT_EQ(t.SL, r.texte.SL);
        EXPECT_EQ(t.LC, r.texte.LC);
        EXPECT_EQ(t.OCC, r.texte.OCC);
        EXPECT_EQ(t.TKLD, r.texte.TKLD);
        EXPECT_EQ(t.ASA, r.texte.ASA);
        EXPECT_EQ(t.P0, r.texte.P0);
    }
}

TEST(Leistung, ZeroTsrsLoseEveryCall) {
    const auto w = CalcPerfMetrics(0, Beispiel());
    // Without TSRs, the lost fraction is 1 − 2^−24, one step below 1, not 1 itself.
    EXPECT_EQ(w.Lost, 1 - std::ldexp(1.0, -24));
    EXPECT_NEAR(w.LostSofortAnteil, 0.072165, 5e-7);
    EXPECT_EQ(w.P0, 1);
    EXPECT_EQ(w.b, 1);
    EXPECT_EQ(w.SL, 0);
    EXPECT_EQ(w.OCC, 1);
    EXPECT_TRUE(w.overloaded);
    const auto t = LeistungsAnzeige(w, 0, kDeutsch);
    // The trunk load reads "zu hoch" and the wait "unendlich", since there is none to compute.
    EXPECT_EQ(t.SL + "|" + t.LC + "|" + t.OCC + "|" + t.TKLD + "|" + t.ASA + "|" + t.P0,
              "0,0%|100,0%|100,0%|zu hoch|unendlich|100,0%");
}

// A count counts as overloaded once its load exceeds 0.999 × N, even below N:
// it shows rates but no trunk load and no wait. 498.5 Erlangs offered, callers
// who hardly ever give up; the loads left are 497.99 for 498 TSRs (above
// 497.50) and about 498.5 for 499 to 503 TSRs (below 0.999 × N, above 0.99 × N).
TEST(Leistung, OverloadedAboveNinetyNinePointNinePercent) {
    struct Row {
        std::int32_t N;
        bool overloaded;
        LeistungsTexte texte;
    };
    const Row rows[] = {
        {498, true, {"0,3%", "0,1%", "100,0%", "zu hoch", "zu hoch", "99,9%"}},
        {499, false, {"8,7%", "0,0%", "99,9%", "1354,9", "312,8s", "97,2%"}},
        {500, false, {"23,0%", "0,0%", "99,7%", "719,8", "103,8s", "91,9%"}},
        {503, false, {"54,2%", "0,0%", "99,1%", "500,9", "29,5s", "77,2%"}},
    };
    const auto gp = test::FastGesaettigt();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.N);
        const auto w = CalcPerfMetrics(r.N, gp);
        // The load stays below N in every row, so only the 0.999 × N rule makes a count
        // overloaded; 498 × 0.999 = 497.502 lies below the 497.99 left on 498 TSRs.
        EXPECT_LT(w.A, r.N);
        EXPECT_EQ(w.overloaded, r.overloaded);
        EXPECT_EQ(w.TKLD.has_value(), !r.overloaded);
        EXPECT_EQ(w.ASA.has_value(), !r.overloaded);
        const auto t = LeistungsAnzeige(w, r.N, kDeutsch);
        EXPECT_EQ(t.SL + "|" + t.LC + "|" + t.OCC + "|" + t.TKLD + "|" + t.ASA + "|" + t.P0,
                  r.texte.SL + "|" + r.texte.LC + "|" + r.texte.OCC + "|" + r.texte.TKLD + "|" + r.texte.ASA + "|" +
                      r.texte.P0);
    }
}

TEST(Leistung, ImmediateShareFollowsRetryProbability) {
    auto gp = Beispiel();
    gp.LostSofort = 0;
    // Without immediate hang-ups, their share of losses is zero.
    EXPECT_EQ(CalcPerfMetrics(6, gp).LostSofortAnteil, 0);
    gp = Beispiel();
    gp.RetryProb = 1;
    const auto w = CalcPerfMetrics(6, gp);
    // When every lost caller calls again, the immediate share is exactly P(0) × LostSofort, e.g.
    // 0.1 · P(0) here.
    EXPECT_EQ(w.LostSofortAnteil, w.P0 * gp.LostSofort);
}

TEST(Leistung, CountBox) {
    const auto gp = Beispiel();
    struct Case { std::optional<double> zahl; LeistungsBefehl::Art art; std::int32_t N; const char* rueck; const char* meldung; };
    // Counts round half to even (12.5 → 12, 13.5 → 14), and a changed value is written back as
    // text. The range test follows rounding, so 6300.6 becomes 6301 and is refused. Values beyond
    // 32 bits are refused with TSR 0 and nothing written back.
    const Case cases[] = {
        {std::nullopt, LeistungsBefehl::Art::Liste, 0, nullptr, nullptr},
        {12.6, LeistungsBefehl::Art::Einzeln, 13, "13", nullptr},
        {12.0, LeistungsBefehl::Art::Einzeln, 12, nullptr, nullptr},
        {12.5, LeistungsBefehl::Art::Einzeln, 12, "12", nullptr},
        {13.5, LeistungsBefehl::Art::Einzeln, 14, "14", nullptr},
        {6300, LeistungsBefehl::Art::Einzeln, 6300, nullptr, nullptr},
        {6301, LeistungsBefehl::Art::Abgelehnt, 6301, nullptr, kTsrZuHoch},
        {6300.6, LeistungsBefehl::Art::Abgelehnt, 6301, "6301", kTsrZuHoch},
        {-3, LeistungsBefehl::Art::Abgelehnt, -3, nullptr, kTsrNegativ},
        {-2.7, LeistungsBefehl::Art::Abgelehnt, -3, "-3", kTsrNegativ},
        {9e9, LeistungsBefehl::Art::Abgelehnt, 0, nullptr, kTsrZuHoch},
        {-9e9, LeistungsBefehl::Art::Abgelehnt, 0, nullptr, kTsrNegativ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zahl ? *c.zahl : -1);
        const auto r = BerechneLeistung(c.zahl, gp, kDeutsch);
        EXPECT_EQ(r.art, c.art);
        EXPECT_EQ(r.TSR, c.N);
        EXPECT_EQ(r.rewrittenTSR.has_value(), c.rueck != nullptr);
        if (c.rueck && r.rewrittenTSR) {
            EXPECT_EQ(*r.rewrittenTSR, c.rueck);
        }
        EXPECT_EQ(r.meldung.has_value(), c.meldung != nullptr);
        if (c.meldung && r.meldung) {
            EXPECT_EQ(r.meldung->text, c.meldung);
            EXPECT_EQ(r.meldung->titel, "Überlauf");
            EXPECT_EQ(r.meldung->fokus, Eingabe::AnzahlTSR);
        }
    }
    // Six TSRs show the same 70,9 % as the worked row.
    EXPECT_EQ(BerechneLeistung(6.0, gp, kDeutsch).texte.SL, "70,9%");
}

// The graph marks the count as "Berechne" would round it, without its range
// test; no number, or one beyond 32 bits, marks nothing.
TEST(Leistung, GraphMark) {
    // Rounding matches the count box, but without its range test. No number, or one past
    // 2147483647, gives −1, meaning no mark.
    const struct { std::optional<double> zahl; std::int32_t punkt; } cases[] = {
        {std::nullopt, -1}, {12.0, 12}, {12.5, 12}, {13.5, 14}, {12.6, 13}, {0.0, 0},
        {-3.0, -3}, {99999999.0, 99999999}, {2147483647.0, 2147483647}, {2147483648.0, -1}, {-9e9, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(TSRPunktAus(c.zahl), c.punkt) << (c.zahl ? *c.zahl : -1);
}

// The largest count the window accepts, 35 × AHT, on the longest handling time.
TEST(Leistung, HugeStaffComputesAndShowsFiniteTexts) {
    auto gp = Beispiel();
    gp.Anzahl = 1;
    gp.Talktime = 999999;
    gp.Wrapup = 999999;
    gp.AHT = 1999998;
    // 35 × 1999998 = 69999930 TSRs is accepted as a single count, and its texts stay finite.
    const auto r = BerechneLeistung(35.0 * gp.AHT, gp, kDeutsch);
    ASSERT_EQ(r.art, LeistungsBefehl::Art::Einzeln);
    EXPECT_EQ(r.werte.P0, 0);
    EXPECT_EQ(r.texte.SL, "100,0%");
    EXPECT_EQ(r.texte.LC, "0,0%");
    EXPECT_EQ(r.texte.ASA, "0,0s");
}

}  // namespace
}  // namespace telidor::calc
