// A check of a shift plan written apart from the code that builds the
// program: from the plan's shifts alone it counts, minute by minute of each
// shift, the heads at work in every interval, and it checks every shift and
// break against its rule, the cost and the bounds. Returns the faults found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "schichten/planung.h"

namespace telidor::schichten::test {

std::vector<std::string> PruefePlan(const Bedarf& b, const std::vector<Regel>& regeln, const Plan& p, bool umlaufend,
                                    std::optional<double> unterdeckung);

// Records from text: lines split at "\n", fields at ";", numbered from 1.
std::vector<Datensatz> Datensaetze(const std::string& text);

}  // namespace telidor::schichten::test
