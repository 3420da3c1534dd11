// The cheapest roster found by trying every one: every person's sequences of
// days that keep their rules (by the checker), then every combination of them.
// For problems of a few people, days and types only.
#pragma once

#include <optional>

#include "dienstplan/problem.h"

namespace telidor::dienstplan::test {

// The least objective; none when no roster keeps the hard rules.
std::optional<long long> Erschoepfend(const Problem& p);

}  // namespace telidor::dienstplan::test
