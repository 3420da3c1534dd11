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

// Reading and writing a graph settings file. `felder(d, farbe, breite, style,
// zeichne, drawMode)` visits the record's members in file order, handing each
// colour to `farbe` and each 16-bit value to the visitor of its kind, so that
// both files share one reader and one writer and neither can drift from its
// layout. Reading starts from the defaults and keeps them for every field the
// file does not hold or holds out of range.
template <typename D, typename Felder>
D GrafikEinstellungenLesen(const char* name, const D& standard, Felder felder) {
    return FelderLesen(name, standard, [&felder](FeldLeser& f, D& d) {
        auto wert16 = [&f](auto pruefung) {
            return [&f, pruefung](std::int16_t& z) { UebernehmenImBereich(f.Wert16(), z, pruefung); };
        };
        felder(d, [&f](std::int32_t& z) { UebernehmenImBereich(f.Wert32(), z, IstFarbe); }, wert16(IstBreite),
               wert16(IstStyle), wert16(IstZeichne), wert16(IstDrawMode));
    });
}

template <typename D, typename Felder>
[[nodiscard]] bool GrafikEinstellungenSchreiben(const char* name, D d, Felder felder) {
    return FelderSchreiben(name, [&](FeldSchreiber& f) {
        auto wert16 = [&f](std::int16_t& v) { f.Wert16(v); };
        felder(d, [&f](std::int32_t& v) { f.Wert32(v); }, wert16, wert16, wert16, wert16);
        return true;
    });
}

}  // namespace telidor::datafiles
