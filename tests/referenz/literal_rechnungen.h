// The calculations of the windows composed literally from the steps in
// literal.h: every lost fraction by its own bisection, nothing reused between
// counts or between the metrics of one count. The calculations reuse lost
// fractions and probabilities of waiting; their results must equal these
// bit for bit.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/geld.h"
#include "model/grundparameter.h"
#include "tests/referenz/literal.h"

namespace telidor::literal {

// Share of the calls lost through immediate hang-ups for N TSRs.
inline double Sofortanteil(const Grundparameter& gp, std::int32_t N, double Lost) {
    if (gp.RetryProb != 1)
        return literal::LostSofortDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, N, gp.ATA, gp.LostSofort, gp);
    return literal::P(literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, Lost), N) * gp.LostSofort;
}

// Waiting callers, talking TSRs, and callers on the line until they abandon
// (x the share that abandons after waiting).
inline double TrunkLoad(const Grundparameter& gp, double P0, double Q, double A, double Talkanteil, double x) {
    return P0 * Q + A * Talkanteil + x * gp.Anzahl * literal::ATAAbandon(gp.ATA, x) / (gp.Laenge * 60);
}

// All metrics of N TSRs: three bisections (the lost fraction, the service
// level's own, and the one inside the immediate share).
struct Leistung {
    double Lost, LostSofortAnteil, A, P0;
    std::int32_t b;
    double SL, OCC;
    bool overloaded;
    double Q = 0, TKLD = 0, ASA = 0;  // only when not overloaded
};

inline Leistung CalcPerfMetrics(std::int32_t N, const Grundparameter& gp) {
    Leistung w{};
    w.Lost = literal::Lost(gp, N);
    w.LostSofortAnteil = Sofortanteil(gp, N, w.Lost);
    w.A = literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, w.Lost);
    w.P0 = literal::P(w.A, N);
    w.b = literal::ATADynamisch(w.Lost, gp.LostSofort, gp.AHT, gp.ATA);
    w.SL = literal::SL(w.A, w.P0, N, gp.SLO, w.b, true, gp);
    w.OCC = literal::OCC(w.A, N);
    w.overloaded = 0.999 * N < w.A;
    if (!w.overloaded) {
        w.Q = literal::Q2(w.A, N);
        const double talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;
        w.TKLD = TrunkLoad(gp, w.P0, w.Q, w.A, talkanteil, w.Lost - w.LostSofortAnteil);
        w.ASA = literal::ASA(w.P0, w.A, N, w.b);
    }
    return w;
}

// One row of the result list: the whole lost fraction in the abandonment term.
struct Zeile {
    double SL, Lost, OCC, ASA, TKLD, P0;
    bool ueberlastet;  // 0.999 × N < A: no ASA and TKLD cells
};

inline std::vector<Zeile> Ergebnisliste(const Grundparameter& gp) {
    const double talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;
    const std::int32_t letzte = literal::CalcTSRMax(gp);
    std::vector<Zeile> zeilen;
    for (std::int32_t N = 1; N == 1 || N <= letzte; ++N) {
        Zeile z{};
        z.Lost = literal::Lost(gp, N);
        const double A = literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, z.Lost);
        z.P0 = literal::P(A, N);
        const std::int32_t b = literal::ATADynamisch(z.Lost, gp.LostSofort, gp.AHT, gp.ATA);
        z.ASA = literal::ASA(z.P0, A, N, b);
        z.TKLD = TrunkLoad(gp, z.P0, literal::Q2(A, N), A, talkanteil, z.Lost);
        z.SL = literal::SL(A, z.P0, N, gp.SLO, b, true, gp);
        z.OCC = literal::OCC(A, N);
        z.ueberlastet = !(0.999 * N >= A);
        zeilen.push_back(z);
    }
    return zeilen;
}

// The staffing search for a target kind in list order (0 service level,
// 1 lost calls, 2 occupancy, 3 trunk load, 4 ASA, 5 P(0)) and value v: up to
// four bisections per count, nothing carried from one count to the next.
struct Suche {
    std::int32_t TSR;
    double TKLD1;  // trunk load of the count found, as its pass computed it
};

struct Grenzen {
    double SLMin = 1, LCMax = -1, OCCMin = -1, TKLDMax = -1, ASAMax = -1, P0Max = -1;
};

inline Grenzen ZielGrenzen(int art, double v) {
    Grenzen g;
    switch (art) {
        case 0: g.SLMin = v / 100; break;
        case 1: g.LCMax = v / 100; break;
        case 2: g.OCCMin = v / 100; break;
        case 3: g.TKLDMax = v; break;
        case 4: g.ASAMax = v; break;
        case 5: g.P0Max = v / 100; break;
        default: break;
    }
    return g;
}

