// `telidor-calc dienstplan … --bild DATEI [--seiten woche|31]`: the roster as
// a picture (PNG, SVG) or as PDF pages, by the file's suffix. The options are
// checked before the search; the picture is drawn in telidor-calc-grafik,
// the program that loads Qt GUI.
#pragma once

#include "aufruf.h"

namespace telidor::dienstplan {
class Regelwerk;
struct Dienstplan;
}  // namespace telidor::dienstplan

namespace telidor::tool {

// Refuses --bild with an unknown suffix and --seiten without a PDF or with
// another value than woche or 31 (a usage error).
void PruefeDienstplanBild(const Aufruf& a);

// Writes the picture of the roster to --bild, whole or not at all; throws
// Abgelehnt when it cannot. In telidor-calc-grafik only.
void DienstplanBildSchreiben(const Aufruf& a, const dienstplan::Regelwerk& r, const dienstplan::Dienstplan& d);

}  // namespace telidor::tool
