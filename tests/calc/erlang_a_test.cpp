/*
 * Checks the Erlang A model (patience and abandonment) in two ways: against plain Erlang C as
 * patience grows, and against a count-by-count walk for each staffing target. OhneSofortUndRetry
 * builds each case from the worked example but sets immediate hang-ups and repeat calls to zero,
 * so only queueing and patience shape the metrics. SuchePersonalbedarfErlangA is compared with a
 * linear walk over ErlangA from 1 upward. It is also tested at targets it cannot reach and at
 * targets every count reaches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calc/erlang_a.h"
#include "calc/erlang_c.h"
#include "calc/leistung.h"
#include "model/modCalcTSRMax.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::Beispiel;

Grundparameter OhneSofortUndRetry(std::int32_t anzahl, std::int32_t laenge, std::int32_t talk, std::int32_t wrap,
                                  std::int32_t slo, std::int32_t ata) {
    Grundparameter gp = Beispiel();
    gp.Anzahl = anzahl;
    gp.Laenge = laenge;
    gp.Talktime = talk;
    gp.Wrapup = wrap;
    // AHT is kept equal to talk plus wrap-up, e.g. 150 + 30 = 180 s, as in the worked example.
    gp.AHT = talk + wrap;
    gp.SLO = slo;
    gp.ATA = ata;
    gp.LostSofort = 0;
    gp.RetryProb = 0;
    return gp;
}

// With a patience of 10^7 s hardly anybody hangs up: the metrics come close
// to those of plain Erlang C for every count above the load, and ten times
// the patience brings them about ten times closer (the difference shrinks as
// 1 ÷ ATA).
TEST(ErlangA, ApproachesErlangCForHugePatience) {
    // The patience of 0 in these cases is overwritten with 10^6 and 10^7 s inside the loop, before
    // each per-count ErlangA call.
    const Grundparameter faelle[] = {
        OhneSofortUndRetry(100, 60, 150, 30, 20, 0),    // 5 Erlangs
        OhneSofortUndRetry(240, 15, 200, 25, 30, 0),    // 60 Erlangs in quarter hours
        OhneSofortUndRetry(14000, 60, 150, 30, 20, 0),  // 700 Erlangs
    };
    for (auto gp : faelle) {
        const double A = ErlangA(gp, 1).A;
        // Starts at the first whole count above the load, where Erlang C is stable; for example, 5
        // Erlangs start at 6 TSRs.
        for (std::int32_t N = static_cast<std::int32_t>(A) + 1; N <= CalcTSRMax(gp); ++N) {
            SCOPED_TRACE(::testing::Message() << A << " Erlang, " << N << " TSRs");
            const ErlangCWerte c = CalcErlangCMetrics(N, TalkanteilVon(gp), gp);
            gp.ATA = 999999;
            const ErlangAWerte a6 = ErlangA(gp, N);
            gp.ATA = 9999999;
            const ErlangAWerte a7 = ErlangA(gp, N);
            struct Groesse { const char* name; double c, a6, a7; };
            // The Erlang C queue is derived as P(0) · A ÷ (N − A); 5 Erlangs on 6 TSRs give 5 ·
            // P(0).
            const Groesse groessen[] = {
                {"P(0)", c.P0, a6.Wartewahrscheinlichkeit, a7.Wartewahrscheinlichkeit},
                {"Service Level", c.SL, a6.ServiceLevel, a7.ServiceLevel},
                {"ASA", c.ASA, a6.ASA, a7.ASA},
                {"Warteschlange", c.P0 * A / (N - A), a6.Warteschlange, a7.Warteschlange},
                {"Auslastung", c.OCC, a6.Auslastung, a7.Auslastung},
            };
            for (const auto& g : groessen) {
                // These are relative gaps to the Erlang C value, at patience 10^6 (d6) and 10^7
                // (d7).
                const double d6 = std::abs(g.a6 - g.c) / g.c, d7 = std::abs(g.a7 - g.c) / g.c;
                EXPECT_LE(d7, 0.05) << g.name;  // 2.4 % for the queue of 700 Erlangs on 701 TSRs
                // A tenfold patience should cut the gap to about a tenth; 0.15 leaves slack. The
                // 1e-12 term lets a gap that is already zero stay zero.
                EXPECT_LE(d7, 0.15 * d6 + 1e-12) << g.name << ": " << d6 << " → " << d7;
            }
            // With 10^7 s of patience, fewer than 0.2 % of callers give up.
            EXPECT_LT(a7.Abbruchwahrscheinlichkeit, 0.002);
        }
    }
}

// The search against a walk over every count.
TEST(ErlangA, StaffingSearchFindsTheCountAWalkFinds) {
    struct Fall { ZielArt art; double wert; };
    // Target values are percent, divided by 100 below, except ASA, which is compared in seconds.
    const Fall ziele[] = {{ZielArt::ServiceLevel, 80}, {ZielArt::ServiceLevel, 99.5}, {ZielArt::ServiceLevel, 20},
                          {ZielArt::LostCalls, 5},     {ZielArt::LostCalls, 0.1},     {ZielArt::ASA, 10},
                          {ZielArt::ASA, 0.5},         {ZielArt::P0, 30},             {ZielArt::Auslastung, 85},
                          {ZielArt::Auslastung, 40},   {ZielArt::MaxAuslastung, 85}, {ZielArt::MaxAuslastung, 30}};
    const Grundparameter faelle[] = {OhneSofortUndRetry(100, 60, 150, 30, 20, 60),
                                     OhneSofortUndRetry(1800, 30, 120, 20, 15, 200),
                                     OhneSofortUndRetry(2000, 60, 170, 10, 20, 1)};
    for (const auto& gp : faelle)
        for (const auto& z : ziele) {
            SCOPED_TRACE(::testing::Message() << gp.Anzahl << " Anrufe, " << ZielArtText(z.art) << " " << z.wert);
            const auto r = SuchePersonalbedarfErlangA(z.art, z.wert, gp);
            std::int32_t erwartet = 0;
            if (z.art == ZielArt::Auslastung) {
                // Occupancy falls as the count grows, so the expected count is the last one that
                // still reaches the target. The walk stops at the first count below it.
                for (std::int32_t N = 1; ErlangA(gp, N).Auslastung >= z.wert / 100; ++N) erwartet = N;
            } else {
                // For every other kind, the expected count is the first one from 1 upward that
                // meets the target; the default branch covers P(0) through the waiting
                // probability.
                const auto erfuellt = [&](const ErlangAWerte& w) {
                    switch (z.art) {
                        case ZielArt::ServiceLevel: return w.ServiceLevel >= z.wert / 100;
                        case ZielArt::LostCalls: return w.Abbruchwahrscheinlichkeit <= z.wert / 100;
                        case ZielArt::ASA: return w.ASA <= z.wert;
                        case ZielArt::MaxAuslastung: return w.Auslastung <= z.wert / 100;
                        default: return w.Wartewahrscheinlichkeit <= z.wert / 100;
                    }
                };
                erwartet = 1;
                while (!erfuellt(ErlangA(gp, erwartet))) ++erwartet;
            }
            EXPECT_TRUE(r.erreicht);
            EXPECT_EQ(r.TSR, erwartet);
            // The search must return the metrics of its count unchanged, so they are compared
            // exactly.
            EXPECT_EQ(r.werte.ServiceLevel, ErlangA(gp, erwartet).ServiceLevel);
        }
}

TEST(ErlangA, StaffingSearchAtItsEnds) {
    const Grundparameter gp = OhneSofortUndRetry(100, 60, 150, 30, 20, 60);
    // No count keeps its TSRs busy all the time.
    auto r = SuchePersonalbedarfErlangA(ZielArt::Auslastung, 100, gp);
    EXPECT_FALSE(r.erreicht);
    EXPECT_EQ(r.TSR, 1);
    // Every count reaches an occupancy of 0 %.
    r = SuchePersonalbedarfErlangA(ZielArt::Auslastung, 0, gp);
    EXPECT_TRUE(r.erreicht);
    // A target of 0 % is met by every count, so the search runs to its upper end, 2^24 = 16777216
    // TSRs.
    EXPECT_EQ(r.TSR, 1 << 24);
    // A service level of 100 % is reached once waiting is below the double's resolution.
    r = SuchePersonalbedarfErlangA(ZielArt::ServiceLevel, 100, gp);
    EXPECT_TRUE(r.erreicht);
    EXPECT_EQ(r.werte.ServiceLevel, 1);
    // One TSR fewer stays below 1, so the count found is the first whose service level rounds to
    // exactly 1.
    EXPECT_LT(ErlangA(gp, r.TSR - 1).ServiceLevel, 1);
}

}  // namespace
}  // namespace telidor::calc
