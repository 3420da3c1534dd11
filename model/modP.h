// Erlang C: the probability that a call has to wait.
#pragma once

#include <cstdint>

namespace telidor {

// Probability that a call must wait with load A (Erlangs) and N TSRs; 1 when A ≥ N.
double P(double A, std::int32_t N);

}  // namespace telidor
