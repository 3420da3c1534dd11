/*
 * Staffing search: finds the first TSR count at which any of the bounds a target sets is met, or
 * the probability of waiting is below 1 %. It runs once under the abandonment model with lost
 * fractions from LostVorrat, and once under plain Erlang C at the offered load.
 * SuchePersonalbedarf turns the target into one bound of Zielgrenzen and leaves the others as that
 * type sets them. After the search it writes back the value reached when the count misses the
 * target.
 */
#include "calc/personalbedarf.h"

#include "calc/lost_vorrat.h"
#include "model/modASA.h"
#include "model/modBusyTSR.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modQ2.h"
#include "model/modSL.h"

namespace telidor::calc {

ZielBeschriftung ZielBeschriftungFuer(ZielArt art) {
    switch (art) {
        case ZielArt::ServiceLevel: return {"Mindestens", "Prozent"};
        case ZielArt::LostCalls: return {"Maximal", "Prozent"};
        case ZielArt::Auslastung: return {"Mindestens", "Prozent"};
        case ZielArt::TrunkLoad: return {"Maximal", "Leitungen"};
        case ZielArt::ASA: return {"Maximal", "Sekunden"};
        case ZielArt::P0:
        // P0 and MaxAuslastung share the captions "Maximal" and "Prozent".
        case ZielArt::MaxAuslastung: return {"Maximal", "Prozent"};
    }
    return {"", ""};
}

std::optional<bool> ZielwertZulaessig(std::optional<ZielArt> art, std::optional<double> v) {
    // A missing number is never admissible. A number with no target kind is undecided and returns
    // nullopt.
    if (!v) return false;
    if (!art) return std::nullopt;
    switch (*art) {
        case ZielArt::ServiceLevel:
        case ZielArt::LostCalls:
        case ZielArt::Auslastung:
        case ZielArt::MaxAuslastung:
        // Percent targets are divided by 100 before the test, so 100 passes and 100.5 fails.
        case ZielArt::P0: return 0 <= *v / 100 && *v / 100 <= 1;
        case ZielArt::TrunkLoad:
        case ZielArt::ASA: return *v >= 0;
    }
    return std::nullopt;
}

Personalbedarf SuchePersonalbedarf(std::optional<ZielArt> art, double v, const Grundparameter& gp,
                                   const ZahlFormat& f) {
    Personalbedarf r;
    // An unset art also compares unequal to LostCalls, so the comparison is possible then as well.
    r.vergleichMoeglich = art != ZielArt::LostCalls;
    r.Talkanteil = TalkanteilVon(gp);
    Zielgrenzen& g = r.grenzen;
    if (art) switch (*art) {
            case ZielArt::ServiceLevel: g.SLMin = v / 100; break;
            case ZielArt::LostCalls: g.LCMax = v / 100; break;
            case ZielArt::Auslastung: g.OCCMin = v / 100; break;
            case ZielArt::TrunkLoad: g.TKLDMax = v; break;
            case ZielArt::ASA: g.ASAMax = v; break;
            case ZielArt::P0: g.P0Max = v / 100; break;
            case ZielArt::MaxAuslastung: break;  // a combined target only (SucheMehrereZiele)
        }

    LostVorrat lost(gp);
    double tkld1 = 0;
    std::int32_t N = 0;
    for (;; ++N) {
        const double L = lost(N);
        const double P0 = lost.pw(N);  // P(A, N) at the load A that L leaves
        const double sofort = SofortAnteil(L, P0, gp);
        const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
        const std::int32_t b = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
        double asa1 = ASA(P0, A, N, b);
        // A zero ASA is replaced by a value above the bound, so the ASA test cannot stop the
        // search at that count.
        if (asa1 <= 0) asa1 = g.ASAMax + 1;  // an ASA of zero never meets an ASA target
        double occ1;
        if (N != 0) {
            // The occupancy test looks at N + 1, so the search stops once one more TSR would bring
            // the occupancy down to the minimum or below.
            occ1 = OCC(BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, lost(N + 1)), N + 1);
            tkld1 = TrunkLoad(P0, Q2(A, N), A, r.Talkanteil, L - sofort, gp);
        } else {
            // With zero TSRs, occupancy and trunk load are set above their bounds so that neither
            // one ends the search.
            occ1 = g.OCCMin + 1;
            tkld1 = g.TKLDMax + 1;
        }
        const double slv = SLMitLost(A, P0, N, gp.SLO, b, L);
        // The search continues only while every bound is still missed and P0 is at least 1 %. The
        // first count that meets any bound, or that has P0 below 1 %, ends it.
        const bool weiter = L > g.LCMax && slv < g.SLMin && occ1 > g.OCCMin && tkld1 > g.TKLDMax &&
                            asa1 > g.ASAMax && P0 > g.P0Max && P0 >= 0.01;
        if (!weiter) break;
    }
    r.TSR = N;
    // Both values come from the cache of LostVorrat.
    r.werte = CalcPerfMetricsAus(N, lost(N), lost.pw(N), gp);
    const LeistungsWerte& w = r.werte;

