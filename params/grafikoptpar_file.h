// GrafikOptPar.dat: the appearance of the cost/benefit graph, 58 bytes of
// little-endian integers: the four curve colours, the four area colours
// (grid, axes, text, background), then the four widths, the four styles and
// the four check-box states of the curves, and the drawing mode.
#pragma once

#include "params/grafik_darstellung.h"

namespace telidor::datafiles {

// The cost/benefit graph's curves in the order of their settings: the two
// costs left, the total and the realised contribution right.
enum class KostenKurve { OppCost, KostenTSR, KostenGesamt, CCErgebnis };

using GrafikOptParDaten = GrafikEinstellungen<KostenKurve, 4>;

// The default appearance: lost contribution blue, staff cost yellow, total
// cost red, realised contribution green, all solid, 2 pixels and drawn; light
// grey grid, black axes and text, white background, plain drawing mode 13.
GrafikOptParDaten GrafikOptParStandard();

// Reads GrafikOptPar.dat from the current directory, with the same rules as
// the performance graph's file: every field the file does not reach, and every
// value outside its range, keeps its default.
GrafikOptParDaten GrafikOptParLesen();

// Writes GrafikOptPar.dat (58 bytes); false when it could not be written (old
// file kept).
[[nodiscard]] bool GrafikOptParSchreiben(const GrafikOptParDaten& daten);

}  // namespace telidor::datafiles
