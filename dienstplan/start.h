// A first roster for large problems, made day by day without an integer
// program: each day the people whose runs, pins or paid time leave no choice
// first, then the cells of the cover with heads missing, each filled by the
// person for whom it costs least and who is furthest behind their share of
// the paid time. Every step keeps the rules it can see from the days before;
// the runs and the paid time over the horizon are checked afterwards by
// `Regelbruch`, and what breaks them is repaired by the caller.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::dienstplan {

// The first day on which the person's days break a hard rule, the number of
// days when the break lies in the whole horizon (paid time, shifts per type,
// weekends), nothing when every rule holds. The same rules as the program,
// counted directly.
std::optional<int> Regelbruch(const Regelwerk& r, int p, const std::vector<int>& tage);

Zuteilung GierigerPlan(const Regelwerk& r);

// Single days changed while that makes the roster cheaper: one person's
// shift of one day to another type, to a day off or from one, whenever
// the change lowers the cost of the cover and the wishes and the person's
// days still keep every rule. Rounds over all days until none helps or
// `weiter` says stop; the roster's rules hold before and after.
void Tagweise(const Regelwerk& r, Zuteilung& z, const std::function<bool()>& weiter);

}  // namespace telidor::dienstplan
