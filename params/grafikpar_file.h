// GrafikPar.dat: the appearance of the performance graph, 98 bytes of
// little-endian integers: the eight curve colours, the four area colours
// (grid, axes, text, background), then the eight widths, the eight styles and
// the eight check-box states of the curves, and the drawing mode.
// The curve order is SL, LC, OCC, P0, SLErlang, LCErlang, OCCErlang, P0Erlang.
#pragma once

#include <cstdint>

namespace telidor::datafiles {

struct GrafikParDaten {
    // Curve colours (red in the lowest byte).
    std::int32_t ColorSL = 0, ColorLC = 0, ColorOCC = 0, ColorP0 = 0;
    std::int32_t ColorSLErlang = 0, ColorLCErlang = 0, ColorOCCErlang = 0, ColorP0Erlang = 0;
    // Area colours.
    std::int32_t ColorRaster = 0, ColorKS = 0, ColorSchrift = 0, ColorHintergrund = 0;
    // Line widths 1..5.
    std::int16_t BreiteSL = 0, BreiteLC = 0, BreiteOCC = 0, BreiteP0 = 0;
    std::int16_t BreiteSLErlang = 0, BreiteLCErlang = 0, BreiteOCCErlang = 0, BreiteP0Erlang = 0;
    // Line styles 0..6.
    std::int16_t StyleSL = 0, StyleLC = 0, StyleOCC = 0, StyleP0 = 0;
    std::int16_t StyleSLErlang = 0, StyleLCErlang = 0, StyleOCCErlang = 0, StyleP0Erlang = 0;
    // 1 while the curve's check box is ticked, 0 otherwise.
    std::int16_t ZeichneSL = 0, ZeichneLC = 0, ZeichneOCC = 0, ZeichneP0 = 0;
    std::int16_t ZeichneSLErlang = 0, ZeichneLCErlang = 0, ZeichneOCCErlang = 0, ZeichneP0Erlang = 0;
    // Raster operation of curves and marked points, 1..16.
    std::int16_t DrawModeIndex = 0;

    bool operator==(const GrafikParDaten&) const = default;
};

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
