// One branch-and-bound search of a roster program with COIN-OR CBC, below a
// start roster, until a deadline or the cancel flag.
#pragma once

#include <ClpEventHandler.hpp>
#include <OsiClpSolverInterface.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace telidor::dienstplan {

struct CbcLauf {
    std::vector<double> werte;  // the best solution's columns
    bool gefunden = false;      // a solution was found (a program without columns has its one)
    double ziel = std::numeric_limits<double>::infinity();
    double schranke = -std::numeric_limits<double>::infinity();
    bool bewiesen = false;   // optimal, proven
    bool unloesbar = false;  // proven to have no solution
};

// `start`: the columns of the current roster, or empty; only a cheaper
// roster is looked for then, and `bewiesen` means none exists. `neu` is told the objective
// of every better solution the search finds. `schnell`: without
// preprocessing and cuts and with few nodes, for the many small programs of
// single people (a week of one person took 0.8 s of CPU with them, 0.1 s without).
CbcLauf LoeseMitCbc(OsiClpSolverInterface& lp, const std::vector<double>& start,
                    std::chrono::steady_clock::time_point frist, int threads, const std::atomic<bool>* abbrechen,
                    const std::function<void(double)>& neu = {}, bool schnell = false);

// The same without CBC's command driver, which keeps its state in globals:
// several of these may run at once, one per thread. The start roster is
// handed in as the first solution; cuts (probing, cliques of the rest-time
// rows, Gomory, rounding) at the root, local search and RINS as heuristics.
CbcLauf LoeseParallel(OsiClpSolverInterface& lp, const std::vector<double>& start,
                      std::chrono::steady_clock::time_point frist, const std::atomic<bool>* abbrechen);

// Stops Clp (the LP of a bound) at the deadline or when asked.
std::unique_ptr<ClpEventHandler> ClpWaechter(std::chrono::steady_clock::time_point frist, const std::atomic<bool>* abbrechen);

}  // namespace telidor::dienstplan