inline Suche Personalbedarf(int art, double v, const Grundparameter& gp) {
    const auto [SLMin, LCMax, OCCMin, TKLDMax, ASAMax, P0Max] = ZielGrenzen(art, v);
    const double talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;
    std::int32_t TSR = 0;
    double TKLD1 = 0;
    for (;;) {
        const std::int32_t N = TSR;
        const double Lost = literal::Lost(gp, N);
        const double sofort = Sofortanteil(gp, N, Lost);
        const double A = literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, Lost);
        const double P0 = literal::P(A, N);
        const std::int32_t b = literal::ATADynamisch(Lost, gp.LostSofort, gp.AHT, gp.ATA);
        double ASA1 = literal::ASA(P0, A, N, b);
        if (ASA1 <= 0) ASA1 = ASAMax + 1;
        double OCC1;
        if (N != 0) {
            const double L1 = literal::Lost(gp, N + 1);
            OCC1 = literal::OCC(literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L1), N + 1);
            TKLD1 = TrunkLoad(gp, P0, literal::Q2(A, N), A, talkanteil, Lost - sofort);
        } else {
            OCC1 = OCCMin + 1;
            TKLD1 = TKLDMax + 1;
        }
        TSR = N + 1;
        const double SLv = literal::SL(A, literal::P(A, N), N, gp.SLO, b, true, gp);
        if (!(Lost > LCMax && SLv < SLMin && OCC1 > OCCMin && TKLD1 > TKLDMax && ASA1 > ASAMax && P0 > P0Max &&
              P0 >= 0.01))
            break;
    }
    return {TSR - 1, TKLD1};
}

// The same search under plain Erlang C: the full load for every count, no
// bisection; the count found.
inline std::int32_t PersonalbedarfErlangC(int art, double v, const Grundparameter& gp) {
    const auto [SLMin, LCMax, OCCMin, TKLDMax, ASAMax, P0Max] = ZielGrenzen(art, v);
    (void)LCMax;  // Erlang C loses no calls
    const double talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;
    const double A0 = literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    const std::int32_t b0 = literal::ATADynamisch(0, gp.LostSofort, gp.AHT, gp.ATA);
    std::int32_t TSR = 0;
    for (;;) {
        const std::int32_t N = TSR;
        const double P0 = literal::P(A0, N);
        double ASA1 = literal::ASA(P0, A0, N, b0);
        if (ASA1 <= 0) ASA1 = ASAMax + 1;
        const double OCC1 = N != 0 ? literal::OCC(A0, N + 1) : OCCMin + 1;
        const double TKLD1 = A0 >= N ? TKLDMax + 1 : P0 * literal::Q2(A0, N) + A0 * talkanteil;
        TSR = N + 1;
        const double SLv = literal::SL(A0, literal::P(A0, N), N, gp.SLO, b0, false, gp);
        if (!(SLv < SLMin && OCC1 > OCCMin && TKLD1 > TKLDMax && ASA1 > ASAMax && P0 > P0Max && P0 >= 0.01)) break;
    }
    return TSR - 1;
}

// The cost/benefit optimum and the metrics of the count found.
struct Optimum {
    std::int32_t TSROpt;
    double Lost, LostPrevious, LostSofortAnteil;
    calc::Geld OppCost, OppCostPrevious, OppCostPreviousPrevious;
    double A, Pw, SL;
    std::int32_t T;
    double OCC = 0, TKLD = 0, ASA = 0;  // OCC when TSROpt ≥ 1, TKLD and ASA when also 0.999 × N ≥ A
};

inline calc::Geld ZuGeld(double x) { return *calc::ZuGeld(x); }

inline Optimum Optimierung(calc::Geld Deckungsbeitrag, calc::Geld KostenTSR, const Grundparameter& gp) {
    Optimum o{};
    const double H = static_cast<double>(gp.Anzahl * 60) / gp.Laenge;
    const double db = Deckungsbeitrag.alsDouble();
    std::int32_t TSR = 0;
    o.Lost = 1;
    o.OppCost = ZuGeld(H * db);
    o.LostSofortAnteil = 0;
    for (;;) {
        o.LostPrevious = o.Lost;
        TSR = TSR + 1;
        o.Lost = literal::Lost(gp, TSR);
        const double s = Sofortanteil(gp, TSR, o.Lost);
        o.OppCostPreviousPrevious = o.OppCostPrevious;
        o.OppCostPrevious = o.OppCost;
        o.OppCost = ZuGeld(H * db * o.Lost);
        const bool spart = o.OppCostPrevious - o.OppCost > KostenTSR;
        const bool grenze = literal::P(literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0), TSR - 1) >= 0.01;
        if (!(spart && grenze)) break;
        o.LostSofortAnteil = s;
    }
    o.TSROpt = TSR - 1;

    const std::int32_t N = o.TSROpt;
    const double L = o.LostPrevious;
    o.A = literal::BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
    o.Pw = literal::P(o.A, N);
    o.T = literal::ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
    o.SL = literal::SL(o.A, o.Pw, N, gp.SLO, o.T, true, gp);
    if (N > 0) {
        o.OCC = literal::OCC(o.A, N);
        if (0.999 * N >= o.A) {
            o.ASA = literal::ASA(o.Pw, o.A, N, o.T);
            const double talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;
            o.TKLD = TrunkLoad(gp, o.Pw, literal::Q2(o.A, N), o.A, talkanteil, L - o.LostSofortAnteil);
        }
    }
    return o;
}

}  // namespace telidor::literal
