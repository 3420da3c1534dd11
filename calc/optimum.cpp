/*
 * Finds the cost/benefit optimum by stepping the TSR count upward for as long as one more TSR
 * saves more lost margin than it costs. BerechneOptimum checks the money inputs with
 * PruefeGeldEingaben and then runs the search with a LostVorrat and the Erlang C sequence PFolge.
 * It leaves the search state in Optimierung together with the metrics of the count reached.
 * BerechneGrenzwerte reads that state afterwards, so it needs the Optimierung of a finished
 * search.
 */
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
    // The product is computed in 64 bits before the division, so 1200 calls in 30 minutes give
    // 2400 per hour.
    return static_cast<double>(static_cast<std::int64_t>(gp.Anzahl) * 60) / gp.Laenge;
}

Geld OppCostBei(double H, Geld deckungsbeitrag, double L) {
    // The product is formed in double, then rounded to the nearest ten-thousandth and held within
    // the money range.
    return ZuGeldImBereich(H * deckungsbeitrag.alsDouble() * L);
}

Geld RealisierterDeckungsbeitrag(double H, Geld deckungsbeitrag, Geld kostenTSR, std::int32_t N, double L) {
    // Both terms are exact money, and the difference is held at the range ends if it passes them.
    return DifferenzImBereich(ZuGeldImBereich(H * deckungsbeitrag.alsDouble() * (1 - L)), Mal(kostenTSR, N));
}

std::optional<Ablehnung> PruefeGeldEingaben(std::optional<double> deckungsbeitrag, std::optional<double> kostenTSR,
                                          Geld& dbGeld, Geld& kostenGeld) {
    // The bound is 999999 whole units, which is 9999990000 ten-thousandths.
    const Geld grenze = Geld::Einheiten(999999);
    const auto db = deckungsbeitrag ? ZuGeld(*deckungsbeitrag) : std::nullopt;
    const auto kosten = kostenTSR ? ZuGeld(*kostenTSR) : std::nullopt;
    // A value beyond the money range cannot be held; it is refused like a
    // value that is too high (a cost far below zero like a negative one).
    if (!db || *db > grenze) return Ablehnung{"Überlauf", kDeckungsbeitragZuHoch, Eingabe::Deckungsbeitrag};
    if (!kosten) {
        // A cost that is missing or outside the range is refused as negative only when a number
        // below zero was read. A box with no number is refused as too high.
        const bool negativ = kostenTSR && *kostenTSR < 0;
        return Ablehnung{"Überlauf", negativ ? kKostenNegativ : kKostenZuHoch, Eingabe::KostenTSR};
    }
    if (*kosten > grenze) return Ablehnung{"Überlauf", kKostenZuHoch, Eingabe::KostenTSR};
    // Geld{} is zero, so a cost of exactly zero passes.
    if (*kosten < Geld{}) return Ablehnung{"Überlauf", kKostenNegativ, Eingabe::KostenTSR};
    // The outputs are written only after both inputs have passed.
    dbGeld = *db;
    kostenGeld = *kosten;
    return std::nullopt;
}

