/*
 * Checks two things for each region set through platform::SetzeRegion. First, the number texts
 * that calc::FestKomma builds from platform::Zahlformat() must equal QLocale's own text for the
 * same value and places, both with and without group separators. Second, platform::LiesZahl must
 * read text by the active region's separators and refuse empty, malformed, non-finite or
 * out-of-range input. Both tests set de_DE again at the end, so later tests find that region.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <random>

#include "calc/zahlformat.h"
#include "platform/regional.h"

namespace telidor {
namespace {

// The display texts are built without Qt; they must read exactly as the
// regional formatting writes the same value.
TEST(Regional, DisplayTextsMatchTheRegionalFormatting) {
    for (const char* name : {"de_DE", "en_US", "fr_FR", "de_CH"}) {
        ASSERT_TRUE(platform::SetzeRegion(name));
        const QLocale q{QString::fromLatin1(name)};
        const calc::ZahlFormat f = platform::Zahlformat();
        // Fixed seed, so the same 2000 values come back each run and a failure repeats. Dividing
        // by 10^(i % 7) spreads them from about ±2e6 down to about ±2.
        std::mt19937_64 zufall(42);
        std::uniform_real_distribution<double> wert(-2e6, 2e6);
        std::vector<double> werte = {0.25, 0.75, 2.25, 0.125, 0.375, 99.95, 1234.56, 1e-9, 5e5, 12345.678, -0.04};
        for (int i = 0; i < 2000; ++i) werte.push_back(wert(zufall) / std::pow(10.0, i % 7));
        // i = 0 gives 1/8 = 0.125, whose two-place rounding lies exactly between 0.12 and 0.13, so
        // both sides must break such ties the same way.
        for (int i = 0; i < 400; ++i) werte.push_back(std::ldexp(static_cast<double>(i * 7 + 1), -3));  // exact ties
        for (double x : werte)
            for (int stellen : {0, 1, 2}) {
                EXPECT_EQ(calc::FestKomma(x, stellen, true, f), q.toString(x, 'f', stellen).toStdString())
                    << name << " " << x << " " << stellen;
                QLocale ohne = q;
                ohne.setNumberOptions(QLocale::OmitGroupSeparator);
                EXPECT_EQ(calc::FestKomma(x, stellen, false, f), ohne.toString(x, 'f', stellen).toStdString())
                    << name << " " << x;
            }
    }
    platform::SetzeRegion("de_DE");
}

TEST(Regional, ReadingNumbers) {
    ASSERT_TRUE(platform::SetzeRegion("de_DE"));
    struct Case { const char* text; std::optional<double> wert; };
    const Case cases[] = {
        {"1,5", 1.5}, {"1.000,5", 1000.5}, {" 12 ", 12}, {"1e9", 1e9}, {"-3", -3},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.5", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e400", std::nullopt}, {"beliebig", std::nullopt},
    };
    // Under de_DE the period groups thousands, so "1.5" is refused rather than read as one and a
    // half; en_US below reads it.
    for (const auto& c : cases) EXPECT_EQ(platform::LiesZahl(c.text), c.wert) << c.text;
    ASSERT_TRUE(platform::SetzeRegion("en_US"));
    EXPECT_EQ(platform::LiesZahl("1.5"), 1.5);
    EXPECT_EQ(platform::LiesZahl("1,000.5"), 1000.5);
    // An unknown region name is refused; the region is then reset to de_DE for the tests that
    // follow.
    EXPECT_FALSE(platform::SetzeRegion("xx_NOWHERE"));
    platform::SetzeRegion("de_DE");
}

}  // namespace
}  // namespace telidor
