// GrafikPar.dat: the appearance of the performance graph, 98 bytes of
// little-endian integers: the eight curve colours, the four area colours
// (grid, axes, text, background), then the eight widths, the eight styles and
// the eight check-box states of the curves, and the drawing mode.
#pragma once

#include "params/grafik_darstellung.h"

namespace telidor::datafiles {

// The performance graph's curves in the order of their settings: the model's
// four, then their Erlang C twins.
enum class LeistungsKurve { SL, LC, OCC, P0, SLErlang, LCErlang, OCCErlang, P0Erlang };

using GrafikParDaten = GrafikEinstellungen<LeistungsKurve, 8>;

// The default appearance: the model's curves solid, 2 pixels and drawn; their
// Erlang C twins in the same colours, dotted, 1 pixel and not drawn; light grey
// grid, black axes and text, white background, plain drawing mode 13.
GrafikParDaten GrafikParStandard();

// Reads GrafikPar.dat from the current directory. Every field the file does
// not reach, and every value outside its range (colour above 0xFFFFFF or
// negative, width outside 1..5, style outside 0..6, check-box state other
// than 0 or 1, drawing mode outside 1..16), keeps its default.
GrafikParDaten GrafikParLesen();

// Writes GrafikPar.dat (98 bytes); false when it could not be written (old
// file kept).
[[nodiscard]] bool GrafikParSchreiben(const GrafikParDaten& daten);

}  // namespace telidor::datafiles
