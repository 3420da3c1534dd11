// The picture commands' own program, telidor-calc-grafik: it alone loads Qt
// GUI and the fonts, so that the computing commands start without them.
#pragma once

#include <string>
#include <vector>

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// The name of the picture program, found beside the running program.
inline constexpr char kBildprogramm[] = "telidor-calc-grafik";

// Runs the picture program with the same arguments, on this process's
// standard output and error; returns its exit code. Refused (exit 2) when the
// program is not there.
int StarteBildprogramm(const std::vector<std::string>& args, Umgebung& u);

}  // namespace telidor::tool
