// What both graph windows keep in their settings files: each curve's look
// (colour, line width, line style, whether it is drawn), held per curve in an
// array indexed by the graph's curve enum, and the colours of the area and
// the drawing mode. The value ranges are shared too: a value read from a file
// outside its range is not used: the member keeps its default, so a damaged
// file can never give a curve an unusable width, style or drawing mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "params/datei_felder.h"

namespace telidor::datafiles {

// How one curve looks.
struct KurvenDarstellung {
    std::int32_t Color = 0;    // red in the lowest byte
    std::int16_t Breite = 0;   // line width 1..5
    std::int16_t Style = 0;    // line style 0..6
    std::int16_t Zeichne = 0;  // 1 while the curve's check box is ticked, 0 otherwise

    bool operator==(const KurvenDarstellung&) const = default;
};

// The looks of a graph's curves, indexed by its curve enum (whose order is
// that of the settings file) or by row number.
template <typename Kurve, std::size_t N>
struct Kurvenfeld : std::array<KurvenDarstellung, N> {
    using Basis = std::array<KurvenDarstellung, N>;
    using Basis::operator[];
    constexpr KurvenDarstellung& operator[](Kurve k) { return Basis::operator[](static_cast<std::size_t>(k)); }
    constexpr const KurvenDarstellung& operator[](Kurve k) const {
        return Basis::operator[](static_cast<std::size_t>(k));
    }
};

// The area colours and the drawing mode, the same in every graph window.
struct GrafikBereich {
    std::int32_t ColorRaster = 0, ColorKS = 0, ColorSchrift = 0, ColorHintergrund = 0;
    // Raster operation of curves and marked points, 1..16.
    std::int16_t DrawModeIndex = 0;

    bool operator==(const GrafikBereich&) const = default;
};

// A graph window's settings record.
template <typename Kurve, std::size_t N>
struct GrafikEinstellungen : GrafikBereich {
    Kurvenfeld<Kurve, N> Kurven{};

    bool operator==(const GrafikEinstellungen&) const = default;
};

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

// The fields of a graph settings file in file order, the same layout in both
// files: the curve colours, the area colours (grid, axes, text, background),
// the curve widths, styles and check-box states, each in the order of the
// curve enum, and the drawing mode. `farbe` is handed each colour, the others
// the 16-bit values of their kind, so that reading and writing cannot drift
// apart.
template <typename D, typename Farbe, typename Wert>
void GrafikFelder(D& d, Farbe farbe, Wert breite, Wert style, Wert zeichne, Wert drawMode) {
    for (auto& k : d.Kurven) farbe(k.Color);
    for (auto* c : {&d.ColorRaster, &d.ColorKS, &d.ColorSchrift, &d.ColorHintergrund}) farbe(*c);
    for (auto& k : d.Kurven) breite(k.Breite);
    for (auto& k : d.Kurven) style(k.Style);
    for (auto& k : d.Kurven) zeichne(k.Zeichne);
    drawMode(d.DrawModeIndex);
}

// Reading starts from the defaults and keeps them for every field the file
// does not hold or holds out of range.
template <typename D>
D GrafikEinstellungenLesen(const char* name, const D& standard) {
    return FelderLesen(name, standard, [](FeldLeser& f, D& d) {
        auto wert16 = [&f](auto pruefung) {
            return [&f, pruefung](std::int16_t& z) { UebernehmenImBereich(f.Wert16(), z, pruefung); };
        };
        GrafikFelder(d, [&f](std::int32_t& z) { UebernehmenImBereich(f.Wert32(), z, IstFarbe); }, wert16(IstBreite),
                     wert16(IstStyle), wert16(IstZeichne), wert16(IstDrawMode));
    });
}

template <typename D>
[[nodiscard]] bool GrafikEinstellungenSchreiben(const char* name, D d) {
    return FelderSchreiben(name, [&d](FeldSchreiber& f) {
        auto wert16 = [&f](std::int16_t& v) { f.Wert16(v); };
        GrafikFelder(d, [&f](std::int32_t& v) { f.Wert32(v); }, wert16, wert16, wert16, wert16);
        return true;
    });
}

}  // namespace telidor::datafiles
