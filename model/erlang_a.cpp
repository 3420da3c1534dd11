#include "model/erlang_a.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/erlang_b.h"

namespace telidor {

namespace {

// What the terms left out may add up to, relative to each sum they belong to.
constexpr double kRest = 1e-17;
// Weights below the smallest normal double, relative to the peak, end a walk:
// a ratio just below 1 would keep the smallest subnormal from ever reaching 0.
constexpr double kKleinste = std::numeric_limits<double>::min();
// A weight above this share of the sum so far cannot meet the bounds (each is
// at least the weight times its ratio): the bounds are computed only below it.
constexpr double kPruefen = 1e-12;

// The birth–death chain of the number of callers in the system.
struct Kette {
    double lambda;  // arrivals per second
    double mu;      // 1 ÷ AHT
    double theta;   // 1 ÷ ATA
    std::int64_t c;  // TSRs
    double cmu;     // c × mu: the TSRs' answering rate while all are busy

    double Tod(std::int64_t n) const {
        return n <= c ? static_cast<double>(n) * mu : cmu + static_cast<double>(n - c) * theta;
    }
};

// The most likely state: the largest n whose birth rate still reaches its
// death rate (weight(n) ≥ weight(n − 1)), 0 when there is none.
std::int64_t Gipfel(const Kette& k) {
    const double x = k.lambda < k.cmu ? k.lambda / k.mu
                                      : static_cast<double>(k.c) + (k.lambda - k.cmu) / k.theta;
    std::int64_t n = static_cast<std::int64_t>(std::floor(std::min(x, 1e15)));
    while (n > 0 && k.lambda < k.Tod(n)) --n;
    while (k.lambda >= k.Tod(n + 1)) ++n;
    return n;
}

// The stationary weights relative to the peak, and their sums.
struct Verteilung {
    std::int64_t erster = 0;     // the state of the first waiting weight kept, at least c
    double Z = 0;                // all states
    double warten = 0;           // states ≥ c: a caller arriving there waits
    double schlange = 0;         // Σ (n − c) × weight over n > c
    double frei = 0;             // states < c
    double besetzt = 0;          // Σ n × weight over n < c
};

void Zaehle(Verteilung& v, const Kette& k, std::int64_t n, double u) {
    v.Z += u;
    if (n >= k.c) {
        v.warten += u;
        v.schlange += static_cast<double>(n - k.c) * u;
    } else {
        v.frei += u;
        v.besetzt += static_cast<double>(n) * u;
    }
}

// `u` receives the weights of the waiting states erster, erster + 1, …: the
// service level walks them again. The buffers are kept from call to call, so
// that a list over the counts does not map fresh memory for every count.
Verteilung Stationaer(const Kette& k, std::vector<double>& u_) {
    Verteilung v;
    const std::int64_t gipfel = Gipfel(k);
    thread_local std::vector<double> oben, unten;
    oben.clear();
    unten.clear();
    if (gipfel >= k.c) oben.push_back(1.0);
    Zaehle(v, k, gipfel, 1.0);
    // Upward the ratio λ ÷ Tod(n + 1) falls with n, so the weights after n add
    // up to at most u × ρ ÷ (1 − ρ), their queue lengths to the second bound.
    double u = 1;
    for (std::int64_t n = gipfel + 1;; ++n) {
        u = u * (k.lambda / k.Tod(n));
        if (u < kKleinste) break;
        Zaehle(v, k, n, u);
        if (n < k.c) continue;
        oben.push_back(u);
        if (u > kPruefen * v.Z) continue;  // far from small enough: spare the bounds
        const double rho = k.lambda / k.Tod(n + 1);
        const double rest = u * rho / (1 - rho);
        const double restSchlange = u * (static_cast<double>(n - k.c) * rho / (1 - rho) + rho / ((1 - rho) * (1 - rho)));
        if (rest <= kRest * v.warten && restSchlange <= kRest * v.schlange) break;
    }
    // Downward the ratio Tod(n) ÷ λ falls as n does. Above the TSR count the
    // rest, waiting or not, is bounded against the waiting sums and the
    // total; among the states without a wait against their own sum as well.
    u = 1;
    for (std::int64_t n = gipfel - 1; n >= 0; --n) {
        u = u * (k.Tod(n + 1) / k.lambda);
        if (u < kKleinste) break;
        Zaehle(v, k, n, u);
        if (n >= k.c) unten.push_back(u);
        if (u > kPruefen * v.Z) continue;
        const double rho = k.Tod(n) / k.lambda;
        const double rest = u * rho / (1 - rho);
        if (n >= k.c) {
            if (rest <= kRest * v.warten && rest * static_cast<double>(n - k.c) <= kRest * v.schlange &&
                rest <= kRest * v.Z)
                break;
        } else if (rest <= kRest * v.Z && rest <= kRest * v.frei) {
            break;
        }
    }
    v.erster = gipfel >= k.c ? gipfel - static_cast<std::int64_t>(unten.size()) : k.c;
    u_.assign(unten.rbegin(), unten.rend());
    u_.insert(u_.end(), oben.begin(), oben.end());
    return v;
}

// P(Y > k) for the negative binomial Y of a caller's position: the terms
// q_j = P(Y = j) from j = 0, q_0 = e^(−(c/AHT + 1/ATA) × t), each the one
// before times (c/AHT + j/ATA) × g ÷ j with g = (1 − e^(−t/ATA)) × ATA.
class NochNichtDran {
public:
    NochNichtDran(const Kette& k, double t, std::int64_t kBis) {
        const double g = -std::expm1(-k.theta * t) / k.theta;
        // q_0 as v × 2^e, so that it keeps its digits below the double range.
        const double L0 = -(k.cmu + k.theta) * t;
        const double ln2 = std::log(2.0);
        std::int64_t e = static_cast<std::int64_t>(std::floor(L0 / ln2));
        double v = std::exp(L0 - static_cast<double>(e) * ln2);
        double summe = 0;
        for (std::int64_t j = 0;; ++j) {
            const double q = std::ldexp(v, static_cast<int>(std::max<std::int64_t>(e, -2000)));
            m_q.push_back(q);
            summe += q;
            // Every position asked for lies below the median: 1 − F keeps its digits.
            if (j > kBis && summe < 0.5) break;
            const double r = (k.cmu + static_cast<double>(j + 1) * k.theta) * g / static_cast<double>(j + 1);
            if (r < 1 && q * r / (1 - r) <= kRest) {
                m_ganz = true;
                break;
            }
            v *= r;
            if (v > 0x1p500 || (v < 0x1p-500 && v > 0)) {
                int exponent = 0;
                v = std::frexp(v, &exponent);
                e += exponent;
            }
        }
        // With every term at hand the sum is 1 but for rounding: divide by it.
        const double teiler = m_ganz ? summe : 1;
        m_F.resize(m_q.size());
        m_T.resize(m_q.size() + 1);
        double f = 0;
        for (std::size_t j = 0; j < m_q.size(); ++j) {
            f += m_q[j];
            m_F[j] = f / teiler;
        }
        double rest = 0;
        m_T[m_q.size()] = 0;
        for (std::size_t j = m_q.size(); j-- > 0;) {
            rest += m_q[j];
            m_T[j] = rest / teiler;
        }
    }

