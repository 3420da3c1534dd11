#include <gtest/gtest.h>

#include <cmath>

#include "calc/schaetzung.h"
#include "model/modATAAbandon.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::kDeutsch;

TEST(Schaetzung, WorkedEstimates) {
    struct Case { double p, w; double e; const char* text; };
    const Case cases[] = {
        {20, 10, 93.0875, "93,1"}, {20, 6.4455, 60.0, "60,0"}, {100, 37, 37, "37,0"},
        {1, 100, 19933.2, "19933"}, {20, 0, 0, "0,0"},         {1e-20, 0, 0, "0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        const auto s = SchaetzeATA(c.p, c.w, kDeutsch);
        ASSERT_FALSE(s.meldung);
        EXPECT_NEAR(s.ATAEstimate, c.e, 5e-5 * std::max(1.0, c.e));
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.LCMeasure, c.p / 100);
    }
}

TEST(Schaetzung, Refusals) {
    struct Case { double p, w; const char* text; Eingabe fokus; };
    const Case cases[] = {
        {0, 10, kProzentFalsch, Eingabe::LCGemessen},         {150, 10, kProzentFalsch, Eingabe::LCGemessen},
        {-1, 10, kProzentFalsch, Eingabe::LCGemessen},        {20, -1, kWartezeitNegativ, Eingabe::WartezeitGemessen},
        {0.0001, 1, kVerhaeltnisZuHoch, Eingabe::LCGemessen}, {1e-20, 1, kVerhaeltnisZuHoch, Eingabe::LCGemessen},
        {1e-320, 1, kVerhaeltnisZuHoch, Eingabe::LCGemessen},
    };
    for (const auto& c : cases) {
        const auto s = SchaetzeATA(c.p, c.w, kDeutsch);
        ASSERT_TRUE(s.meldung) << c.p;
        EXPECT_EQ(s.meldung->titel, "Eingabefehler");
        EXPECT_EQ(s.meldung->text, c.text);
        EXPECT_EQ(s.meldung->fokus, c.fokus);
    }
}

// The estimate inverts the mean wait of abandoning callers, also for shares
// so small that the plain formula cancels to noise.
TEST(Schaetzung, InvertsTheWaitOfAbandoningCallersAtEveryShare) {
    for (double p : {1e-12, 1e-9, 1e-6, 1e-4, 0.01, 1.0, 4.99, 5.0, 5.01, 30.0, 70.0, 99.9}) {
        const double L = p / 100;
        // The mean wait of abandoning callers for a patience of 100 s, from
        // the series in long double precision.
        const long double l = L;
        long double d = 0, potenz = l;
        if (L < 0.5)
            for (int k = 2; k < 200; ++k, potenz *= l) d += potenz / (static_cast<long double>(k) * (k - 1));
        else
            d = ((1 - l) * std::log1p(-l) + l) / l;
        const double w = static_cast<double>(100.0L * d);
        const auto s = SchaetzeATA(p, w, kDeutsch);
        ASSERT_FALSE(s.meldung) << p;
        EXPECT_NEAR(s.ATAEstimate, 100, 1e-9) << p;
    }
    // Where the formula is accurate, the estimate agrees with inverting it.
    EXPECT_NEAR(SchaetzeATA(20, ATAAbandon(60, 0.2), kDeutsch).ATAEstimate, 60, 1e-9);
}

}  // namespace
}  // namespace telidor::calc
