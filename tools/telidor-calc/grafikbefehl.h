// The command "grafik": the performance graph as a PNG picture, drawn without
// a window. Built with the desktop program only, as drawing needs Qt GUI.
#pragma once

#include "aufruf.h"

namespace telidor::tool {

int Grafik(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
