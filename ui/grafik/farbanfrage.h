// The request codes of the colour picker: which setting of which graph window
// asked for the colour. The picker hands its colour to the request whose code
// the application object holds last.
#pragma once

#include <cstdint>

namespace telidor::ui::grafik {

enum class Farbanfrage : std::int16_t {
    Keine = 0,
    // The performance graph's curves.
    GrafikLC = 1,
    GrafikLCErlang = 2,
    GrafikOCC = 3,
    GrafikOCCErlang = 4,
    GrafikP0 = 5,
    GrafikP0Erlang = 6,
    GrafikSL = 7,
    GrafikSLErlang = 8,
    // The performance graph's area.
    GrafikHintergrund = 9,
    GrafikKS = 10,
    GrafikRaster = 11,
    GrafikSchrift = 12,
    // The cost/benefit graph's curves.
    OptKostenGesamt = 13,
    OptKostenTSR = 14,
    OptOppCost = 15,
    OptCCErgebnis = 16,
    // The cost/benefit graph's area.
    OptHintergrund = 17,
    OptKS = 18,
    OptRaster = 19,
    OptSchrift = 20,
};

}  // namespace telidor::ui::grafik
