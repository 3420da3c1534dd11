// Callers who call again after abandoning.
#pragma once

namespace telidor {

// Share of callers finally lost when each attempt is lost with probability L
// and a lost caller tries again with probability R: L(1 − R) ÷ (1 − LR);
// L itself when L × R ≥ 1.
double LostBusiness(double L, double R);

}  // namespace telidor
