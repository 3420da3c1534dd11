/*
 * Queue-length ratio; A 8, N 10 gives 8 ÷ 2 = 4.
 */
#include "model/modQ2.h"

namespace telidor {

double Q2(double A, std::int32_t N) { return A < N ? A / (N - A) : kUnbegrenzt; }

}  // namespace telidor
