// How a curve of a graph window looks (colour, width, style, drawn or not, as
// the settings record holds it per curve), and what a drawing pass did to its
// legend.
#pragma once

#include "params/grafik_darstellung.h"

namespace telidor::graph {

using datafiles::KurvenDarstellung;

// What a drawing pass did to the caption colour of a curve's check box, the
// graph's legend: left it, gave it the curve's colour, or gave it the normal
// button-text colour.
enum class Legendenfarbe { Unveraendert, Kurvenfarbe, Normal };

}  // namespace telidor::graph
