// Erlang A (M/M/N+M): calls arrive at random (Poisson), handling times and the
// callers' patience are exponential. A caller who finds every TSR busy waits
// in one queue, first come first served, and hangs up when his patience runs
// out before a TSR takes him. No caller hangs up at once and nobody calls again.
#pragma once

#include <cstdint>

namespace telidor {

struct ErlangAKennzahlen {
    double Wartewahrscheinlichkeit = 0;    // a caller finds every TSR busy
    double Abbruchwahrscheinlichkeit = 0;  // a caller hangs up before a TSR takes him
    // Share of all callers answered within the acceptable wait; a caller who
    // hangs up counts as not answered, however long he waited.
    double ServiceLevel = 0;
    double ASA = 0;            // mean wait of all callers, seconds (of those who hang up: until they do)
    double Warteschlange = 0;  // mean number of callers waiting
    double Auslastung = 0;     // share of the TSRs' time spent on calls
};

// The metrics of N ≥ 1 TSRs for `anrufeJeSekunde` > 0 calls per second, mean
// handling time `aht` > 0 and mean patience `ata` ≥ 0 in seconds, and the
// acceptable wait `slo` ≥ 0 in seconds. With ata = 0 every caller who finds
// all TSRs busy hangs up at once: the lines of Erlang B.
//
// From the stationary distribution of the number of callers in the system
// (birth rate λ; death rate n ÷ AHT up to N callers, N ÷ AHT + (n − N) ÷ ATA
// above), each state's weight taken relative to the most likely state and the
// weights summed outward from it. Each side stops where the weights left out
// add up, by a geometric bound (the ratio of neighbouring weights only falls
// away from the peak), to less than 1e-17 of every sum they belong to (the
// waiting states, the queue length, all states; the states without a wait
// too once the walk reaches them) or have fallen below the smallest normal
// double (2.2e-308) of the peak's weight.
//
// A caller who finds k callers waiting ahead of him is answered within t
// with probability N/AHT ÷ (N/AHT + (k + 1)/ATA) × P(Y > k), Y negative
// binomial with r = 1 + ATA × N/AHT and p = e^(−t/ATA): the time until a TSR
// would take him is a sum of exponential phases with rates N/AHT + j/ATA,
// weighed by his own patience. P(Y > k) is summed from the terms of Y below
// its median or above it, whichever side is the smaller, so it keeps its
// digits; the terms of Y beyond the last one summed add up to less than 1e-17.
// The service level thus differs from the exact one by a few times 1e-17,
// besides rounding; the other metrics by a relative 1e-17.
ErlangAKennzahlen ErlangA(double anrufeJeSekunde, double aht, double ata, std::int32_t N, double slo);

}  // namespace telidor
