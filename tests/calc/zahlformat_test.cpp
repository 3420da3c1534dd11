#include <gtest/gtest.h>

#include "calc/geld.h"
#include "calc/liste.h"
#include "calc/optimum.h"
#include "calc/zahlformat.h"
#include "tests/calc/beispiel.h"

namespace telidor::calc {
namespace {

using test::kDeutsch;
using test::kEnglisch;

TEST(Zahlformat, FixedPointLikeTheRegionalFormatting) {
    struct Case { double x; int stellen; bool gruppen; const char* de; const char* en; };
    const Case cases[] = {
        {0.25, 1, false, "0,3", "0.3"},  // exact halves go away from zero
        {0.75, 1, false, "0,8", "0.8"},
        {2.25, 1, false, "2,3", "2.3"},
        {-0.25, 1, false, "-0,3", "-0.3"},
        {0.35, 1, false, "0,3", "0.3"},  // 0.35 is a little below 0.35 in binary
        {0.05, 1, false, "0,1", "0.1"},  // and 0.05 a little above
        {0.15, 1, false, "0,1", "0.1"},
        {99.95, 1, false, "100,0", "100.0"},
        {1234.56, 1, false, "1234,6", "1234.6"},
        {1234.56, 1, true, "1.234,6", "1,234.6"},
        {1234567.0, 1, true, "1.234.567,0", "1,234,567.0"},
        {12345.678, 2, true, "12.345,68", "12,345.68"},
        {0.125, 2, false, "0,13", "0.13"},
        {9.5, 0, false, "10", "10"},
        {10.5, 0, false, "11", "11"},
        {0, 1, false, "0,0", "0.0"},
        {-0.04, 1, false, "-0,0", "-0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FestKomma(c.x, c.stellen, c.gruppen, kDeutsch), c.de) << c.x;
        EXPECT_EQ(FestKomma(c.x, c.stellen, c.gruppen, kEnglisch), c.en) << c.x;
    }
}

TEST(Zahlformat, DisplayTexts) {
    EXPECT_EQ(ProzentText(0.853, kDeutsch), "85,3%");
    EXPECT_EQ(ProzentText(1, kDeutsch), "100,0%");
    EXPECT_EQ(ProzentText(12.3456, kDeutsch), "1.234,6%");
    EXPECT_EQ(ZahlText(1234.56, kDeutsch), "1234,6");
    EXPECT_EQ(AsaText(12.34, kDeutsch), "12,3s");
    EXPECT_EQ(GanzText(-12), "-12");
    EXPECT_EQ(ListenZahl(9999, kDeutsch), "9999,0");
    EXPECT_EQ(ListenZahl(12345.4, kDeutsch), "12345");
    EXPECT_EQ(Rechtsbuendig("4,8", 8), "     4,8");
    EXPECT_EQ(Rechtsbuendig("123456789", 8), "123456789");
    EXPECT_EQ(Rechtsbuendig("1\xE2\x80\xAF" "234", 8), "   1\xE2\x80\xAF" "234");  // a narrow space is one character
}

TEST(Geld, RoundingAndTexts) {
    EXPECT_EQ(ZuGeld(0.00005)->zehntausendstel, 0);   // just below a half in binary
    EXPECT_EQ(ZuGeld(2.5 / 10000)->zehntausendstel, 2);  // half to even
    EXPECT_EQ(ZuGeld(3.5 / 10000)->zehntausendstel, 4);
    EXPECT_EQ(ZuGeld(-0.0)->zehntausendstel, 0);
    EXPECT_FALSE(ZuGeld(1e300));
    EXPECT_FALSE(ZuGeld(-1e300));
    EXPECT_EQ(Geld2Text(Geld{-125000}, kDeutsch), "-12,50");
    EXPECT_EQ(Geld2Text(Geld{123456780}, kDeutsch), "12.345,68");
    EXPECT_EQ(Geld2Text(Geld{1005}, kDeutsch), "0,10");  // 0.1005: the exact half goes up
    EXPECT_EQ(Geld2Text(Geld{-1005}, kDeutsch), "-0,10");
    EXPECT_EQ(Geld2Text(Geld{0}, kDeutsch), "0,00");
    EXPECT_EQ(GeldDezimal(Geld{-125000}), "-12.5000");
    EXPECT_EQ(GeldDezimal(Geld{7}), "0.0007");
}

// Sums and differences beyond the money range stay at its ends.
TEST(Geld, SumsAndDifferencesHeldInRange) {
    EXPECT_EQ(SummeImBereich(Geld{5}, Geld{-7}), Geld{-2});
    EXPECT_EQ(DifferenzImBereich(Geld{5}, Geld{7}), Geld{-2});
    EXPECT_EQ(SummeImBereich(Geld{INT64_MAX}, Geld{1}), Geld{INT64_MAX});
    EXPECT_EQ(SummeImBereich(Geld{INT64_MIN}, Geld{-1}), Geld{INT64_MIN});
    EXPECT_EQ(DifferenzImBereich(Geld{INT64_MIN}, Geld{1}), Geld{INT64_MIN});
    EXPECT_EQ(DifferenzImBereich(Geld{10}, Geld{INT64_MIN}), Geld{INT64_MAX});
    // The realised contribution of a margin so far below zero that its amount
    // is held at the end: it stays there after the staff cost.
    EXPECT_EQ(RealisierterDeckungsbeitrag(1e6, Geld::Einheiten(-900000000000), Geld::Einheiten(30), 50, 0),
              Geld{INT64_MIN});
    EXPECT_EQ(RealisierterDeckungsbeitrag(100, Geld::Einheiten(5), Geld::Einheiten(30), 7, 0.25),
              Geld::Einheiten(375 - 210));
    EXPECT_EQ(OppCostBei(100, Geld::Einheiten(5), 0.25), Geld::Einheiten(125));
}

}  // namespace
}  // namespace telidor::calc