    // The first position past the terms summed; S is 0 from there on.
    std::int64_t Ende() const { return static_cast<std::int64_t>(m_q.size()); }

    double S(std::int64_t k) const {
        const auto j = static_cast<std::size_t>(k);
        if (j >= m_q.size()) return 0;  // beyond the terms summed: less than 1e-17
        return m_F[j] < 0.5 ? 1 - m_F[j] : m_T[j + 1];
    }

private:
    std::vector<double> m_q, m_F, m_T;
    bool m_ganz = false;
};

ErlangAKennzahlen OhneGeduld(double a, std::int32_t N) {
    const ErlangBWerte b = ErlangB(a, N);
    ErlangAKennzahlen r;
    r.Wartewahrscheinlichkeit = b.Blockierung;
    r.Abbruchwahrscheinlichkeit = b.Blockierung;
    r.ServiceLevel = b.Getragen / a;
    r.Auslastung = b.Auslastung;
    return r;
}

}  // namespace

ErlangAKennzahlen ErlangA(double lambda, double aht, double ata, std::int32_t N, double slo) {
    if (ata == 0) return OhneGeduld(lambda * aht, N);
    Kette k{lambda, 1 / aht, 1 / ata, N, 0};
    k.cmu = static_cast<double>(N) * k.mu;
    thread_local std::vector<double> gewichte;
    const Verteilung v = Stationaer(k, gewichte);

    // The callers who wait, each by the share of them answered within the SLO.
    double antwort = 0;
    const std::int64_t ende = v.erster + static_cast<std::int64_t>(gewichte.size());
    if (!gewichte.empty() && slo > 0) {
        const NochNichtDran s(k, slo, ende - 1 - k.c);
        // Beyond the terms of Y summed nobody is answered in time.
        const std::int64_t bis = std::min(ende, k.c + s.Ende());
        for (std::int64_t n = v.erster; n < bis; ++n) {
            const double kvor = static_cast<double>(n - k.c);  // callers waiting ahead of him
            antwort += gewichte[static_cast<std::size_t>(n - v.erster)] *
                       (k.cmu / (k.cmu + (kvor + 1) * k.theta)) * s.S(n - k.c);
        }
    }

    ErlangAKennzahlen r;
    r.Wartewahrscheinlichkeit = v.warten / v.Z;
    r.Warteschlange = v.schlange / v.Z;
    r.ASA = r.Warteschlange / lambda;
    r.Abbruchwahrscheinlichkeit = k.theta * r.Warteschlange / lambda;
    r.ServiceLevel = (v.frei + antwort) / v.Z;
    r.Auslastung = r.Wartewahrscheinlichkeit + v.besetzt / v.Z / static_cast<double>(N);
    return r;
}

}  // namespace telidor