    r.TSRText = GanzText(N);
    r.texte = KennzahlAnzeige(w, N, OhneTSR::NichtDefiniert, f);

    // Target check: a missed target is answered with the value reached.
    if (art) {
        double erreicht = 0;
        bool verfehlt = false;
        switch (*art) {
            case ZielArt::ServiceLevel: erreicht = w.SL * 100; verfehlt = erreicht < v; break;
            case ZielArt::LostCalls: erreicht = w.Lost * 100; verfehlt = erreicht > v; break;
            // Occupancy is checked at N itself, while the search tested N + 1.
            case ZielArt::Auslastung: erreicht = OCC(w.A, N) * 100; verfehlt = erreicht < v; break;
            // The trunk load of the count found, as its last search pass computed it.
            case ZielArt::TrunkLoad: erreicht = tkld1; verfehlt = erreicht > v; break;
            case ZielArt::ASA: erreicht = ASA(w.P0, w.A, N, w.b); verfehlt = erreicht > v; break;
            case ZielArt::P0: erreicht = w.P0 * 100; verfehlt = erreicht > v; break;
            case ZielArt::MaxAuslastung: break;
        }
        // The value reached is written back with one decimal, so a service level of 76.43 against
        // a target of 80 is written back as 76.4 in the regional format.
        if (verfehlt) r.writeBack = FestKomma(erreicht, 1, true, f);
    }
    return r;
}

PersonalbedarfErlangC SuchePersonalbedarfErlangC(const Zielgrenzen& g, double Talkanteil, const Grundparameter& gp,
                                                 const ZahlFormat& f) {
    // With no call lost, the load A0 and the time constant b0 are the same for every count, and
    // only P changes from one count to the next.
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    const std::int32_t b0 = ATADynamisch(0, gp.LostSofort, gp.AHT, gp.ATA);
    PFolge p(A0);  // P(A0, 1), P(A0, 2), …
    std::int32_t N = 0;
    for (;; ++N) {
        // The sequence yields P(A0, 1), P(A0, 2), and so on, so it must be advanced exactly once
        // for each N ≥ 1.
        const double P0 = N == 0 ? P(A0, 0) : p.naechstes();
        double asa1 = ASA(P0, A0, N, b0);
        if (asa1 <= 0) asa1 = g.ASAMax + 1;
        const double occ1 = N != 0 ? OCC(A0, N + 1) : g.OCCMin + 1;
        // The trunk load is finite only when N exceeds A0. Otherwise it is set above the bound.
        // There is no abandonment term, because Erlang C loses no calls.
        const double tkld1 = A0 >= N ? g.TKLDMax + 1 : P0 * Q2(A0, N) + A0 * Talkanteil;
        const double slv = SLMitLost(A0, P0, N, gp.SLO, b0, 0);
        const bool weiter = slv < g.SLMin && occ1 > g.OCCMin && tkld1 > g.TKLDMax && asa1 > g.ASAMax &&
                            P0 > g.P0Max && P0 >= 0.01;
        if (!weiter) break;
    }
    PersonalbedarfErlangC r;
    r.TSR = N;
    // The displayed metrics are recomputed by CalcErlangCMetrics for the count found.
    r.werte = CalcErlangCMetrics(N, Talkanteil, gp);
    r.texte = ErlangCAnzeige(N, r.werte, f);
    return r;
}

}  // namespace telidor::calc
