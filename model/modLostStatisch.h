// The lost fraction that results from one assumed lost fraction.
#pragma once

#include <cstdint>

#include "model/grundparameter.h"

namespace telidor {

// Of the callers who must wait (probability Pw at load A with N TSRs) the share
// S hangs up at once and each of the others when a patience of mean ATA runs
// out before a wait of mean C ÷ (N − A) ends; corrected for callers who call
// again with the record's RetryProb. 1 when A ≥ N.
double LostStatisch(double A, std::int32_t N, double Pw, std::int32_t ATA, std::int32_t C, double S,
                    const Grundparameter& gp);

}  // namespace telidor
