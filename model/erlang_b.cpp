#include "model/erlang_b.h"

#include <cmath>

namespace telidor {

double ErlangBKehrwert(double A, std::int64_t N) {
    double r = 1;
    for (std::int64_t n = 1; n <= N; ++n) r = 1 + static_cast<double>(n) / A * r;
    return r;
}

ErlangBWerte ErlangB(double A, std::int64_t N) {
    const double x = static_cast<double>(N) / A * ErlangBKehrwert(A, N - 1);
    const double r = 1 + x;
    ErlangBWerte w;
    w.Blockierung = 1 / r;
    // Past the double range x ÷ R(N) is ∞ ÷ ∞; B is then below every double
    // and nothing is blocked.
    const double durch = std::isinf(x) ? 1 : x / r;
    w.Getragen = A * durch;
    w.Auslastung = w.Getragen / static_cast<double>(N);
    return w;
}

std::int64_t LeitungenFuerBlockierung(double A, double ziel) {
    double r = 1;
    std::int64_t n = 0;
    // B falls with every line and reaches any ziel > 0: R grows past 1 ÷ ziel.
    while (!(1 / r <= ziel)) {
        ++n;
        r = 1 + static_cast<double>(n) / A * r;
    }
    return n;
}

}  // namespace telidor
