// The queueing steps exactly as written, without any shortcut and without
// calling the model's own functions: the reference that the fast forms must
// reproduce bit for bit. Every step is spelled out again from its formula, in
// IEEE doubles with the operations in their stated order.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/grundparameter.h"

namespace telidor::literal {

// Set when a probability of waiting left the double range: there the plain
// steps have no value and a comparison with them proves nothing.
struct Ueberlauf {
    bool aufgetreten = false;
};
inline thread_local Ueberlauf ueberlauf;

// Offered load: (AHT × Anzahl) ÷ (Laenge × 60) × (1 − Lost), left to right.
inline double BusyTSR(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, double Lost) {
    // Whole-number products (64 bits so that no test value can overflow them).
    const std::int64_t arbeit = static_cast<std::int64_t>(AHT) * Anzahl;
    const std::int64_t sekunden = static_cast<std::int64_t>(Laenge) * 60;
    return static_cast<double>(arbeit) / static_cast<double>(sekunden) * (1 - Lost);
}

// Erlang C: the series summed upward in plain doubles, no early end.
inline double P(double A, std::int32_t N) {
    if (!(A < N)) return 1;
    double term = 1, sum = 1;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        term = term * A / i;
        sum = sum + term;
    }
    const double x = term * (A / N) * (static_cast<double>(N) / (N - A));
    const double p = x / (sum + x);
    if (!std::isfinite(sum + x)) ueberlauf.aufgetreten = true;
    return p;
}

// The same steps in long double, whose range holds every term up to the load
// limit: the reference where the double steps overflow.
inline long double PLang(long double A, std::int32_t N) {
    if (!(A < N)) return 1;
    long double term = 1, sum = 1;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        term = term * A / i;
        sum = sum + term;
    }
    const long double x = term * (A / N) * (static_cast<long double>(N) / (N - A));
    return x / (sum + x);
}

inline double OCC(double A, std::int32_t N) { return A < N ? A / N : 1; }

inline double Q2(double A, std::int32_t N) { return A < N ? A / (N - A) : 99999999; }

inline double ASA(double P, double A, std::int32_t N, double T) { return A < N ? P * T / (N - A) : 99999999; }

inline double LostBusiness(double L, double R) {
    if (L * R < 1) return L * (1 - R) / (1 - L * R);
    return L;
}

// Whole number nearest to v ≥ 0, a half going to the even neighbour.
inline std::int32_t GanzGerade(double v) {
    double ganz = std::floor(v);
    const double rest = v - ganz;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(ganz, 2) != 0)) ganz += 1;
    return static_cast<std::int32_t>(ganz);
}

inline std::int32_t ATADynamisch(double L, double S, std::int32_t AHT, std::int32_t ATA) {
    if (L == 0) return AHT;
    const double q = std::pow(L, 1.0 / 4);
    const double v = std::exp(-q / (1 - q)) * AHT;
    if ((1 - S) * ATA < v) return GanzGerade((1 - S) * ATA);
    if (v < 1) return 1;
    return GanzGerade(v);
}

inline double LostStatisch(double A, std::int32_t N, double Pw, std::int32_t ATA, std::int32_t C, double S,
                           const Grundparameter& gp) {
    if (!(A < N)) return 1;
    double raw;
    if (C > 0 || (N - A) * ATA > 0)
        raw = (Pw - (N - A) * Pw * ATA / ((N - A) * ATA + C)) * (1 - S) + Pw * S;
    else
        raw = Pw;
    return LostBusiness(raw, gp.RetryProb);
}

// The bisection with its two evaluations of G per pass.
inline double LostDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                            std::int32_t ATA, double S, const Grundparameter& gp) {
    auto G = [&](double x) {
        const double A = literal::BusyTSR(AHT, Anzahl, Laenge, x);
        const double Pw = literal::P(A, N);
        const std::int32_t C = literal::ATADynamisch(x, gp.LostSofort, AHT, ATA);
        return literal::LostStatisch(A, N, Pw, ATA, C, S, gp);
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

// The record's own lost fraction for N TSRs.
inline double Lost(const Grundparameter& gp, std::int32_t N) {
    return literal::LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, N, gp.ATA, gp.LostSofort, gp);
}

inline double LostSofortDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                                  std::int32_t ATA, double S, const Grundparameter& gp) {
    const double b = literal::LostDynamisch(AHT, Anzahl, Laenge, N, ATA, S, gp);
    const double d = literal::P(literal::BusyTSR(AHT, Anzahl, Laenge, b), N);
    const double e = literal::LostBusiness(d * S, gp.RetryProb);
    return e > b ? b : e;
}

// Service level; with the lost-call factor it runs a bisection of its own.
inline double SL(double A, double Pw, std::int32_t N, std::int32_t SLO, double T, bool lostFaktor,
                 const Grundparameter& gp) {
    if (!(A < N)) return 0;
    const double L = lostFaktor ? literal::Lost(gp, N) : 0;
    if (T > 0) {
        const double E = std::exp(SLO / T * (N - A));
        return (1 - Pw / E) * (1 - L);
    }
    return 1 - L;
}

inline double ATAAbandon(double T, double L) {
    if (L == 0) return 0;
    return T / L * ((1 - L) * std::log(1 - L) + L);
}

inline std::int16_t CalcTSRMax(const Grundparameter& gp) {
    std::int16_t n = 1;
    while (literal::P(literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0), n) >= 0.01) ++n;
    return n;
}

}  // namespace telidor::literal
