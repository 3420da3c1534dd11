/*
 * Checks the abandonment model against worked values and against itself, for example callers five
 * and ten calls per hour at five Erlangs. Each case chains the calls: LostDynamisch finds the lost
 * share, BusyTSR turns it into the reduced load, P gives the probability of waiting, and
 * ATADynamisch gives the wait limit that SL and ASA use. Edge cases pin the ends of the bisection
 * and of the time constant. A last test compares the fast and batched bisection with the literal
 * reference procedure, bit for bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "referenz/literal.h"
#include "model/modASA.h"
#include "model/modATAAbandon.h"
#include "model/modBusyTSR.h"
#include "model/modLostDynamisch.h"
#include "model/modP.h"
#include "model/modSL.h"

namespace telidor {
namespace {

// The defaults give 100 calls per 60 minutes at AHT 180 s with no wrap-up, which is 5 Erlangs
// before any loss.
Grundparameter Beispiel(double sofort = 0.1, double retry = 0.3, std::int32_t ata = 60) {
    Grundparameter gp;
    gp.Anzahl = 100;
    gp.Laenge = 60;
    gp.Talktime = 180;
    gp.Wrapup = 0;
    gp.AHT = 180;
    gp.SLO = 20;
    gp.ATA = ata;
    gp.LostSofort = sofort;
    gp.RetryProb = retry;
    return gp;
}

// Passes the fields of gp and gp itself, so each test names only the parameters and N.
double Lost(const Grundparameter& gp, std::int32_t N) {
    return LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, N, gp.ATA, gp.LostSofort, gp);
}

// Row N = 8 as an example: about 3.1 % are lost, so the 5 Erlangs fall to 4.845, and with that
// load P gives 0.1455.
TEST(Abandonment, WorkedValues) {
    struct Row { std::int32_t N; double lost, A, Pw; std::int32_t ata; double sl, asa, sofort; };
    const Row rows[] = {
        {3, 0.41151, 2.94245, 0.963976, 3, 0.201961, 50.251, 0.069488},
        {5, 0.181087, 4.09456, 0.591148, 28, 0.565366, 18.2809, 0.042127},
        {6, 0.114654, 4.42673, 0.399755, 45, 0.709459, 11.4341, 0.028322},
        {8, 0.030944, 4.84528, 0.145536, 54, 0.925215, 2.4912, 0.010232},
    };
    const auto gp = Beispiel();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.N);
        const double L = Lost(gp, r.N);
        EXPECT_NEAR(L, r.lost, 5e-6);
        const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
        EXPECT_NEAR(A, r.A, 5e-5);
        const double Pw = P(A, r.N);
        EXPECT_NEAR(Pw, r.Pw, 5e-7);
        const auto T = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
        EXPECT_EQ(T, r.ata);
        // The SL expectation uses the time constant T from this row, not the ATA from the
        // parameters.
        EXPECT_NEAR(SL(A, Pw, r.N, gp.SLO, T, LostFaktor::Ja, gp), r.sl, 5e-7);
        EXPECT_NEAR(ASA(Pw, A, r.N, T), r.asa, 5e-4);
        EXPECT_NEAR(LostSofortDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, r.N, gp.ATA, gp.LostSofort, gp), r.sofort,
                    5e-7);
    }
}

// These rows differ from the first test only in that both the immediate hang-up share and the
// retry share are zero.
TEST(Abandonment, WorkedValuesWithoutImmediateHangUpsOrRetries) {
    struct Row { std::int32_t N; double lost, Pw; std::int32_t ata; double sl; };
    const auto gp = Beispiel(0, 0);
    for (const auto& r : {Row{5, 0.186369, 0.580691, 27, 0.576713}, Row{8, 0.034342, 0.143267, 60, 0.917594}}) {
        SCOPED_TRACE(r.N);
        const double L = Lost(gp, r.N);
        EXPECT_NEAR(L, r.lost, 5e-7);
        const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
        const double Pw = P(A, r.N);
        EXPECT_NEAR(Pw, r.Pw, 5e-7);
        const auto T = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
        EXPECT_EQ(T, r.ata);
        EXPECT_NEAR(SL(A, Pw, r.N, gp.SLO, T, LostFaktor::Ja, gp), r.sl, 5e-7);
    }
}

TEST(Abandonment, BisectionEdgeCases) {
    // Overload at the raw load: the first step goes straight to 0.5.
    const auto gp = Beispiel(0, 0);
    EXPECT_NEAR(Lost(gp, 1), 0.800812, 5e-7);
    EXPECT_NEAR(Lost(gp, 3), 0.413202, 5e-7);
    EXPECT_NEAR(Lost(gp, 4), 0.279224, 5e-7);

    // Everyone calls again: the fixed point is where A(x) falls to N.
    const auto retry = Beispiel(0, 1);
    EXPECT_NEAR(Lost(retry, 2), 0.6, 6e-8);
    EXPECT_NEAR(Lost(retry, 3), 0.4, 6e-8);
    // When every caller retries, load 5 on 5 TSRs ends one 2^-24 step above zero, while 6 TSRs
    // give exactly zero.
    EXPECT_EQ(Lost(retry, 5), std::ldexp(1.0, -24));
    EXPECT_EQ(Lost(retry, 6), 0);

    // No patience, or everyone who waits hangs up at once: every waiting caller is lost.
    EXPECT_NEAR(Lost(Beispiel(0, 0, 0), 6), 0.239189, 5e-7);
    EXPECT_NEAR(Lost(Beispiel(1, 0, 60), 6), 0.239189, 5e-7);

    // Results are multiples of 2^-24.
    for (std::int32_t n = 1; n < 12; ++n) {
        const double L = Lost(Beispiel(), n);
        EXPECT_EQ(std::ldexp(L, 24), std::floor(std::ldexp(L, 24))) << n;
    }
}

TEST(Abandonment, TimeConstant) {
    // With no loss the result is AHT whatever the other arguments are. With the smallest loss, no
    // immediate hang-ups give ATA and only immediate hang-ups give 0.
    EXPECT_EQ(ATADynamisch(0, 0.5, 180, 30), 180);
    EXPECT_EQ(ATADynamisch(1e-9, 0, 180, 30), 30);
    for (double L : {1e-9, 0.3, 0.9}) EXPECT_EQ(ATADynamisch(L, 1, 180, 60), 0) << L;
    // Far out the factor falls below one second and the floor applies.
    EXPECT_EQ(ATADynamisch(0.999, 0, 180, 60), 1);
    // The cap (1 − S) × ATA rounds half to even: 0.5 × 5 = 2.5 → 2, 0.5 × 7 = 3.5 → 4.
    EXPECT_EQ(ATADynamisch(1e-9, 0.5, 180, 5), 2);
    EXPECT_EQ(ATADynamisch(1e-9, 0.5, 180, 7), 4);
}

TEST(Abandonment, ServiceLevel) {
    const auto gp = Beispiel();
    // With load equal to staff the level is 0. With ATA 0 it is exactly 1 minus the lost share: 1
    // − 0.25 = 0.75.
    EXPECT_EQ(SLMitLost(5, 0.5, 5, 20, 180, 0.1), 0);
    EXPECT_EQ(SLMitLost(4, 0.5, 5, 20, 0, 0.25), 0.75);
    // The waiting term vanishes once e^x is beyond the double range.
    EXPECT_EQ(SLMitLost(1, 0.5, 800, 8999, 1, 0.25), 0.75);
    const double pw = P(5, 6);  // 0.587516
    EXPECT_NEAR(SL(5, pw, 6, 20, 180, LostFaktor::Nein, gp), 0.474267, 1e-6);
    EXPECT_NEAR(SL(5, pw, 6, 20, 180, LostFaktor::Ja, gp), 0.419891, 1e-6);
    // Exact equality: SL with the loss factor is the same computation as SLMitLost fed with the
    // lost share at 6 TSRs.
    EXPECT_EQ(SL(5, pw, 6, 20, 180, LostFaktor::Ja, gp), SLMitLost(5, pw, 6, 20, 180, Lost(gp, 6)));
}

TEST(Abandonment, WaitOfThoseWhoAbandon) {
    // The values grow with the second argument and stay below the first, here 60 s. An argument of
    // 0 gives 0.
    EXPECT_NEAR(ATAAbandon(60, 0.2), 6.4455, 5e-5);
    EXPECT_NEAR(ATAAbandon(60, 0.5), 18.4112, 5e-5);
    EXPECT_NEAR(ATAAbandon(60, 0.999), 59.585, 5e-4);
    EXPECT_EQ(ATAAbandon(60, 0), 0);
}

TEST(Abandonment, ImmediateHangUps) {
    const auto gp = Beispiel(0, 0.3);
    // With the immediate hang-up argument set to 0, no TSR count yields immediate losses, even
    // though retries are set.
    for (std::int32_t n : {1, 5, 9}) EXPECT_EQ(LostSofortDynamisch(180, 100, 60, n, 60, 0, gp), 0);
}

// Skipping the repeated evaluation and running bisections side by side must
// give the very bits of the procedure with two evaluations per pass.
TEST(Abandonment, FastBisectionEqualsLiteralBitForBit) {
    struct Case { std::int32_t AHT, Anzahl, Laenge, ATA; double sofort, retry; };
    const Case cases[] = {
        {180, 100, 60, 60, 0.1, 0.3}, {180, 100, 60, 0, 0, 0},     {180, 100, 60, 60, 0, 1},
        {180, 100, 60, 60, 1, 0},     {45, 3000, 30, 25, 0.05, 0.5}, {600, 7, 15, 9999999, 0.2, 0.9},
        {180, 14120, 60, 60, 0.1, 0.3},
    };
    for (const auto& c : cases) {
        Grundparameter gp;
        gp.AHT = c.AHT;
        gp.Anzahl = c.Anzahl;
        gp.Laenge = c.Laenge;
        gp.ATA = c.ATA;
        gp.LostSofort = c.sofort;
        gp.RetryProb = c.retry;
        // A0 is the load with nothing lost, and the TSR counts below are placed around it.
        const double A0 = BusyTSR(c.AHT, c.Anzahl, c.Laenge, 0);
        std::vector<std::int32_t> ns = {0, 1, 2};
        // Scales A0 from half to 1.3 times, so both underload and overload are covered. For A0 = 5
        // this gives 3 at 0.5 and 7 at 1.3.
        for (double f : {0.5, 0.9, 0.999, 1.0, 1.01, 1.1, 1.3}) ns.push_back(static_cast<std::int32_t>(A0 * f) + 1);
        std::vector<double> batch(ns.size()), pw(ns.size());
        // One call fills both arrays, one slot per TSR count: the lost share and the probability
        // of waiting at it.
        LostDynamischMehrere(c.AHT, c.Anzahl, c.Laenge, ns.data(), ns.size(), c.ATA, c.sofort, gp, batch.data(),
                             pw.data());
        for (size_t i = 0; i < ns.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "AHT " << c.AHT << " Anzahl " << c.Anzahl << " N " << ns[i]);
            // Resets the overflow flag before each literal run, so an overflow in an earlier case
            // does not mark this one.
            literal::ueberlauf = {};
            const double lit = literal::LostDynamisch(c.AHT, c.Anzahl, c.Laenge, ns[i], c.ATA, c.sofort, gp);
            // The plain steps stayed within the double range, so they are the reference.
            ASSERT_FALSE(literal::ueberlauf.aufgetreten);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(
                          LostDynamisch(c.AHT, c.Anzahl, c.Laenge, ns[i], c.ATA, c.sofort, gp)),
                      std::bit_cast<std::uint64_t>(lit));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(batch[i]), std::bit_cast<std::uint64_t>(lit));
            // The probability of waiting at the result comes along unchanged.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(pw[i]),
                      std::bit_cast<std::uint64_t>(literal::P(literal::BusyTSR(c.AHT, c.Anzahl, c.Laenge, lit), ns[i])));
        }
    }
}

}  // namespace
}  // namespace telidor
