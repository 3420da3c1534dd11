// Erlang B: a group of lines (or TSRs) without a queue; a call that finds
// every line busy is blocked and lost.
#pragma once

#include <cstdint>

namespace telidor {

struct ErlangBWerte {
    double Blockierung = 0;   // probability that a call finds every line busy
    double Getragen = 0;      // carried load A × (1 − B), Erlangs
    double Auslastung = 0;    // carried load ÷ lines
};

// 1 ÷ B for offered load A (Erlangs, A > 0) and N ≥ 0 lines, by the recursion
// R(0) = 1, R(n) = 1 + n ÷ A × R(n − 1): every step adds positive terms, so
// the relative error grows by a few units of rounding per line at most
// (10 000 lines: about 1e-12). Infinite where B lies below the double range.
double ErlangBKehrwert(double A, std::int64_t N);

// Blocking, carried load and occupancy of N ≥ 1 lines at offered load A > 0.
// 1 − B is taken as (N ÷ A) × R(N − 1) ÷ R(N), so that it keeps its digits
// when B comes close to 1.
ErlangBWerte ErlangB(double A, std::int64_t N);

// The smallest number of lines whose blocking probability is at most `ziel`
// (0 < ziel < 1) at offered load A > 0.
std::int64_t LeitungenFuerBlockierung(double A, double ziel);

}  // namespace telidor
