// The TSR axis shared by both graph windows: how far it reaches, the step
// between the counts on its grid, which counts carry a label, and where a
// count and a share lie in the graph's logical frame.
//
// The frame runs from (0, 0) at the bottom left to (120, 120) at the top
// right. The axis starts at x = 7 (count 0) and ends at x = 112 (the last
// count); a share runs from y = 10 (0 %) to y = 110 (100 %).
#pragma once

#include <cstdint>

namespace telidor::graph {

// The step between neighbouring grid counts for the end of the staffing
// range: 10 above 400 TSRs, 5 above 240, 2 above 150, otherwise 1.
std::int16_t StepLenXFuer(std::int16_t TSRMax);

// The next multiple of the step strictly above TSRMax (an exact multiple is
// raised by one full step: 152 with step 2 gives 154).
std::int16_t TSRMaxMod(std::int16_t TSRMax, std::int16_t StepLenX);

// The distance of the labelled counts for the axis end after TSRMaxMod:
// every count up to 35, every 2nd up to 70, every 5th up to 150, every 10th
// up to 240, every 20th up to 400, every 50th above.
std::int32_t Beschriftungsabstand(std::int16_t TSRMax);

struct TSRAchse {
    std::int16_t TSRMax = 1;    // last count on the axis, a multiple of StepLenX
    std::int16_t StepLenX = 1;  // distance of the grid counts: 1, 2, 5 or 10
    std::int32_t Beschriftungsabstand = 1;
};

// The axis for the end of the staffing range (the smallest count whose
// Erlang C probability of waiting falls below 1 %, at least 1). The step
// follows that count, the labels follow the axis end after rounding up, so
// that 240 TSRs give step 2, an axis to 242 and a label every 20.
TSRAchse TSRAchseFuer(std::int16_t CalcTSRMax);

// Whether count i carries a label on the axis.
bool IstBeschriftet(std::int32_t i, const TSRAchse& achse);

// Labels that stand `abstand` apart along an axis and reach `ausdehnung`
// along it (a count's width, a money label's height) must leave `luecke`
// between neighbours. Where the rule's labels would touch, every other one
// is left out, and again, until they fit: the result is 1 (every label of
// the rule), 2, 4, … — which of the rule's labels to keep. Without room at
// all (abstand not above 0) every label stays.
std::int32_t Ausduennung(double abstand, double ausdehnung, double luecke);

// The position of count n on the axis: 7 + 105 × n ÷ TSRMax.
double XVonTSR(std::int32_t n, std::int16_t TSRMax);

// The height of a share v (0..1): 10 + 100 × v.
double YVonAnteil(double v);

}  // namespace telidor::graph
