// Mean waiting time over all calls.
#pragma once

#include <cstdint>

#include "model/modQ2.h"

namespace telidor {

// P × T ÷ (N − A) while A < N, kUnbegrenzt otherwise. T is the time constant
// of the queue (ATADynamisch of the lost fraction; AHT when nothing is lost).
double ASA(double P, double A, std::int32_t N, double T);

}  // namespace telidor
