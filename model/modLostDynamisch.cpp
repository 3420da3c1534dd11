#include "model/modLostDynamisch.h"

#include <algorithm>
#include <cmath>

#include "model/modBusyTSR.h"
#include "model/modLostBusiness.h"
#include "model/modLostStatisch.h"
#include "model/modP.h"

namespace telidor {

namespace {

std::int32_t GanzGerade(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// State of one bisection. Every pass of the plain procedure evaluates G twice,
// the first time at the point the previous pass already decided on; that
// evaluation repeats the previous decision, so each pass here evaluates G
// once, at the midpoint (x + hi) ÷ 2 or (x + lo) ÷ 2, which is the same double
// as (lo + hi) ÷ 2 since x equals the bound it was stored in.
struct Bisektion {
    double x = 0, lo = 0, hi = 1;
    bool fertig = false;
};

constexpr std::size_t kBlock = 8;

}  // namespace

std::int32_t ATADynamisch(double L, double S, std::int32_t AHT, std::int32_t ATA) {
    if (L == 0) return AHT;
    const double q = std::pow(L, 1.0 / 4);
    const double v = std::exp(-q / (1 - q)) * AHT;
    const double kappe = (1 - S) * ATA;
    if (kappe < v) return GanzGerade(kappe);
    if (v < 1) return 1;
    return GanzGerade(v);
}

void LostDynamischMehrere(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge,
                          const std::int32_t* N, std::size_t anzahl, std::int32_t ATA, double S,
                          const Grundparameter& gp, double* ergebnis, double* pw) {
    for (std::size_t start = 0; start < anzahl; start += kBlock) {
        const std::size_t m = std::min(kBlock, anzahl - start);
        const std::int32_t* n = N + start;
        Bisektion b[kBlock];
        double A[kBlock], Pw[kBlock], pwLetzt[kBlock];
        std::int32_t nAktiv[kBlock];
        std::size_t spur[kBlock];

        // G(x) for the bisections still running.
        auto auswerten = [&](double* y) {
            std::size_t k = 0;
            for (std::size_t j = 0; j < m; ++j) {
                if (b[j].fertig) continue;
                A[k] = BusyTSR(AHT, Anzahl, Laenge, b[j].x);
                nAktiv[k] = n[j];
                spur[k] = j;
                ++k;
            }
            if (k == 1)
                Pw[0] = P(A[0], nAktiv[0]);
            else
                PMehrere(A, nAktiv, k, Pw);
            for (std::size_t i = 0; i < k; ++i) {
                const std::size_t j = spur[i];
                pwLetzt[j] = Pw[i];
                const std::int32_t C = ATADynamisch(b[j].x, gp.LostSofort, AHT, ATA);
                y[j] = LostStatisch(A[i], n[j], Pw[i], ATA, C, S, gp);
            }
            return k;
        };

        double y[kBlock];
        // First pass: x = lo = 0. When G(0) ≤ 0 the bracket closes at 0.
        auswerten(y);
        for (std::size_t j = 0; j < m; ++j) {
            if (y[j] > b[j].x) {
                b[j].x = (b[j].x + b[j].hi) / 2;
            } else {
                b[j].x = (b[j].x + b[j].lo) / 2;
                b[j].hi = b[j].x;  // G(x) at the same x repeats the decision
                b[j].fertig = true;
            }
        }
        for (;;) {
            if (auswerten(y) == 0) break;
            for (std::size_t j = 0; j < m; ++j) {
                if (b[j].fertig) continue;
                const bool hoeher = y[j] > b[j].x;
                if (hoeher)
                    b[j].lo = b[j].x;
                else
                    b[j].hi = b[j].x;
                if (!(b[j].hi - b[j].lo > 1e-7)) {
                    b[j].fertig = true;
                    continue;
                }
                b[j].x = hoeher ? (b[j].x + b[j].hi) / 2 : (b[j].x + b[j].lo) / 2;
            }
        }
        for (std::size_t j = 0; j < m; ++j) {
            ergebnis[start + j] = b[j].x;
            if (pw) pw[start + j] = pwLetzt[j];
        }
    }
}

double LostDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                     std::int32_t ATA, double S, const Grundparameter& gp) {
    double ergebnis = 0;
    LostDynamischMehrere(AHT, Anzahl, Laenge, &N, 1, ATA, S, gp, &ergebnis);
    return ergebnis;
}

double LostSofortDynamischAusPw(double b, double d, double S, const Grundparameter& gp) {
    const double e = LostBusiness(d * S, gp.RetryProb);
    return e > b ? b : e;
}

double LostSofortDynamisch(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, std::int32_t N,
                           std::int32_t ATA, double S, const Grundparameter& gp) {
    const double b = LostDynamisch(AHT, Anzahl, Laenge, N, ATA, S, gp);
    return LostSofortDynamischAusPw(b, P(BusyTSR(AHT, Anzahl, Laenge, b), N), S, gp);
}

}  // namespace telidor
