// The TSR axis: step, end and labels for the end of the staffing range.
#include <gtest/gtest.h>

#include <vector>

#include "graph/achsen.h"

namespace telidor::graph {
namespace {

struct AchsenFall {
    std::int16_t calcTSRMax;
    std::int16_t step, TSRMax;
    std::int32_t abstand;
};

TEST(TSRAchse, StepEndAndLabelIntervalAtTheBorders) {
    const AchsenFall faelle[] = {
        {1, 1, 1, 1},       {35, 1, 35, 1},     {36, 1, 36, 2},     {70, 1, 70, 2},    {71, 1, 71, 5},
        {150, 1, 150, 5},   {151, 2, 152, 10},  {152, 2, 154, 10},  {240, 2, 242, 20}, {241, 5, 245, 20},
        {400, 5, 405, 50},  {401, 10, 410, 50}, {771, 10, 780, 50},
    };
    for (const auto& f : faelle) {
        const TSRAchse a = TSRAchseFuer(f.calcTSRMax);
        EXPECT_EQ(a.StepLenX, f.step) << f.calcTSRMax;
        EXPECT_EQ(a.TSRMax, f.TSRMax) << f.calcTSRMax;
        EXPECT_EQ(a.Beschriftungsabstand, f.abstand) << f.calcTSRMax;
        EXPECT_EQ(a.TSRMax % a.StepLenX, 0) << f.calcTSRMax;
    }
}

TEST(TSRAchse, TSRMaxModRaisesAnExactMultipleByAFullStep) {
    EXPECT_EQ(TSRMaxMod(152, 2), 154);
    EXPECT_EQ(TSRMaxMod(151, 2), 152);
    EXPECT_EQ(TSRMaxMod(400, 5), 405);
    EXPECT_EQ(TSRMaxMod(409, 10), 410);
    EXPECT_EQ(TSRMaxMod(410, 10), 420);
}

std::vector<std::int32_t> Beschriftet(std::int16_t calcTSRMax) {
    const TSRAchse a = TSRAchseFuer(calcTSRMax);
    std::vector<std::int32_t> r;
    for (std::int32_t i = a.TSRMax; i >= a.StepLenX; i -= a.StepLenX)
        if (IstBeschriftet(i, a)) r.push_back(i);
    return r;
}

TEST(TSRAchse, LabelledCounts) {
    EXPECT_EQ(Beschriftet(1), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Beschriftet(35).size(), 35u);
    const auto b36 = Beschriftet(36);
    EXPECT_EQ(b36.size(), 18u);
    for (std::int32_t i : b36) EXPECT_EQ(i % 2, 0);
    // 240 TSRs: step 2 up to 242, labelled every 20 (242 itself is not).
    const auto b240 = Beschriftet(240);
    EXPECT_EQ(b240.front(), 240);
    EXPECT_EQ(b240.back(), 20);
    EXPECT_EQ(b240.size(), 12u);
    // 400 TSRs: step 5 up to 405, labelled every 50.
    EXPECT_EQ(Beschriftet(400), (std::vector<std::int32_t>{400, 350, 300, 250, 200, 150, 100, 50}));
}

TEST(TSRAchse, PositionsInTheLogicalFrame) {
    EXPECT_EQ(XVonTSR(0, 150), 7);
    EXPECT_EQ(XVonTSR(150, 150), 112);
    EXPECT_EQ(XVonTSR(1, 1), 112);
    EXPECT_EQ(XVonTSR(6, 12), 7 + 105.0 * 6 / 12);
    EXPECT_EQ(YVonAnteil(0), 10);
    EXPECT_EQ(YVonAnteil(1), 110);
    EXPECT_EQ(YVonAnteil(0.5), 60);
}

}  // namespace
}  // namespace telidor::graph
