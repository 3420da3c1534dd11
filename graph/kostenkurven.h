// The values of the cost/benefit graph's four curves over the TSR counts of
// the axis, all in money per hour: the contribution lost with the callers who
// abandon (opportunity cost), the staff cost, their sum, and the contribution
// realised after the staff cost; the money axis they are drawn on; and the
// values at the optimum, which the graph marks.
//
// The values depend only on the base parameters and the search that opened
// the graph, so a graph that is only redrawn (resized, recoloured) keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calc/geld.h"
#include "graph/achsen.h"
#include "graph/geldachse.h"
#include "model/grundparameter.h"
#include "params/grafikoptpar_file.h"

namespace telidor::graph {

// The curves in the order of their settings: the two costs left, the total
// and the realised contribution right.
using KostenKurve = datafiles::KostenKurve;
inline constexpr std::array<KostenKurve, 4> kKostenKurven = {KostenKurve::OppCost, KostenKurve::KostenTSR,
                                                             KostenKurve::KostenGesamt, KostenKurve::CCErgebnis};

// The curve key that ends the names of its controls, and the caption of its
// check box.
const char* KurvenSchluessel(KostenKurve k);
const char* KurvenBeschriftung(KostenKurve k);

// What the optimisation search left for the graph.
struct KostenEingaben {
    std::int32_t TSROpt = 0;
    calc::Geld Deckungsbeitrag;  // per handled call
    calc::Geld KostenTSR;        // per TSR and hour
    bool operator==(const KostenEingaben&) const = default;
};

// The four curve values at one count, in axis units.
struct KostenWerte {
    calc::Geld OppCost, KostenTSR, KostenGesamt, CCErgebnis;
    const calc::Geld& operator[](KostenKurve k) const;
};

struct KostenKurven {
    TSRAchse achse;
    GeldAchse geld;
    KostenEingaben eingaben;
    double H = 0;  // calls per hour
    // At the grid counts 0, StepLenX, …, TSRMax, index n ÷ StepLenX: the lost
    // fraction and the four values in axis units.
    std::vector<double> Lost;
    std::vector<KostenWerte> werte;
    // At TSROpt: the lost fraction, the lost contribution, the staff cost and
    // their sum in money per hour, and the total cost and the realised
    // contribution in axis units (the heights of the marker and the dots).
    double LostOpt = 0;
    calc::Geld OppCost, KumuliertKostenTSR, KostenGesamt;
    calc::Geld Total, Realised;
};

// Every value of one redraw; each lost fraction equal bit for bit to
// LostDynamisch for its count. The record must have passed the base-parameter
// check.
KostenKurven KostenKurvenBerechnen(const Grundparameter& gp, const KostenEingaben& e);

}  // namespace telidor::graph
