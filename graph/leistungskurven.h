// The values of the performance graph's eight curves: service level, lost
// calls, occupancy and probability of waiting over the TSR counts of the
// axis, under the abandonment model and under plain Erlang C, and the values
// at the count marked with dots.
//
// The values depend only on the base parameters and the marked count, so a
// graph that is only redrawn (resized, recoloured) keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "graph/achsen.h"
#include "model/grundparameter.h"

namespace telidor::graph {

// Plain Erlang C at one count; its lost calls are always 0.
struct ErlangCPunkt {
    double P0 = 0, OCC = 0, SL = 0;
};

// The abandonment model at one count.
struct ModellPunkt {
    double P0 = 0, OCC = 0, SL = 0, LC = 0;
};

struct LeistungsKurven {
    TSRAchse achse;
    double A0 = 0;  // offered traffic without losses, Erlangs
    // Erlang C at every count 1..TSRMax: erlang[TSR − 1].
    std::vector<ErlangCPunkt> erlang;
    // The model at the grid counts 0, StepLenX, …, TSRMax: modell[TSR ÷ StepLenX].
    // Count 0 is fixed: every caller waits and is lost (P0, OCC, LC 1, SL 0).
    std::vector<ModellPunkt> modell;

    std::int32_t TSRPunkt = -1;
    // Erlang C at the marked count, only when it lies above the traffic.
    std::optional<ErlangCPunkt> punktErlang;
    // The model at the marked count, only when the count is not negative.
    std::optional<ModellPunkt> punktModell;
    // The lost fraction of the marked count (for a negative count as well).
    double LostPunkt = 0;
};

// Every value of one redraw, each equal bit for bit to the queueing
// functions called one by one for that count. The record must have passed
// the base-parameter check.
LeistungsKurven LeistungsKurvenBerechnen(const Grundparameter& gp, std::int32_t TSRPunkt);

// Whether two records hold the same base parameters (the values of a graph
// can be kept while they do).
bool GleicheGrundparameter(const Grundparameter& a, const Grundparameter& b);

}  // namespace telidor::graph
