/*
 * Computes the metrics of one TSR count under the abandonment model and turns them into panel
 * texts. CalcPerfMetrics gets the lost fraction and the probability of waiting from
 * LostDynamischMehrere and passes them to CalcPerfMetricsAus. Callers that already hold those two
 * values, such as users of LostVorrat, call CalcPerfMetricsAus directly. KennzahlAnzeige chooses
 * each text according to the panel kind. BerechneLeistung checks the count box before running both
 * steps.
 */
#include "calc/leistung.h"

#include <cmath>

#include "model/modASA.h"
#include "model/modATAAbandon.h"
#include "model/modBusyTSR.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modQ2.h"
#include "model/modSL.h"

namespace telidor::calc {

double TrunkLoad(double P0, double Q, double A, double Talkanteil, double x, const Grundparameter& gp) {
    // The third term counts callers who are still on the line before they abandon. It takes the
    // abandoning share x of the arrivals per second, Anzahl ÷ (Laenge × 60), and multiplies it by
    // ATAAbandon(gp.ATA, x).
    return P0 * Q + A * Talkanteil + x * gp.Anzahl * ATAAbandon(gp.ATA, x) / (gp.Laenge * 60);
}

// The cast makes the division real, so Talktime 180 with AHT 240 gives 0.75.
double TalkanteilVon(const Grundparameter& gp) { return static_cast<double>(gp.Talktime) / gp.AHT; }

double SofortAnteil(double Lost, double Pw, const Grundparameter& gp) {
    // LostSofortDynamisch runs the same bisection as Lost and evaluates P at
    // the same load; both results are reused.
    if (gp.RetryProb != 1) return LostSofortDynamischAusPw(Lost, Pw, gp.LostSofort, gp);
    return Pw * gp.LostSofort;
}

LeistungsWerte CalcPerfMetricsAus(std::int32_t N, double Lost, double Pw, const Grundparameter& gp) {
    LeistungsWerte w;
    w.Lost = Lost;
    w.LostSofortAnteil = SofortAnteil(Lost, Pw, gp);
    // A is the load left once the lost calls are removed, and every later metric uses it instead
    // of the offered load.
    w.A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, Lost);
    w.P0 = Pw;
    w.b = ATADynamisch(Lost, gp.LostSofort, gp.AHT, gp.ATA);
    // The service level's own lost fraction is the record's for N: Lost.
    w.SL = SLMitLost(w.A, w.P0, N, gp.SLO, w.b, Lost);
    w.OCC = OCC(w.A, N);
    // A load within 0.1 % of N already counts as overloaded: with N = 10, 9.99 < 9.995. In that
    // case Q, TKLD and ASA stay nullopt, and KennzahlAnzeige checks overloaded before it
    // dereferences them.
    w.overloaded = 0.999 * N < w.A;
    if (!w.overloaded) {
        w.Q = Q2(w.A, N);
        // The share lost after waiting is the whole lost fraction minus the callers who hang up at
        // once.
        const double x = Lost - w.LostSofortAnteil;
        w.TKLD = TrunkLoad(w.P0, *w.Q, w.A, TalkanteilVon(gp), x, gp);
        w.ASA = ASA(w.P0, w.A, N, w.b);
    }
    return w;
}

LeistungsWerte CalcPerfMetrics(std::int32_t N, const Grundparameter& gp) {
    double lost = 0, pw = 0;
    LostDynamischMehrere(gp.AHT, gp.Anzahl, gp.Laenge, &N, 1, gp.ATA, gp.LostSofort, gp, &lost, &pw);
    return CalcPerfMetricsAus(N, lost, pw, gp);
}

KennzahlTexte KennzahlAnzeige(const LeistungsWerte& w, std::int32_t N, OhneTSR ohne, const ZahlFormat& f) {
    KennzahlTexte t;
    t.SL = ProzentText(w.SL, f);
    t.LC = ProzentText(w.Lost, f);
    // The performance window skips this branch for zero TSRs. With any positive load, 0.999 × 0 <
    // A marks the count as overloaded, which gives "zu hoch" and "unendlich".
    if (N == 0 && ohne == OhneTSR::NichtDefiniert) {
        t.OCC = kNichtDef;
        t.TKLD = kUnendlich;
        t.ASA = kUnendlich;
    } else {
        t.OCC = ProzentText(w.OCC, f);
        if (w.overloaded) {
            t.TKLD = kZuHoch;
            // With zero TSRs the waiting time has no finite value, so ASA shows "unendlich" while
            // the trunk load shows "zu hoch".
            t.ASA = N != 0 ? kZuHoch : kUnendlich;
        } else {
            t.TKLD = ZahlText(*w.TKLD, f);
            t.ASA = AsaText(*w.ASA, f);
        }
    }
    t.P0 = ProzentText(w.P0, f);
    return t;
}

LeistungsTexte LeistungsAnzeige(const LeistungsWerte& w, std::int32_t N, const ZahlFormat& f) {
    return KennzahlAnzeige(w, N, OhneTSR::WieLeistungsfenster, f);
}

LeistungsBefehl BerechneLeistung(std::optional<double> zahl, const Grundparameter& gp, const ZahlFormat& f) {
    LeistungsBefehl r;
    if (!zahl) {
        r.art = LeistungsBefehl::Art::Liste;
        return r;
    }
    const double wert = *zahl;
    const double gerundet = std::nearbyint(wert);  // halves to the even neighbour
    // The negated test also rejects a NaN, because every comparison with NaN is false.
    if (!(gerundet >= INT32_MIN && gerundet <= INT32_MAX)) {
        // A count beyond 32 bits (only with an exponent, such as 9e9) can hold
        // no staff: far too many, or negative.
        r.art = LeistungsBefehl::Art::Abgelehnt;
        r.meldung = Ablehnung{"Überlauf", wert > 0 ? kTsrZuHoch : kTsrNegativ, Eingabe::AnzahlTSR};
        return r;
    }
    const auto N = static_cast<std::int32_t>(gerundet);
    r.TSR = N;
    // The count is written back only when rounding changed it, so 12.4 is written back as the text
    // of 12.
    if (gerundet != wert) r.rewrittenTSR = GanzText(N);
    // The ratio test runs on the rounded count. With AHT 100, counts up to 3500 pass.
    if (static_cast<double>(N) / gp.AHT > 35) {
        r.art = LeistungsBefehl::Art::Abgelehnt;
        r.meldung = Ablehnung{"Überlauf", kTsrZuHoch, Eingabe::AnzahlTSR};
        return r;
    }
    if (N < 0) {
        r.art = LeistungsBefehl::Art::Abgelehnt;
        r.meldung = Ablehnung{"Überlauf", kTsrNegativ, Eingabe::AnzahlTSR};
        return r;
    }
    r.art = LeistungsBefehl::Art::Einzeln;
    r.Talkanteil = TalkanteilVon(gp);
    r.werte = CalcPerfMetrics(N, gp);
    r.texte = LeistungsAnzeige(r.werte, N, f);
    return r;
}

std::int32_t TSRPunktAus(std::optional<double> zahl) {
    // -1 tells the graph to draw no mark.
    if (!zahl) return -1;
    const double gerundet = std::nearbyint(*zahl);  // halves to the even neighbour
    if (!(gerundet >= INT32_MIN && gerundet <= INT32_MAX)) return -1;
    return static_cast<std::int32_t>(gerundet);
}

}  // namespace telidor::calc
