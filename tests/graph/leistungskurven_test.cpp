// The values of the performance curves, against the queueing functions
// called one by one for each count as the curves are described.
#include <gtest/gtest.h>

#include "graph/leistungskurven.h"
#include "model/modBusyTSR.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modSL.h"
#include "tests/graph/beispiele.h"

namespace telidor::graph {
namespace {

using test::Stunde;

// The model at N TSRs, literally: the lost fraction, the load left, and the
// service level that finds its lost factor by its own bisection.
ModellPunkt ModellEinzeln(const Grundparameter& gp, std::int32_t N) {
    const double Lost = LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, N, gp.ATA, gp.LostSofort, gp);
    const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, Lost);
    ModellPunkt m;
    m.SL = SL(A, P(A, N), N, gp.SLO, ATADynamisch(Lost, gp.LostSofort, gp.AHT, gp.ATA), LostFaktor::Ja, gp);
    m.LC = Lost;
    m.OCC = OCC(A, N);
    m.P0 = P(A, N);
    return m;
}

ErlangCPunkt ErlangEinzeln(const Grundparameter& gp, std::int32_t N) {
    const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    ErlangCPunkt e;
    e.P0 = P(A, N);
    e.OCC = OCC(A, N);
    e.SL = SL(A, P(A, N), N, gp.SLO, ATADynamisch(0, gp.LostSofort, gp.AHT, gp.ATA), LostFaktor::Nein, gp);
    return e;
}

void GleicheBits(const ModellPunkt& a, const ModellPunkt& b, std::int32_t N) {
    EXPECT_EQ(a.P0, b.P0) << N;
    EXPECT_EQ(a.OCC, b.OCC) << N;
    EXPECT_EQ(a.SL, b.SL) << N;
    EXPECT_EQ(a.LC, b.LC) << N;
}

void GleicheBits(const ErlangCPunkt& a, const ErlangCPunkt& b, std::int32_t N) {
    EXPECT_EQ(a.P0, b.P0) << N;
    EXPECT_EQ(a.OCC, b.OCC) << N;
    EXPECT_EQ(a.SL, b.SL) << N;
}

// Every value of the worked example, a small traffic and the load limit.
TEST(LeistungsKurven, EveryValueEqualsTheQueueingFunctionsBitForBit) {
    for (std::int32_t anzahl : {100, 190, 1000, 14120}) {
        const Grundparameter gp = Stunde(anzahl);
        const LeistungsKurven k = LeistungsKurvenBerechnen(gp, 6);
        EXPECT_EQ(k.achse.TSRMax, TSRAchseFuer(CalcTSRMax(gp)).TSRMax);
        EXPECT_EQ(k.A0, BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0));
        ASSERT_EQ(k.erlang.size(), static_cast<std::size_t>(k.achse.TSRMax)) << anzahl;
        for (std::int32_t N = 1; N <= k.achse.TSRMax; ++N)
            GleicheBits(k.erlang[static_cast<std::size_t>(N - 1)], ErlangEinzeln(gp, N), N);
        ASSERT_EQ(k.modell.size(), static_cast<std::size_t>(k.achse.TSRMax / k.achse.StepLenX + 1)) << anzahl;
        for (std::size_t j = 1; j < k.modell.size(); ++j) {
            const auto N = static_cast<std::int32_t>(j) * k.achse.StepLenX;
            GleicheBits(k.modell[j], ModellEinzeln(gp, N), N);
        }
    }
}

TEST(LeistungsKurven, CountZeroHasEveryCallerWaitingAndLost) {
    const LeistungsKurven k = LeistungsKurvenBerechnen(Stunde(100), -1);
    EXPECT_EQ(k.modell[0].P0, 1);
    EXPECT_EQ(k.modell[0].OCC, 1);
    EXPECT_EQ(k.modell[0].LC, 1);
    EXPECT_EQ(k.modell[0].SL, 0);
}

TEST(LeistungsKurven, MarkedCount) {
    const Grundparameter gp = Stunde(100);  // 5 Erlangs
    {
        const LeistungsKurven k = LeistungsKurvenBerechnen(gp, 6);
        ASSERT_TRUE(k.punktErlang);
        ASSERT_TRUE(k.punktModell);
        GleicheBits(*k.punktErlang, ErlangEinzeln(gp, 6), 6);
        GleicheBits(*k.punktModell, ModellEinzeln(gp, 6), 6);
        // The worked example: 70,9 % service level with 6 TSRs.
        EXPECT_NEAR(k.punktModell->SL, 0.709, 0.0005);
    }
    {
        // 5 TSRs do not lie above 5 Erlangs: no Erlang C values.
        const LeistungsKurven k = LeistungsKurvenBerechnen(gp, 5);
        EXPECT_FALSE(k.punktErlang);
        EXPECT_TRUE(k.punktModell);
    }
    {
        // Count 0: the model's probability of waiting is 1, its service level
        // 0 and nearly every call is lost.
        const LeistungsKurven k = LeistungsKurvenBerechnen(gp, 0);
        EXPECT_FALSE(k.punktErlang);
        ASSERT_TRUE(k.punktModell);
        EXPECT_EQ(k.punktModell->P0, 1);
        EXPECT_EQ(k.punktModell->SL, 0);
        EXPECT_GT(k.punktModell->LC, 0.99);
        EXPECT_EQ(k.punktModell->LC, k.LostPunkt);
    }
    {
        const LeistungsKurven k = LeistungsKurvenBerechnen(gp, -1);
        EXPECT_FALSE(k.punktErlang);
        EXPECT_FALSE(k.punktModell);
    }
}

TEST(LeistungsKurven, AMarkedCountFarBeyondTheAxisIsComputedQuickly) {
    const LeistungsKurven k = LeistungsKurvenBerechnen(Stunde(100), 2000000000);
    ASSERT_TRUE(k.punktModell);
    EXPECT_EQ(k.punktModell->P0, 0);
}

}  // namespace
}  // namespace telidor::graph
