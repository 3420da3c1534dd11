#include "calc/optimum.h"

#include "calc/leistung.h"
#include "calc/lost_vorrat.h"
#include "model/modASA.h"
#include "model/modBusyTSR.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modQ2.h"
#include "model/modSL.h"

namespace telidor::calc {

double Stundenaufkommen(const Grundparameter& gp) {
    return static_cast<double>(static_cast<std::int64_t>(gp.Anzahl) * 60) / gp.Laenge;
}

OptimumErgebnis BerechneOptimum(std::optional<double> deckungsbeitrag, std::optional<double> kostenTSR,
                                const Grundparameter& gp, const ZahlFormat& f) {
    OptimumErgebnis r;
    Optimierung& o = r.stand;
    const Geld grenze = Geld::Einheiten(999999);
    const auto db = deckungsbeitrag ? ZuGeld(*deckungsbeitrag) : std::nullopt;
    const auto kosten = kostenTSR ? ZuGeld(*kostenTSR) : std::nullopt;
    // A value beyond the money range cannot be held; it is refused like a
    // value that is too high (a cost far below zero like a negative one).
    if (!db || *db > grenze) {
        r.meldung = Meldung{"Überlauf", kDeckungsbeitragZuHoch, "txtDeckungsbeitrag"};
        return r;
    }
    if (!kosten) {
        const bool negativ = kostenTSR && *kostenTSR < 0;
        r.meldung = Meldung{"Überlauf", negativ ? kKostenNegativ : kKostenZuHoch, "txtKostenTSR"};
        return r;
    }
    if (*kosten > grenze) {
        r.meldung = Meldung{"Überlauf", kKostenZuHoch, "txtKostenTSR"};
        return r;
    }
    if (*kosten < Geld{}) {
        r.meldung = Meldung{"Überlauf", kKostenNegativ, "txtKostenTSR"};
        return r;
    }
    o.Deckungsbeitrag = *db;
    o.KostenTSR = *kosten;
    o.Talkanteil = static_cast<double>(gp.Talktime) / gp.AHT;

    const double H = Stundenaufkommen(gp);
    const double dbWert = o.Deckungsbeitrag.alsDouble();
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    LostVorrat lost(gp);
    PFolge pErlang(A0);  // P(A0, 1), P(A0, 2), …

    o.TSR = 0;
    o.Lost = 1;
    o.OppCost = ZuGeldImBereich(H * dbWert);
    o.LostSofortAnteil = 0;
    for (;;) {
        o.LostPrevious = o.Lost;
        ++o.TSR;
        o.Lost = lost(o.TSR);
        const double pw = lost.pw(o.TSR);  // P(BusyTSR(…, Lost), TSR)
        const double s = gp.RetryProb != 1 ? LostSofortDynamischAusPw(o.Lost, pw, gp.LostSofort, gp)
                                           : pw * gp.LostSofort;
        o.OppCostPreviousPrevious = o.OppCostPrevious;
        o.OppCostPrevious = o.OppCost;
        o.OppCost = ZuGeldImBereich(H * dbWert * o.Lost);
        const bool ersparnisReicht = o.OppCostPrevious - o.OppCost > o.KostenTSR;
        const bool unterGrenze = (o.TSR == 1 ? P(A0, 0) : pErlang.naechstes()) >= 0.01;
        if (!(ersparnisReicht && unterGrenze)) break;
        o.LostSofortAnteil = s;
    }
    --o.TSR;
    o.TSROpt = o.TSR;
    o.LostOpt = o.LostPrevious;

    // Metrics of the optimum, with its own lost fraction.
    const std::int32_t N = o.TSROpt;
    const double L = o.LostPrevious;
    const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
    const double Pw = P(A, N);
    const std::int32_t T = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
    OptimumTexte& t = r.texte;
    t.TSR = GanzText(N);
    // For N ≥ 1, L is the record's lost fraction of N TSRs; for N = 0 the
    // service level is 0 whatever the fraction.
    r.A = A;
    r.P0 = Pw;
    r.b = T;
    r.SL = SLMitLost(A, Pw, N, gp.SLO, T, L);
    t.SL = ProzentText(r.SL, f);
    t.LC = ProzentText(o.LostOpt, f);
    if (N <= 0) {
        t.OCC = kNichtDef;
        t.TKLD = kUnendlich;
        t.ASA = kUnendlich;
    } else {
        r.OCC = OCC(A, N);
        t.OCC = ProzentText(*r.OCC, f);
        if (0.999 * N >= A) {
            r.ASA = ASA(Pw, A, N, T);
            t.ASA = AsaText(*r.ASA, f);
            const double x = L - o.LostSofortAnteil;
            r.TKLD = TrunkLoad(Pw, Q2(A, N), A, o.Talkanteil, x, gp);
            t.TKLD = ZahlText(*r.TKLD, f);
        } else {
            t.TKLD = kZuHoch;
            t.ASA = kZuHoch;
        }
    }
    t.P0 = ProzentText(Pw, f);
    return r;
}

Grenzwerte BerechneGrenzwerte(const Optimierung& o, const Grundparameter& gp, const std::string& waehrung,
                              const ZahlFormat& f) {
    Grenzwerte g;
    g.Frame1 = "Durchschnittl. erwirtschafteter Deckungsbeitrag in " + waehrung + " /h";
    g.lblTSRWirt = "...des " + GanzText(o.TSR) + ". TSR* (wirtschaftlich):";
    g.lblTSRUnwirt = "...eines " + GanzText(static_cast<std::int64_t>(o.TSR) + 1) + ". TSR* (nicht wirtschaftlich):";
    if (o.TSR > 0) {
        g.letzterTSR = (o.OppCostPreviousPrevious - o.OppCostPrevious) - o.KostenTSR;
        g.lblDBLetzterTSR = Geld2Text(*g.letzterTSR, f);
    } else {
        g.lblDBLetzterTSR = kNichtDef;
    }
    g.naechsterTSR = (o.OppCostPrevious - o.OppCost) - o.KostenTSR;
    g.lblDBnaechsterTSR = Geld2Text(g.naechsterTSR < Geld{} ? g.naechsterTSR : Geld{}, f);
    const double L = LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, o.TSROpt, gp.ATA, gp.LostSofort, gp);
    g.gesamt = ZuGeldImBereich(Stundenaufkommen(gp) * o.Deckungsbeitrag.alsDouble() * (1 - L)) -
               Mal(o.KostenTSR, o.TSROpt);
    g.breit = g.gesamt > Geld{99999900};
    g.lblCCErgebnis = Geld2Text(o.TSROpt != 0 ? g.gesamt : Geld{}, f);
    return g;
}

}  // namespace telidor::calc
