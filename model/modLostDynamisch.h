// The lost fraction as the fixed point of the abandonment model, its part due
// to immediate hang-ups, and the time constant that replaces AHT in the
// abandonment and waiting terms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/grundparameter.h"

namespace telidor {

// Time constant in whole seconds for lost fraction L: AHT at L = 0, otherwise
// e^(−q/(1−q)) × AHT with q = L^(1/4), capped at (1 − S) × ATA and floored at 1.
std::int32_t ATADynamisch(double L, double S, std::int32_t AHT, std::int32_t ATA);

// Lost fraction for N TSRs: the bisection for x = LostStatisch(A(x), …) to
// within 1e-7; a multiple of 2^-24. C(x) uses the record's LostSofort.
double LostDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                     std::int32_t ATA, double S, const Grundparameter& gp);

// LostDynamisch for several counts at once, each result bit for bit equal to
// LostDynamisch for its count. The bisections of different counts run side by
// side so that their Erlang C sums can be interleaved.
// The last point a bisection evaluates is its result, so the probability of
// waiting there, P(BusyTSR(…, result), N), comes out as well when `pw` is given.
void LostDynamischMehrere(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge,
                          const std::int32_t* N, std::size_t anzahl, std::int32_t ATA, double S,
                          const Grundparameter& gp, double* ergebnis, double* pw = nullptr);

// Share of the calls lost through immediate hang-ups, at most the lost fraction.
double LostSofortDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                           std::int32_t ATA, double S, const Grundparameter& gp);

// The same from b and its probability of waiting d = P(BusyTSR(…, b), N).
double LostSofortDynamischAusPw(double b, double d, double S, const Grundparameter& gp);

}  // namespace telidor
