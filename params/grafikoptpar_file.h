// GrafikOptPar.dat: the appearance of the cost/benefit graph, 58 bytes of
// little-endian integers: the four curve colours, the four area colours
// (grid, axes, text, background), then the four widths, the four styles and
// the four check-box states of the curves, and the drawing mode.
// The curve order is OppCost, KostenTSR, KostenGesamt, CCErgebnis.
#pragma once

#include <cstdint>

namespace telidor::datafiles {

struct GrafikOptParDaten {
    // Curve colours (red in the lowest byte).
    std::int32_t ColorOppCost = 0, ColorKostenTSR = 0, ColorKostenGesamt = 0, ColorCCErgebnis = 0;
    // Area colours.
    std::int32_t ColorRaster = 0, ColorKS = 0, ColorSchrift = 0, ColorHintergrund = 0;
    // Line widths 1..5.
    std::int16_t BreiteOppCost = 0, BreiteKostenTSR = 0, BreiteKostenGesamt = 0, BreiteCCErgebnis = 0;
    // Line styles 0..6.
    std::int16_t StyleOppCost = 0, StyleKostenTSR = 0, StyleKostenGesamt = 0, StyleCCErgebnis = 0;
    // 1 while the curve's check box is ticked, 0 otherwise.
    std::int16_t ZeichneOppCost = 0, ZeichneKostenTSR = 0, ZeichneKostenGesamt = 0,
                 ZeichneCCErgebnis = 0;
    // Raster operation of curves and marked points, 1..16.
    std::int16_t DrawModeIndex = 0;

    bool operator==(const GrafikOptParDaten&) const = default;
};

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
