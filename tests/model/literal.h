// The queueing steps exactly as written, without any shortcut: the reference
// that the fast forms must reproduce bit for bit.
#pragma once

#include <cstdint>

#include "model/modATAAbandon.h"
#include "model/modBusyTSR.h"
#include "model/modLostDynamisch.h"
#include "model/modLostStatisch.h"
#include "params/grundparameter.h"

namespace telidor::literal {

inline double P(double A, std::int32_t N) {
    if (!(A < N)) return 1;
    double term = 1, sum = 1;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        term = term * A / i;
        sum = sum + term;
    }
    const double x = term * (A / N) * (static_cast<double>(N) / (N - A));
    return x / (sum + x);
}

// Two evaluations of G per pass, as the bisection is described.
inline double LostDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                            std::int32_t ATA, double S, const Grundparameter& gp) {
    auto G = [&](double x) {
        const double A = BusyTSR(AHT, Anzahl, Laenge, x);
        const double Pw = literal::P(A, N);
        const std::int32_t C = ATADynamisch(x, gp.LostSofort, AHT, ATA);
        return LostStatisch(A, N, Pw, ATA, C, S, gp);
    };
    double x = 0, lo = 0, hi = 1;
    while (hi - lo > 1e-7) {
        double y = G(x);
        if (y > x)
            x = (x + hi) / 2;
        else
            x = (x + lo) / 2;
        y = G(x);
        if (y > x)
            lo = x;
        else
            hi = x;
    }
    return x;
}

}  // namespace telidor::literal
