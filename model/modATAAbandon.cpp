/*
 * Mean wait of the callers who abandon, for exponential patience with mean T.
 */
#include "model/modATAAbandon.h"

#include <cmath>

namespace telidor {

double ATAAbandon(double T, double L) {
    // L = 0 would divide by zero, and with nobody abandoning the mean is 0.
    if (L == 0) return 0;
    return T / L * ((1 - L) * std::log(1 - L) + L);
}

}  // namespace telidor
