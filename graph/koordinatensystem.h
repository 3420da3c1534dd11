// The coordinate systems of the graph windows: the TSR axis along the bottom
// (or along the zero level of a money axis), the percentage axis of the
// performance graph and the money axis of the cost/benefit graph, with grid,
// ticks and labels.
#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "graph/achsen.h"
#include "graph/geldachse.h"
#include "graph/leinwand.h"

namespace telidor::graph {

// The four colours of a drawing area (colour values, red in the lowest byte).
struct Bereichsfarben {
    std::int32_t Hintergrund = 0xFFFFFF;
    std::int32_t KS = 0;       // axes and ticks
    std::int32_t Raster = 0;   // grid lines
    std::int32_t Schrift = 0;  // labels
};

// A label of an axis: where it stands in the logical frame (its top-left
// corner, or the middle of its top edge when centred), its text and the
// pixels it covers.
struct Achsenbeschriftung {
    QPointF ort;
    QString text;
    bool zentriert = false;
    QRectF kasten;
};

// The labels the TSR axis draws on this canvas with its ticks hanging below
// the height y0: first "TSRs" beside the axis end, then the counts right to
// left, each centred under its tick. Of the counts the rule labels, every
// other one is left out (and again) where neighbours would touch, and one
// that would run into "TSRs" is left out.
std::vector<Achsenbeschriftung> TSRBeschriftungen(const Leinwand& l, const TSRAchse& achse, double y0);

// The labels of the percentage axis, 100 % down to 10 %, thinned the same way
// where they would touch (20 %, 40 %, … stay).
std::vector<Achsenbeschriftung> ProzentBeschriftungen(const Leinwand& l);

// The labels of the money axis: first its unit (`einheit`, UTF-8) above it,
// then the grid lines' labels from the top edge down, thinned the same way
// (the multiples of twice the grid step stay, zero among them); one that
// would run into the unit is left out.
std::vector<Achsenbeschriftung> GeldBeschriftungen(const Leinwand& l, const GeldAchse& geld,
                                                   const std::string& einheit);

// The vertical grid and the TSR axis' ticks and labels, right to left from
// the axis end, with the ticks and labels hanging below the height y0 (10 on
// a percentage axis, the zero level on a money axis); and the text "TSRs"
// beside the axis end. Draws plainly; the caller sets the drawing mode.
void TSRAchseZeichnen(Leinwand& l, const TSRAchse& achse, double y0, const Bereichsfarben& farben);

// The coordinate system of the performance graph: fills the area with the
// background, draws the percentage grid with its labels, both axes, the TSR
// grid with its labels, and leaves the drawing mode at `drawMode` for the
// curves that follow.
void ZeichneKSProzent(Leinwand& l, const TSRAchse& achse, const Bereichsfarben& farben, std::int16_t drawMode);

// The coordinate system of the cost/benefit graph: fills the area with the
// background, writes the unit (`einheit`, UTF-8) above the money axis, draws its
// grid with the labels from the top edge down to the bottom edge, the
// vertical axis, the horizontal axis at the zero level with the TSR grid,
// ticks and labels hanging below that level, and leaves the drawing mode at
// `drawMode` for the curves that follow.
void ZeichneKSGeld(Leinwand& l, const TSRAchse& achse, const GeldAchse& geld, const Bereichsfarben& farben,
                   std::int16_t drawMode, const std::string& einheit);

}  // namespace telidor::graph