OptimumErgebnis BerechneOptimum(std::optional<double> deckungsbeitrag, std::optional<double> kostenTSR,
                                const Grundparameter& gp, const ZahlFormat& f) {
    OptimumErgebnis r;
    Optimierung& o = r.stand;
    r.meldung = PruefeGeldEingaben(deckungsbeitrag, kostenTSR, o.Deckungsbeitrag, o.KostenTSR);
    if (r.meldung) return r;
    o.Talkanteil = TalkanteilVon(gp);

    const double H = Stundenaufkommen(gp);
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    LostVorrat lost(gp);
    PFolge pErlang(A0);  // P(A0, 1), P(A0, 2), …

    // The start state is zero TSRs, which lose every call, so OppCost is the whole hourly margin.
    o.TSR = 0;
    o.Lost = 1;
    o.OppCost = OppCostBei(H, o.Deckungsbeitrag, 1);
    o.LostSofortAnteil = 0;
    for (;;) {
        o.LostPrevious = o.Lost;
        ++o.TSR;
        o.Lost = lost(o.TSR);
        const double pw = lost.pw(o.TSR);  // P(BusyTSR(…, Lost), TSR)
        const double s = SofortAnteil(o.Lost, pw, gp);
        o.OppCostPreviousPrevious = o.OppCostPrevious;
        o.OppCostPrevious = o.OppCost;
        o.OppCost = OppCostBei(H, o.Deckungsbeitrag, o.Lost);
        // The saving is the drop in lost margin from the previous count to this one. With H ×
        // margin = 1000 and Lost 0.9, the first TSR saves 100, which beats a cost of 20.
        const bool ersparnisReicht = o.OppCostPrevious - o.OppCost > o.KostenTSR;
        // At count k the sequence yields P(A0, k − 1), so the 1 % bound is tested on the previous
        // count at the unreduced load.
        const bool unterGrenze = (o.TSR == 1 ? P(A0, 0) : pErlang.naechstes()) >= 0.01;
        // The loop stops at the first count that fails either test. That count is rejected, but
        // its Lost and OppCost stay in the state.
        if (!(ersparnisReicht && unterGrenze)) break;
        // The share is updated only after a count is accepted, so it belongs to the last accepted
        // count.
        o.LostSofortAnteil = s;
    }
    // Stepping back leaves the rejected count's OppCost in place for the "next TSR" value of
    // BerechneGrenzwerte.
    --o.TSR;
    o.TSROpt = o.TSR;
    o.LostOpt = o.LostPrevious;

    // Metrics of the optimum, with its own lost fraction: for N ≥ 1 the
    // record's lost fraction of N TSRs and the immediate share of the count
    // accepted last, N itself.
    const std::int32_t N = o.TSROpt;
    LeistungsWerte& w = r.werte;
    if (N >= 1) {
        // LostVorrat has already cached both values for N, so no bisection runs again.
        w = CalcPerfMetricsAus(N, lost(N), lost.pw(N), gp);
        r.OCC = w.OCC;
    } else {
        // Every call lost: the service level is 0 whatever the fraction.
        const double L = o.LostPrevious;
        w.Lost = L;
        w.A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, L);
        w.P0 = P(w.A, N);
        w.b = ATADynamisch(L, gp.LostSofort, gp.AHT, gp.ATA);
        w.SL = SLMitLost(w.A, w.P0, N, gp.SLO, w.b, L);
        w.OCC = OCC(w.A, N);
        // Marking the count overloaded keeps KennzahlAnzeige away from Q, TKLD and ASA, which stay
        // empty here.
        w.overloaded = true;
    }
    // Assigning through the base reference fills the six metric texts and leaves TSR, which is set
    // next.
    static_cast<KennzahlTexte&>(r.texte) = KennzahlAnzeige(w, N, OhneTSR::NichtDefiniert, f);
    r.texte.TSR = GanzText(N);
    return r;
}

std::string DeckungsbeitragCaption(const std::string& waehrung) {
    return "Durchschnittl. Deckungsbeitrag pro geführtem Gespräch (" + waehrung + "):";
}

std::string KostenTSRCaption(const std::string& waehrung) { return "Kosten eines TSR pro Stunde (" + waehrung + "):"; }

Grenzwerte BerechneGrenzwerte(const Optimierung& o, const Grundparameter& gp, const std::string& waehrung,
                              const ZahlFormat& f) {
    Grenzwerte g;
    g.Frame1 = "Durchschnittl. erwirtschafteter Deckungsbeitrag in " + waehrung + " /h";
    g.lblTSRWirt = "...des " + GanzText(o.TSR) + ". TSR* (wirtschaftlich):";
    g.lblTSRUnwirt = "...eines " + GanzText(static_cast<std::int64_t>(o.TSR) + 1) + ". TSR* (nicht wirtschaftlich):";
    if (o.TSR > 0) {
        // The last TSR's value is its own saving, OppCostPreviousPrevious minus OppCostPrevious,
        // less its hourly cost.
        g.letzterTSR = (o.OppCostPreviousPrevious - o.OppCostPrevious) - o.KostenTSR;
        g.lblDBLetzterTSR = Geld2Text(*g.letzterTSR, f);
    } else {
        g.lblDBLetzterTSR = kNichtDef;
    }
    g.naechsterTSR = (o.OppCostPrevious - o.OppCost) - o.KostenTSR;
    // Only a negative marginal value is shown. Zero or above is displayed as zero.
    g.lblDBnaechsterTSR = Geld2Text(g.naechsterTSR < Geld{} ? g.naechsterTSR : Geld{}, f);
    // The lost fraction of TSROpt is computed here with its own LostDynamisch call rather than
    // read from the search state.
    const double L = LostDynamisch(gp.AHT, gp.Anzahl, gp.Laenge, o.TSROpt, gp.ATA, gp.LostSofort, gp);
    g.gesamt = RealisierterDeckungsbeitrag(Stundenaufkommen(gp), o.Deckungsbeitrag, o.KostenTSR, o.TSROpt, L);
    // 99999900 ten-thousandths is 9999.99 units, and a larger total needs the wider box.
    g.breit = g.gesamt > Geld{99999900};
    // Zero TSRs show zero whatever the computed total is.
    g.lblCCErgebnis = Geld2Text(o.TSROpt != 0 ? g.gesamt : Geld{}, f);
    return g;
}

}  // namespace telidor::calc
