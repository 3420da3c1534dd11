#include "model/modSL.h"

#include <cmath>

#include "model/modLostDynamisch.h"

namespace telidor {

double SLMitLost(double A, double Pw, std::int32_t N, std::int32_t SLO, double T, double L) {
    if (!(A < N)) return 0;
    if (T > 0) {
        // The waiting term counts however long the acceptable wait is beside
        // the time constant: a queue with a mean wait of an hour still leaves
        // callers waiting beyond 1000 s. Only where e^x is beyond the double
        // range does it vanish, as Pw ÷ ∞ = 0.
        const double E = std::exp(SLO / T * (N - A));
        return (1 - Pw / E) * (1 - L);
    }
    return 1 - L;
}

double SL(double A, double Pw, std::int32_t N, std::int32_t SLO, double T, LostFaktor faktor,
          const Grundparameter& gp) {
    if (!(A < N)) return 0;
    const double L = faktor == LostFaktor::Ja
                         ? LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, N, gp.ATA, gp.LostSofort, gp)
                         : 0;
    return SLMitLost(A, Pw, N, SLO, T, L);
}

}  // namespace telidor
