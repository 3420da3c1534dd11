// telidor-calc plan: the staff of every interval of a forecast read from a
// CSV file, written as CSV (or JSON) in the input's notation.
#pragma once

#include <cstddef>

#include "calc/tagesplanung.h"
#include "params/grundparameter_texte.h"
#include "params/zahlen.h"
#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// Rows computed together, in parallel; memory stays bounded by this many rows.
inline constexpr std::size_t kPlanBlock = 4096;

int Plane(const Aufruf& a, Umgebung& u);
// The plan options read and checked: what the plan is computed for, and the
// base parameters that stand in for empty cells.
calc::PlanVorgabe LiesVorgabe(const Aufruf& a);
GrundparameterTexte LiesVorgabeTexte(const Aufruf& a, const ZahlLeser& leser);
// The same with blocks of `block` rows; `parallel` false computes them one by one.
int Plane(const Aufruf& a, Umgebung& u, std::size_t block, bool parallel);

}  // namespace telidor::tool
