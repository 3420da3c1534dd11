// One branch-and-bound search of a roster program with COIN-OR CBC, from a
// start roster, until a deadline or the cancel flag.
#pragma once

#include <OsiClpSolverInterface.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace telidor::dienstplan {

struct CbcLauf {
    std::vector<double> werte;  // the best solution's columns; empty when none was found
    double ziel = std::numeric_limits<double>::infinity();
    double schranke = -std::numeric_limits<double>::infinity();
    bool bewiesen = false;   // optimal, proven
    bool unloesbar = false;  // proven to have no solution
};

// `start`: the values of all columns, or empty. `neu` is told the objective
// of every better solution the search finds.
CbcLauf LoeseMitCbc(OsiClpSolverInterface& lp, const std::vector<double>& start,
                    std::chrono::steady_clock::time_point frist, int threads, const std::atomic<bool>* abbrechen,
                    const std::function<void(double)>& neu = {});

}  // namespace telidor::dienstplan
