// One branch-and-bound search of the covering program with COIN-OR CBC.
#pragma once

#include <OsiClpSolverInterface.hpp>
#include <chrono>
#include <limits>
#include <vector>

#include "planung.h"

namespace telidor::schichten {

struct CbcErgebnis {
    std::vector<double> werte;  // the shift columns of the best plan; empty when none
    double kosten = std::numeric_limits<double>::infinity();
    double schranke = -std::numeric_limits<double>::infinity();
    bool bewiesen = false;
};

// Branch and bound with CBC's own preprocessing, cuts and heuristics, from
// the start plan `start` (all columns: `m` shifts, then `schlupf` slack) when
// there is one, until `frist`. `bekannt` is the start plan's cost.
CbcErgebnis LoeseMitCbc(OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                        std::chrono::steady_clock::time_point frist, const Einstellungen& e, double bekannt,
                        double lpSchranke);

}  // namespace telidor::schichten
