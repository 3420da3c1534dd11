// Mean waiting time of the callers who abandon.
#pragma once

namespace telidor {

// For a patience that is exponential with mean T and a share L of callers who
// do not sit out their wait: T ÷ L × ((1 − L) × ln(1 − L) + L); 0 when L = 0.
double ATAAbandon(double T, double L);

}  // namespace telidor
