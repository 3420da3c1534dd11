// The commands "grafik" and "grafik-opt": the performance graph and the
// cost/benefit graph as PNG pictures with a legend of the ticked curves and
// an optional title line, drawn without a window. Built with the
// desktop program only, as drawing needs Qt GUI.
#pragma once

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

int Grafik(const Aufruf& a, Umgebung& u);
int GrafikOpt(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
