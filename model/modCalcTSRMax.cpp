#include "model/modCalcTSRMax.h"

#include "model/modBusyTSR.h"
#include "model/modP.h"

namespace telidor {

std::int16_t CalcTSRMax(const Grundparameter& gp) {
    const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    PFolge p(A);  // P(A, 1), P(A, 2), …
    std::int16_t n = 1;
    // The accepted load is at most 706 Erlangs, which ends the search at 771;
    // the bound only keeps a record that skipped the check from overflowing.
    while (n < INT16_MAX && p.naechstes() >= 0.01) ++n;
    return n;
}

}  // namespace telidor
