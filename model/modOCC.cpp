/*
 * Occupancy capped at 1; e.g. A 8, N 10 gives 0.8.
 */
#include "model/modOCC.h"

namespace telidor {

double OCC(double A, std::int32_t N) { return A < N ? A / N : 1; }

}  // namespace telidor
