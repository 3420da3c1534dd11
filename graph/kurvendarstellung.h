// How a curve of a graph window looks, and what a drawing pass did to its
// legend: the appearance members Color, Breite, Style and Zeichne followed by
// the curve key, as references into the window's settings or as values.
#pragma once

#include <cstdint>

namespace telidor::graph {

struct KurvenMitglieder {
    std::int32_t& Color;
    std::int16_t& Breite;
    std::int16_t& Style;
    std::int16_t& Zeichne;
};

struct KurvenDarstellung {
    std::int32_t Color;
    std::int16_t Breite, Style, Zeichne;
};

// What a drawing pass did to the caption colour of a curve's check box, the
// graph's legend: left it, gave it the curve's colour, or gave it the normal
// button-text colour.
enum class Legendenfarbe { Unveraendert, Kurvenfarbe, Normal };

}  // namespace telidor::graph
