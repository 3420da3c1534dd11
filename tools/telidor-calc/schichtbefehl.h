// telidor-calc schichten: the cheapest shifts that cover a requirement of
// heads per interval, under the shift rules of a CSV file.
#pragma once

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

int Schichten(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
