/*
 * Builds the performance window's result list under the abandonment model. For each count from 1
 * up to CalcTSRMax, and at least one row, it takes the lost fraction and the wait probability from
 * one batched LostDynamischMehrere call. From those two it derives the load, ASA, trunk load and
 * service level, then stores a numeric record and a fixed-width text row. After the loop, Lost, P0
 * and TSR hold the last row's values, with TSR one above that row's count.
 */
#include "calc/ergebnisliste.h"

#include <vector>

#include "calc/leistung.h"
#include "calc/liste.h"
#include "model/modASA.h"
#include "model/modBusyTSR.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modQ2.h"
#include "model/modSL.h"

namespace telidor::calc {

Ergebnisliste BerechneErgebnisliste(const Grundparameter& gp, const ZahlFormat& f) {
    Ergebnisliste r;
    r.Talkanteil = TalkanteilVon(gp);
    r.kopf = ListenKopf();
    r.TSRMax = CalcTSRMax(gp);
    const std::int32_t letzte = r.TSRMax < 1 ? 1 : r.TSRMax;  // the body runs at least once

    // The lost fractions of all rows are independent bisections: run them side by side.
    std::vector<std::int32_t> ns(static_cast<std::size_t>(letzte));
    // Counts 1 … letzte; entry n-1 holds count n, and the batch results keep that index.
    for (std::int32_t n = 1; n <= letzte; ++n) ns[static_cast<std::size_t>(n - 1)] = n;
    std::vector<double> lost(ns.size()), pw(ns.size());
    LostDynamischMehrere(gp.AHT, gp.Anzahl, gp.Laenge, ns.data(), ns.size(), gp.ATA, gp.LostSofort, gp, lost.data(),
                         pw.data());

    // Each row is 54 characters: 4 for the count, six 8-wide columns (48) and CR LF (2).
    r.zeilen.reserve(ns.size() * 54);
    r.werte.reserve(ns.size());
    for (std::int32_t N = 1; N <= letzte; ++N) {
        const double L = lost[static_cast<std::size_t>(N - 1)];
        const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
        const double P0 = pw[static_cast<std::size_t>(N - 1)];  // P(A, N)
        const std::int32_t b = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
        const double asa = ASA(P0, A, N, b);
        // The list keeps the whole lost fraction in the abandonment term.
        const double tkld = TrunkLoad(P0, Q2(A, N), A, r.Talkanteil, L, gp);
        const double sl = SLMitLost(A, P0, N, gp.SLO, b, L);
        // The flag is the negation of the test below, so it is set exactly when the row takes the
        // "zu hoch" branch.
        r.werte.push_back({N, sl, L, OCC(A, N), A, P0, b, !(0.999 * N >= A), asa, tkld});
        r.zeilen += Rechtsbuendig(GanzText(N), 4);
        r.zeilen += Rechtsbuendig(ProzentText(sl, f), 8);
        r.zeilen += Rechtsbuendig(ProzentText(L, f), 8);
        r.zeilen += Rechtsbuendig(ProzentText(OCC(A, N), f), 8);
        if (0.999 * N >= A) {
            r.zeilen += Rechtsbuendig(ListenZahl(asa, f) + "s", 8);
            r.zeilen += Rechtsbuendig(ListenZahl(tkld, f), 8);
        } else {
            // Sixteen characters, filling the two 8-wide columns ASA and Trunk Load.
            r.zeilen += " zu hoch zu hoch";
        }
        r.zeilen += Rechtsbuendig(ProzentText(P0, f), 8);
        r.zeilen += "\r\n";
        r.Lost = L;
        r.P0 = P0;
        // Left one above the count just written; after the loop it is letzte + 1.
        r.TSR = N + 1;
    }
    return r;
}

}  // namespace telidor::calc
