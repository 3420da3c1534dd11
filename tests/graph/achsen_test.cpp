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

// Labels 18 pixels wide with 2 pixels between them need 20 pixels: closer
// rule labels lose every other one, and again, until the kept ones fit.
TEST(Ausduennung, EveryOtherLabelLeftOutUntilTheyFit) {
    const struct {
        double abstand, ausdehnung, luecke;
        std::int32_t jeder;
    } faelle[] = {
        {20, 18, 2, 1},  {30, 18, 2, 1},   {19.9, 18, 2, 2}, {10, 18, 2, 2},
        {9.9, 18, 2, 4}, {5, 18, 2, 4},    {2, 18, 2, 16},   {20, 20, 0, 1},
        {0, 18, 2, 1},   {-1, 18, 2, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ausduennung(f.abstand, f.ausdehnung, f.luecke), f.jeder) << f.abstand << " " << f.ausdehnung;
    // However tight, the result stays a power of two and bounded.
    EXPECT_EQ(Ausduennung(1e-9, 1e9, 0), 1 << 20);
}

}  // namespace
}  // namespace telidor::graph
