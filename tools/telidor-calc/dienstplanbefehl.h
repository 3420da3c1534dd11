// telidor-calc dienstplan: a roster of named people on the shift types, under
// their contracts, rest times, days off and wishes, from CSV files.
#pragma once

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

int Dienstplan(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
