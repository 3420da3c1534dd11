/*
 * Computes plain Erlang C metrics for N TSRs from the full offered load with no lost fraction. It
 * turns them into window texts and builds the list over 1 … TSRMax. CalcErlangCMetrics computes P
 * itself, while CalcErlangCMetricsAus takes it from the caller. When N does not exceed the load,
 * trunk load and ASA stay at 0, and the text functions write their infinity or undefined markers.
 */
#include "calc/erlang_c.h"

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

ErlangCWerte CalcErlangCMetrics(std::int32_t N, double Talkanteil, const Grundparameter& gp) {
    return CalcErlangCMetricsAus(N, P(BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0), N), Talkanteil, gp);
}

ErlangCWerte CalcErlangCMetricsAus(std::int32_t N, double Pw, double Talkanteil, const Grundparameter& gp) {
    ErlangCWerte w;
    w.A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    w.P0 = Pw;
    w.b0 = ATADynamisch(0, gp.LostSofort, gp.AHT, gp.ATA);
    // The lost fraction is 0, so the service level uses the full load.
    w.SL = SLMitLost(w.A0, w.P0, N, gp.SLO, w.b0, 0);
    w.OCC = OCC(w.A0, N);
    // Strictly greater: with A0 = 10, N = 10 is unstable.
    w.stable = N > w.A0;
    if (w.stable) {
        w.TKLD = w.P0 * Q2(w.A0, N) + w.A0 * Talkanteil;
        w.ASA = ASA(w.P0, w.A0, N, w.b0);
    }
    return w;
}

ErlangCTexte ErlangCAnzeige(std::int32_t N, const ErlangCWerte& w, const ZahlFormat& f) {
    ErlangCTexte t;
    t.TSR = GanzText(N);
    t.SL = ProzentText(w.SL, f);
    t.OCC = ProzentText(w.OCC, f);
    if (w.stable) {
        t.TKLD = ZahlText(w.TKLD, f);
        t.ASA = AsaText(w.ASA, f);
        // Stable Erlang C loses no call, so the lost column reads 0 %.
        t.LC = ProzentText(0, f);
    } else {
        t.TKLD = kUnendlich;
        t.ASA = kUnendlich;
        t.LC = kNichtDef;
    }
    t.P0 = ProzentText(w.P0, f);
    return t;
}

ErlangCTexte ErlangCErgebnisse(std::int32_t N, const Grundparameter& gp, const ZahlFormat& f) {
    return ErlangCAnzeige(N, CalcErlangCMetrics(N, TalkanteilVon(gp), gp), f);
}

ErlangCListe BerechneErlangCListe(const Grundparameter& gp, const ZahlFormat& f) {
    ErlangCListe r;
    r.Talkanteil = TalkanteilVon(gp);
    r.TSR = 1;
    r.kopf = ListenKopf();
    r.TSRMax = CalcTSRMax(gp);
    // Both texts are the same in every row, so they are formatted once.
    const std::string null = Rechtsbuendig(ProzentText(0, f), 8);
    const std::string voll = Rechtsbuendig(ProzentText(1, f), 8);
    // The test is at the end, so at least one row is written even when TSRMax is below 1.
    for (std::int32_t N = 1;; ++N) {
        const ErlangCWerte w = CalcErlangCMetrics(N, r.Talkanteil, gp);
        r.werte.push_back(w);
        r.zeilen += Rechtsbuendig(GanzText(N), 4);
        if (w.stable) {
            r.zeilen += Rechtsbuendig(ProzentText(w.SL, f), 8);
            r.zeilen += null;
            r.zeilen += Rechtsbuendig(ProzentText(w.OCC, f), 8);
            r.zeilen += Rechtsbuendig(ListenZahl(w.ASA, f) + "s", 8);
            r.zeilen += Rechtsbuendig(ListenZahl(w.TKLD, f), 8);
            r.zeilen += Rechtsbuendig(ProzentText(w.P0, f), 8);
        } else {
            // Unstable row, by column: SL 0 %, LC undefined, OCC 100 %, ASA and Trunk Load
            // unbounded, P(0) 100 %, whatever w holds.
            r.zeilen += null + Rechtsbuendig(kUndef, 8) + voll + Rechtsbuendig(kUnendl, 8) +
                        Rechtsbuendig(kUnendl, 8) + voll;
        }
        r.zeilen += "\r\n";
        r.P0 = w.P0;
        r.TSR = N + 1;
        if (!(N + 1 <= r.TSRMax)) break;
    }
    return r;
}

}  // namespace telidor::calc
