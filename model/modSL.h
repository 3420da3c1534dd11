// Service level: the share of calls put through within the acceptable wait.
#pragma once

#include <cstdint>

#include "model/grundparameter.h"

namespace telidor {

// Whether the service level carries the factor 1 − L of callers not lost
// (the abandonment model) or not (plain Erlang C).
enum class LostFaktor { Ja, Nein };

// 0 when A ≥ N. Otherwise (1 − Pw ÷ e^(SLO ÷ T × (N − A))) × (1 − L), the
// waiting term dropped only when T ≤ 0 (it vanishes by itself where e^x
// overflows). L is the record's own
// lost fraction for N TSRs with the factor, 0 without.
double SL(double A, double Pw, std::int32_t N, std::int32_t SLO, double T, LostFaktor faktor,
          const Grundparameter& gp);

// The same with the lost fraction L given: the record's LostDynamisch for N
// when a calculation has it at hand already, 0 for plain Erlang C.
double SLMitLost(double A, double Pw, std::int32_t N, std::int32_t SLO, double T, double L);

}  // namespace telidor
