// The money axis: the scale's rows and borders, the ends rounded out to the
// grid, the grid lines with their labels, the zero level and the unit.
#include <gtest/gtest.h>

#include <climits>

#include "graph/geldachse.h"

namespace telidor::graph {
namespace {

using calc::Geld;

Geld Betrag(std::int64_t einheiten, std::int64_t zehntausendstel = 0) {
    return Geld{Geld::Einheiten(einheiten).zehntausendstel + zehntausendstel};
}

// Each border belongs to the row below it; one ten-thousandth more reaches
// the row above.
TEST(GeldSkala, RowsAndBorders) {
    struct Fall {
        std::int64_t grenze;
        GeldSkala bis, darueber;
    };
    const Fall faelle[] = {
        {10000000, {10000, 50}, {100000, 100}}, {5000000, {10000, 20}, {10000, 50}},
        {2000000, {10000, 10}, {10000, 20}},    {1000000, {1000, 50}, {10000, 10}},
        {500000, {1000, 20}, {1000, 50}},       {200000, {1000, 10}, {1000, 20}},
        {100000, {100, 50}, {1000, 10}},        {50000, {100, 20}, {100, 50}},
        {20000, {100, 10}, {100, 20}},          {10000, {10, 50}, {100, 10}},
        {5000, {10, 20}, {10, 50}},             {2000, {10, 10}, {10, 20}},
        {1000, {1, 50}, {10, 10}},              {500, {1, 20}, {1, 50}},
        {200, {1, 10}, {1, 20}},
    };
    for (const Fall& f : faelle) {
        const GeldSkala bis = SkalaFuer(Betrag(f.grenze)), darueber = SkalaFuer(Betrag(f.grenze, 1));
        EXPECT_EQ(bis.MultiplikatorY, f.bis.MultiplikatorY) << f.grenze;
        EXPECT_EQ(bis.StepLenY, f.bis.StepLenY) << f.grenze;
        EXPECT_EQ(darueber.MultiplikatorY, f.darueber.MultiplikatorY) << f.grenze;
        EXPECT_EQ(darueber.StepLenY, f.darueber.StepLenY) << f.grenze;
    }
    EXPECT_EQ(SkalaFuer(Geld{}).StepLenY, 10);
    EXPECT_EQ(SkalaFuer(Geld{}).MultiplikatorY, 1);
}

// Above ten billion per hour the grid widens tenfold per power of ten, so
// that no range of the money type needs much more than a thousand lines.
TEST(GeldSkala, WideRangesKeepTheGridBounded) {
    EXPECT_EQ(SkalaFuer(Betrag(10000000000)).StepLenY, 100);
    EXPECT_EQ(SkalaFuer(Betrag(10000000000, 1)).StepLenY, 1000);
    EXPECT_EQ(SkalaFuer(Betrag(100000000000, 1)).StepLenY, 10000);
    EXPECT_EQ(SkalaFuer(Geld{INT64_MAX}).StepLenY, 10000000);
    EXPECT_EQ(SkalaFuer(Geld{INT64_MAX}).MultiplikatorY, 100000);
    for (std::int64_t h = 100; h <= 100000000000000; h *= 10) {
        for (std::int64_t faktor : {1, 2, 5, 9}) {
            const GeldAchse a = GeldAchseFuer(Betrag(h * faktor), Geld{}, 1);
            const std::size_t linien = Gitterlinien(a).size();
            EXPECT_GE(linien, 2u) << h * faktor;
            EXPECT_LE(linien, 1002u) << h * faktor;
        }
    }
}

struct Achsenfall {
    const char* name;
    Geld MaxOppCost, KostenTSR;
    std::int16_t TSRMax;
    std::int32_t M, step;
    std::int64_t oben, unten;  // axis units
};

TEST(GeldAchse, EndsRoundedOutToTheGrid) {
    const Achsenfall faelle[] = {
        {"no margin, no cost: 0 to 10", Geld{}, Geld{}, 20, 1, 10, 10, 0},
        {"1234 and 800", Betrag(1234), Betrag(8), 100, 10, 10, 130, 0},
        {"a top on the grid gets one more line", Betrag(1200), Geld{}, 100, 10, 10, 130, 0},
        {"just below it does not", Betrag(1199, 9999), Geld{}, 100, 10, 10, 120, 0},
        {"staff cost above the margin", Betrag(500), Betrag(10), 100, 10, 10, 110, -50},
        {"a bottom between two lines moves down", Betrag(450), Betrag(10), 100, 10, 10, 110, -60},
        {"a range of exactly ten million", Betrag(10000000), Geld{}, 1, 10000, 50, 1050, 0},
        {"a range of exactly 200", Betrag(200), Geld{}, 1, 1, 10, 210, 0},
        {"a margin below zero", Betrag(-300), Betrag(2), 50, 1, 20, 120, -400},
    };
    for (const Achsenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const GeldAchse a = GeldAchseFuer(f.MaxOppCost, f.KostenTSR, f.TSRMax);
        EXPECT_EQ(a.MaxOppCost, f.MaxOppCost);
        EXPECT_EQ(a.MaxKostenTSR, calc::Mal(f.KostenTSR, f.TSRMax));
        EXPECT_EQ(a.MultiplikatorY, f.M);
        EXPECT_EQ(a.StepLenY, f.step);
        EXPECT_EQ(a.MaxY, Betrag(f.oben));
        EXPECT_EQ(a.MinY, Betrag(f.unten));
        // The grid runs from the top edge exactly down to the bottom edge.
        const std::vector<Gitterlinie> g = Gitterlinien(a);
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(g.front().y, 110);
        EXPECT_EQ(g.back().y, 10);
        EXPECT_EQ(static_cast<std::int64_t>(g.size()), (f.oben - f.unten) / f.step + 1);
        EXPECT_DOUBLE_EQ(YVonGeld(static_cast<double>(f.oben), a), 110);
        EXPECT_DOUBLE_EQ(YVonGeld(static_cast<double>(f.unten), a), 10);
        EXPECT_EQ(YVonGeld(0, a), NullHoehe(a));
    }
}

TEST(GeldAchse, LabelsAndZeroLevel) {
    // 1234 and 800 per hour: 130 down to 0, "x 10 €/h", the TSR axis at the bottom.
    const GeldAchse a = GeldAchseFuer(Betrag(1234), Betrag(8), 100);
    std::vector<std::string> labels;
    for (const Gitterlinie& g : Gitterlinien(a)) labels.push_back(g.beschriftung);
    EXPECT_EQ(labels, (std::vector<std::string>{" 130", " 120", " 110", " 100", "  90", "  80", "  70", "  60",
                                                "  50", "  40", "  30", "  20", "  10", "   0"}));
    EXPECT_EQ(EinheitText(a.MultiplikatorY, "€"), "x 10 €/h");
    EXPECT_EQ(NullHoehe(a), 10);

    // A bottom below zero: the zero level lies 50 of 160 units up, and the
    // bottom line carries the negative value.
    const GeldAchse n = GeldAchseFuer(Betrag(500), Betrag(10), 100);
    EXPECT_EQ(NullHoehe(n), 10 + 100 * 50 / 160.0);
    const std::vector<Gitterlinie> g = Gitterlinien(n);
    EXPECT_EQ(g.front().beschriftung, " 110");
    EXPECT_EQ(g[11].beschriftung, "   0");
    EXPECT_EQ(g[11].y, NullHoehe(n));
    EXPECT_EQ(g.back().beschriftung, " -50");
    // Wide labels are written whole.
    EXPECT_EQ(Gitterlinien(GeldAchseFuer(Betrag(-30000000), Betrag(1), 1)).back().beschriftung, "-400");
    EXPECT_EQ(Gitterlinien(GeldAchseFuer(Betrag(123456789), Geld{}, 1)).front().beschriftung, "1300");
}

TEST(GeldAchse, UnitRightAlignedInSevenCharacters) {
    EXPECT_EQ(EinheitText(1, "€"), "x 1 €/h");
    EXPECT_EQ(EinheitText(1, ""), " x 1 /h");
    EXPECT_EQ(EinheitText(100, "€"), "x 100 €/h");
    EXPECT_EQ(EinheitText(100000, "$"), "x 100000 $/h");
    EXPECT_EQ(EinheitText(10, ""), "x 10 /h");
}

TEST(GeldAchse, ValuesInAxisUnitsRoundedToMoney) {
    EXPECT_EQ(InAchseneinheiten(Betrag(1234, 5678), 10), Betrag(123, 4568));
    EXPECT_EQ(InAchseneinheiten(Betrag(-1234, -5678), 10), Betrag(-123, -4568));
    EXPECT_EQ(InAchseneinheiten(Geld{25}, 100), Geld{0});  // 0.000025 → 0
}

// A margin so far below zero that the lost contribution is held at the end
// of the money range: the axis still has its ends and a bounded grid.
TEST(GeldAchse, ContributionHeldAtTheEndOfTheMoneyRange) {
    const GeldAchse a = GeldAchseFuer(Geld{INT64_MIN}, Betrag(30), 780);
    EXPECT_LT(a.MinY, Geld{});
    EXPECT_GT(a.MaxY, Geld{});
    const std::vector<Gitterlinie> g = Gitterlinien(a);
    EXPECT_LE(g.size(), 1002u);
    EXPECT_GT(NullHoehe(a), 10);
    EXPECT_LT(NullHoehe(a), 110);
}

}  // namespace
}  // namespace telidor::graph
