// The commands of the queueing models beside Telidor's own: erlang-a (exact
// Erlang A for a count, the list over the counts, or the staffing search) and
// erlang-b (lines without a queue, or the lines a blocking target needs).
#pragma once

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

int ErlangABefehl(const Aufruf& a, Umgebung& u);  // erlang-a
int ErlangBBefehl(const Aufruf& a, Umgebung& u);  // erlang-b

}  // namespace telidor::tool
