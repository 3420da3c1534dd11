#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "literal.h"
#include "model/modASA.h"
#include "model/modBusyTSR.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostBusiness.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modQ2.h"

namespace telidor {
namespace {

// AHT 180 s, 100 calls per hour: 5 Erlangs.
TEST(ErlangC, WorkedValuesForFiveErlangs) {
    struct Row { std::int32_t N; double P, OCC, Q2, ASA; };
    const Row rows[] = {
        {5, 1, 1, 99999999, 99999999},
        {6, 0.587516, 0.833333, 5, 105.7530},
        {8, 0.167267, 0.625, 1.666667, 10.0360},
        {10, 0.036105, 0.5, 1, 1.2998},
        {11, 0.015089, 0.454545, 0.833333, 0.4527},
        {12, 0.005885, 0.416667, 0.714286, 0.1513},
    };
    const double A = BusyTSR(180, 100, 60, 0);
    ASSERT_EQ(A, 5.0);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.N);
        const double p = P(A, r.N);
        EXPECT_NEAR(p, r.P, 5e-7);
        EXPECT_NEAR(OCC(A, r.N), r.OCC, 5e-7);
        EXPECT_NEAR(Q2(A, r.N), r.Q2, 5e-7);
        EXPECT_NEAR(ASA(p, A, r.N, 180), r.ASA, 5e-5);
    }
}

TEST(ErlangC, ProbabilityOfWaitingEdgeCases) {
    EXPECT_DOUBLE_EQ(P(2, 3), 4.0 / 9);
    EXPECT_EQ(P(0.5, 1), 0.5);
    EXPECT_EQ(P(0.25, 1), 0.25);
    for (std::int32_t n : {1, 2, 7, 100}) EXPECT_EQ(P(0, n), 0) << n;
    EXPECT_EQ(P(3, 3), 1);
    EXPECT_EQ(P(3, 0), 1);
    EXPECT_EQ(P(3, -4), 1);
    EXPECT_EQ(P(3.5, 3), 1);
}

TEST(ErlangC, OverloadSentinelsExactlyWhenLoadReachesStaff) {
    for (double A : {2.0, 3.0, 3.5}) {
        const bool ueberlast = A >= 3;
        EXPECT_EQ(OCC(A, 3) == 1, ueberlast) << A;
        EXPECT_EQ(Q2(A, 3) == 99999999, ueberlast) << A;
        EXPECT_EQ(ASA(0.5, A, 3, 180) == 99999999, ueberlast) << A;
    }
}

TEST(ErlangC, LoadAndRetryCorrection) {
    EXPECT_EQ(BusyTSR(180, 100, 60, 0), 5);
    EXPECT_EQ(BusyTSR(180, 100, 15, 0), 20);
    EXPECT_EQ(BusyTSR(180, 100, 60, 0.2), 4);
    EXPECT_DOUBLE_EQ(LostBusiness(0.2, 0.5), 1.0 / 9);
    EXPECT_EQ(LostBusiness(0.5, 1), 0);
    EXPECT_EQ(LostBusiness(1, 1), 1);
    EXPECT_EQ(LostBusiness(0.3, 0), 0.3);
}

TEST(ErlangC, StaffingRangeEndsAboveTheLoad) {
    Grundparameter gp;
    gp.AHT = 180;
    gp.Anzahl = 100;
    gp.Laenge = 60;
    EXPECT_EQ(CalcTSRMax(gp), 12);
    struct Case { std::int32_t AHT, Anzahl, Laenge; };
    for (const auto& c : {Case{1, 1, 60}, Case{180, 14120, 60}, Case{30, 1000, 15}, Case{999, 2, 60}}) {
        gp.AHT = c.AHT;
        gp.Anzahl = c.Anzahl;
        gp.Laenge = c.Laenge;
        const double A = BusyTSR(c.AHT, c.Anzahl, c.Laenge, 0);
        const auto n = CalcTSRMax(gp);
        EXPECT_GT(n, A);
        EXPECT_LT(P(A, n), 0.01);
        if (n > 1) {
            EXPECT_GE(P(A, n - 1), 0.01);
        }
    }
    gp.AHT = 180;
    gp.Anzahl = 14120;
    gp.Laenge = 60;
    EXPECT_EQ(CalcTSRMax(gp), 771);
}

// The shortcuts in P (ending at a zero term, batching) must not change a bit.
TEST(ErlangC, FastFormsEqualTheLiteralSeriesBitForBit) {
    const double loads[] = {0.0003, 0.7, 5, 33.3, 149.5, 420.123, 705.5};
    std::vector<double> as;
    std::vector<std::int32_t> ns;
    for (double A : loads)
        for (std::int32_t N : {1, 2, 3, 6, 40, 151, 422, 700, 706, 771, 2000, 5000}) {
            const double lit = literal::P(A, N);
            if (!std::isfinite(lit)) continue;  // the overflow case has its own test
            EXPECT_EQ(std::bit_cast<std::uint64_t>(P(A, N)), std::bit_cast<std::uint64_t>(lit))
                << "A=" << A << " N=" << N;
            as.push_back(A);
            ns.push_back(N);
        }
    std::vector<double> batch(as.size());
    PMehrere(as.data(), ns.data(), as.size(), batch.data());
    for (size_t i = 0; i < as.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(batch[i]), std::bit_cast<std::uint64_t>(literal::P(as[i], ns[i])))
            << "A=" << as[i] << " N=" << ns[i];
}

// Near the 706-Erlang limit with N just above A the last factor N ÷ (N − A)
// carries the literal product past the double range.
TEST(ErlangC, NoOverflowNearTheLoadLimit) {
    const double p = P(705.95, 706);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_NEAR(p, 0.998, 0.001);
    for (double A : {705.0, 705.9, 705.99, 705.9999, 705.999999}) {
        const double q = P(A, 706);
        EXPECT_GT(q, 0.9) << A;
        EXPECT_LE(q, 1.0) << A;
    }
    const double a = 705.95;
    const std::int32_t n = 706;
    double r = 0;
    PMehrere(&a, &n, 1, &r);
    EXPECT_EQ(r, p);
}

TEST(ErlangC, WalkingUpwardGivesTheSameBits) {
    for (double A : {0.3, 5.0, 99.5, 705.95}) {
        PFolge folge(A);
        for (std::int32_t N = 1; N <= 900; ++N)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(folge.naechstes()), std::bit_cast<std::uint64_t>(P(A, N)))
                << "A=" << A << " N=" << N;
    }
}

TEST(ErlangC, HugeStaffEndsOnceTermsVanish) {
    // 35 × AHT for AHT 1999998 s: about 70 million TSRs; the sum stops changing
    // after a few thousand terms.
    EXPECT_EQ(P(555.555, 69999930), 0);
}

}  // namespace
}  // namespace telidor
