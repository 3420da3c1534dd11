// The ratio A/(N − A); P × Q2 is the mean number of callers waiting.
#pragma once

#include <cstdint>

namespace telidor {

// Marks an unbounded queue length or waiting time.
inline constexpr double kUnbegrenzt = 99999999;

// A ÷ (N − A) while A < N; kUnbegrenzt otherwise.
double Q2(double A, std::int32_t N);

}  // namespace telidor
