// Upper end of the staffing range of the result lists and graph axes.
#pragma once

#include <cstdint>

#include "model/grundparameter.h"

namespace telidor {

// The smallest count n ≥ 1 whose Erlang C probability of waiting for the full
// offered load is below 1 %.
std::int16_t CalcTSRMax(const Grundparameter& gp);

}  // namespace telidor
