// telidor-calc skills: per interval the cheapest agents of each skill profile
// whose time, divided over their skills, gives every queue its TSRs.
#pragma once

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

int Skills(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
