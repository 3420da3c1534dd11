// Occupancy of the TSRs.
#pragma once

#include <cstdint>

namespace telidor {

// A ÷ N while A < N; 1 otherwise.
double OCC(double A, std::int32_t N);

}  // namespace telidor
