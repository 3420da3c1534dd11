#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "referenz/literal.h"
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

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The literal series, or nullopt where its steps leave the double range.
std::optional<double> LiteralP(double A, std::int32_t N) {
    literal::ueberlauf = {};
    const double p = literal::P(A, N);
    if (literal::ueberlauf.aufgetreten) return std::nullopt;
    return p;
}

// Within the double range the literal steps are the reference, bit for bit;
// where they overflow (A just below N near the load limit), the same steps in
// long double are, to a relative 1e-13 (a few hundred roundings of 2^-53).
void ExpectWieLiteral(double p, double A, std::int32_t N, const char* form) {
    SCOPED_TRACE(testing::Message() << form << " A=" << A << " N=" << N);
    if (const auto lit = LiteralP(A, N)) {
        EXPECT_EQ(Bits(p), Bits(*lit));
    } else {
        const long double ref = literal::PLang(A, N);
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_LE(std::fabs(static_cast<long double>(p) - ref), 1e-13L * ref);
    }
}

// The shortcuts in P (ending at a zero term, batching, walking upward) must
// not change a bit.
TEST(ErlangC, FastFormsEqualTheLiteralSeriesBitForBit) {
    const double loads[] = {0.0003, 0.7, 5, 33.3, 149.5, 420.123, 705.5};
    std::vector<double> as;
    std::vector<std::int32_t> ns;
    for (double A : loads)
        for (std::int32_t N : {1, 2, 3, 6, 40, 151, 422, 700, 706, 707, 771, 2000, 5000}) {
            ExpectWieLiteral(P(A, N), A, N, "P");
            as.push_back(A);
            ns.push_back(N);
        }
    std::vector<double> batch(as.size());
    PMehrere(as.data(), ns.data(), as.size(), batch.data());
    for (size_t i = 0; i < as.size(); ++i) ExpectWieLiteral(batch[i], as[i], ns[i], "PMehrere");
    for (double A : loads) {
        PFolge folge(A);
        for (std::int32_t N = 1; N <= 800; ++N) ExpectWieLiteral(folge.naechstes(), A, N, "PFolge");
    }
}

// Near the 706-Erlang limit with N just above A the last factor N ÷ (N − A)
// carries the literal product past the double range; P scales its sums there.
TEST(ErlangC, ScaledSumsNearTheLoadLimitMatchLongDouble) {
    EXPECT_NEAR(P(705.95, 706), 0.998, 0.001);
    const double nah[] = {705.85, 705.9, 705.95, 705.99, 705.9999, 705.999999, 706 * (1 - std::ldexp(1.0, -24)),
                          std::nextafter(706.0, 0.0)};
    std::vector<double> as;
    std::vector<std::int32_t> ns;
    for (double A : nah) {
        // Only where the plain steps overflow does this check the scaled branch.
        ASSERT_FALSE(LiteralP(A, 706)) << A;
        ExpectWieLiteral(P(A, 706), A, 706, "P");
        as.push_back(A);
        ns.push_back(706);
        PFolge folge(A);
        for (std::int32_t N = 1; N < 706; ++N) folge.naechstes();
        ExpectWieLiteral(folge.naechstes(), A, 706, "PFolge");
    }
    std::vector<double> batch(as.size());
    PMehrere(as.data(), ns.data(), as.size(), batch.data());
    for (size_t i = 0; i < as.size(); ++i) ExpectWieLiteral(batch[i], as[i], ns[i], "PMehrere");
    // A little further from the limit the plain steps hold, and so do the bits.
    for (const auto& [A, N] : {std::pair{705.8, 706}, std::pair{705.0, 706}, std::pair{705.95, 707}, std::pair{680.0, 681}}) {
        ASSERT_TRUE(LiteralP(A, N)) << A;
        ExpectWieLiteral(P(A, N), A, N, "P");
    }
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
