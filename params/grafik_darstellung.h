// The value ranges of the graph windows' appearance settings, shared by both
// settings files. A value read from a file outside its range is not used: the
// member keeps its default, so a damaged file can never give a curve an
// unusable width, style or drawing mode.
#pragma once

#include <cstdint>
#include <optional>

#include "params/datei_felder.h"

namespace telidor::datafiles {

// Colour: red in the lowest byte, then green, then blue; the top byte is 0.
inline bool IstFarbe(std::int32_t v) { return v >= 0 && v <= 0xFFFFFF; }
// Line width in pixels.
inline bool IstBreite(std::int16_t v) { return v >= 1 && v <= 5; }
// Line style: 0 solid ... 6 inside-frame solid.
inline bool IstStyle(std::int16_t v) { return v >= 0 && v <= 6; }
// State of a curve's check box: 1 ticked, 0 not.
inline bool IstZeichne(std::int16_t v) { return v == 0 || v == 1; }
// One of the sixteen raster operations, 13 = plain drawing.
inline bool IstDrawMode(std::int16_t v) { return v >= 1 && v <= 16; }

// Reads the next field into ziel when it is there and passes the range check.
template <typename T, typename Pruefung>
void UebernehmenImBereich(std::optional<T>&& gelesen, T& ziel, Pruefung imBereich) {
    if (gelesen && imBereich(*gelesen)) ziel = *gelesen;
}

}  // namespace telidor::datafiles
