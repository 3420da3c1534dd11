#include "model/modP.h"

#include <algorithm>
#include <cmath>

namespace telidor {

namespace {

// The last step of P from the running term A^(N−1)/(N−1)! and the partial
// sum Σ_{k<N} A^k/k!: x = term × (A ÷ N) × (N ÷ (N − A)), result x ÷ (sum + x).
//
// With A just below N near the 706-Erlang limit, N ÷ (N − A) is large enough to
// carry x (or sum + x) past the double range. Only then are term and sum scaled
// down by a power of two; that scaling is exact, so the quotient stays the
// ratio it stands for.
double Abschluss(double A, std::int32_t N, double term, double summe) {
    const double n = N;
    const double x = term * (A / n) * (n / (n - A));
    const double nenner = summe + x;
    if (std::isfinite(nenner)) return x / nenner;
    const double t = std::ldexp(term, -64);
    const double s = std::ldexp(summe, -64);
    const double xs = t * (A / n) * (n / (n - A));
    return xs / (s + xs);
}

// Eight sums advanced together for steps 1..bis: term = term × A ÷ i, then
// sum = sum + term, in every lane exactly as in P (IEEE division and
// multiplication round the same in a vector lane as in a scalar register).
// Compiled for the widest vectors the processor offers. Returns the first
// step not yet done; it stops early once every active term has become 0.
using V4 = double __attribute__((vector_size(32)));

__attribute__((target_clones("avx512f", "avx2", "default")))
std::int32_t GemeinsameSchritte(double* term, double* summe, const double* a, const bool* aktiv, std::int32_t bis) {
    V4 t0, t1, s0, s1, a0, a1;
    __builtin_memcpy(&t0, term, sizeof t0);
    __builtin_memcpy(&t1, term + 4, sizeof t1);
    __builtin_memcpy(&s0, summe, sizeof s0);
    __builtin_memcpy(&s1, summe + 4, sizeof s1);
    __builtin_memcpy(&a0, a, sizeof a0);
    __builtin_memcpy(&a1, a + 4, sizeof a1);
    std::int32_t i = 1;
    for (; i <= bis; ++i) {
        const double d = i;
        t0 = t0 * a0 / d;
        s0 = s0 + t0;
        t1 = t1 * a1 / d;
        s1 = s1 + t1;
        if ((i & 63) == 0) {
            bool alleNull = true;
            for (int j = 0; j < 4; ++j) {
                if (aktiv[j] && t0[j] != 0) alleNull = false;
                if (aktiv[j + 4] && t1[j] != 0) alleNull = false;
            }
            if (alleNull) {
                ++i;
                break;
            }
        }
    }
    __builtin_memcpy(term, &t0, sizeof t0);
    __builtin_memcpy(term + 4, &t1, sizeof t1);
    __builtin_memcpy(summe, &s0, sizeof s0);
    __builtin_memcpy(summe + 4, &s1, sizeof s1);
    return i;
}

}  // namespace

double P(double A, std::int32_t N) {
    if (!(A < N)) return 1;
    double term = 1;
    double summe = 1;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        term = term * A / i;
        summe = summe + term;
        // Once a term has underflowed to 0 every later one is 0 as well and the
        // sum no longer changes; a count of millions of TSRs ends here.
        if (term == 0) break;
    }
    return Abschluss(A, N, term, summe);
}

double PFolge::naechstes() {
    if (m_tsr >= 1 && m_term != 0) {  // step N of the series (a zero term stays zero)
        m_term = m_term * m_last / m_tsr;
        m_summe = m_summe + m_term;
    }
    ++m_tsr;
    if (!(m_last < m_tsr)) return 1;
    return Abschluss(m_last, m_tsr, m_term, m_summe);
}

void PMehrere(const double* A, const std::int32_t* N, std::size_t anzahl, double* ergebnis) {
    constexpr std::size_t kSpuren = 8;
    for (std::size_t start = 0; start < anzahl; start += kSpuren) {
        const std::size_t m = std::min(kSpuren, anzahl - start);
        double a[kSpuren], term[kSpuren], summe[kSpuren];
        std::int32_t n[kSpuren];
        std::int32_t gemeinsam = INT32_MAX;  // steps every active pair needs
        bool aktiv[kSpuren];
        for (std::size_t j = 0; j < kSpuren; ++j) {
            term[j] = 1;
            summe[j] = 1;
            if (j < m) {
                a[j] = A[start + j];
                n[j] = N[start + j];
                aktiv[j] = a[j] < n[j];
            } else {
                a[j] = 0;
                n[j] = 1;
                aktiv[j] = false;
            }
            if (aktiv[j]) gemeinsam = std::min(gemeinsam, n[j] - 1);
        }
        if (gemeinsam == INT32_MAX) gemeinsam = 0;
        // Lock-step part: the same operations as P, lane by lane.
        const std::int32_t i = GemeinsameSchritte(term, summe, a, aktiv, gemeinsam);
        for (std::size_t j = 0; j < m; ++j) {
            if (!aktiv[j]) {
                ergebnis[start + j] = 1;
                continue;
            }
            // Each pair finishes its own remaining steps.
            double t = term[j], s = summe[j];
            if (t != 0)
                for (std::int32_t k = i; k <= n[j] - 1; ++k) {
                    t = t * a[j] / k;
                    s = s + t;
                    if (t == 0) break;
                }
            ergebnis[start + j] = Abschluss(a[j], n[j], t, s);
        }
    }
}

}  // namespace telidor
