/*
 * Computes the cost/benefit graph's values. It builds the TSR axis from CalcTSRMax, the calls per
 * hour, and a money axis sized by the opportunity cost at lost fraction 1 and the staff cost. A
 * single LostDynamischMehrere call then gives the lost fractions of every grid count and of the
 * optimum. The four values at each count are converted to axis units by the multiplier M.
 * KostenWerte::operator[] picks a value by curve, and the two tables give each curve its key and
 * caption in enum order.
 */
#include "graph/kostenkurven.h"

#include "calc/optimum.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"

namespace telidor::graph {

using calc::Geld;

const char* KurvenSchluessel(KostenKurve k) {
    // Indexed by the enum value, so the order must follow OppCost, KostenTSR, KostenGesamt,
    // CCErgebnis.
    static const char* const s[] = {"OppCost", "KostenTSR", "KostenGesamt", "CCErgebnis"};
    return s[static_cast<std::size_t>(k)];
}

const char* KurvenBeschriftung(KostenKurve k) {
    static const char* const s[] = {"Entgangene Deckungsbeiträge (Opportunitätskosten)", "Personalkosten",
                                    "Gesamte kalkulatorische Kosten", "Gesamter realisierter Deckungsbeitrag"};
    return s[static_cast<std::size_t>(k)];
}

const Geld& KostenWerte::operator[](KostenKurve k) const {
    switch (k) {
        case KostenKurve::OppCost: return OppCost;
        case KostenKurve::KostenTSR: return KostenTSR;
        case KostenKurve::KostenGesamt: return KostenGesamt;
        // CCErgebnis, and any value outside the four named ones, ends at the return below.
        case KostenKurve::CCErgebnis: break;
    }
    return CCErgebnis;
}

KostenKurven KostenKurvenBerechnen(const Grundparameter& gp, const KostenEingaben& e) {
    KostenKurven k;
    k.eingaben = e;
    k.achse = TSRAchseFuer(CalcTSRMax(gp));
    k.H = calc::Stundenaufkommen(gp);
    k.geld = GeldAchseFuer(calc::OppCostBei(k.H, e.Deckungsbeitrag, 1), e.KostenTSR, k.achse.TSRMax);
    const std::int32_t M = k.geld.MultiplikatorY;

    // The lost fractions of the grid counts and of the optimum: independent
    // bisections, run side by side.
    const std::int32_t schritte = k.achse.TSRMax / k.achse.StepLenX;
    std::vector<std::int32_t> ns;
    for (std::int32_t j = 0; j <= schritte; ++j) ns.push_back(j * k.achse.StepLenX);
    // The optimum goes last so a single call also yields its fraction; it is taken off again
    // below.
    ns.push_back(e.TSROpt);
    std::vector<double> lost(ns.size());
    LostDynamischMehrere(gp.AHT, gp.Anzahl, gp.Laenge, ns.data(), ns.size(), gp.ATA, gp.LostSofort, gp,
                         lost.data());
    // After the pops, Lost and ns hold only the grid counts, so index n ÷ StepLenX fits.
    k.LostOpt = lost.back();
    lost.pop_back();
    ns.pop_back();

    // The sums and differences of amounts held at the ends of the money range
    // (a margin far below zero) stay there instead of wrapping around.
    auto Werte = [&](std::int32_t n, double L, Geld& oppCost, Geld& kumuliert, Geld& gesamt) {
        oppCost = calc::OppCostBei(k.H, e.Deckungsbeitrag, L);
        // Staff cost for n TSRs.
        kumuliert = calc::Mal(e.KostenTSR, n);
        gesamt = calc::SummeImBereich(oppCost, kumuliert);
        return calc::RealisierterDeckungsbeitrag(k.H, e.Deckungsbeitrag, e.KostenTSR, n, L);
    };
    k.werte.reserve(ns.size());
    for (std::size_t j = 0; j < ns.size(); ++j) {
        Geld opp, kum, ges;
        const Geld realisiert = Werte(ns[j], lost[j], opp, kum, ges);
        // In KostenWerte's field order, each value in axis units.
        k.werte.push_back({InAchseneinheiten(opp, M), InAchseneinheiten(kum, M), InAchseneinheiten(ges, M),
                           InAchseneinheiten(realisiert, M)});
    }
    k.Lost = std::move(lost);

    // At the optimum the money-per-hour fields keep their amounts; only Total and Realised are
    // converted, as heights for the marker and the dots.
    const Geld realisiert = Werte(e.TSROpt, k.LostOpt, k.OppCost, k.KumuliertKostenTSR, k.KostenGesamt);
    k.Total = InAchseneinheiten(k.KostenGesamt, M);
    k.Realised = InAchseneinheiten(realisiert, M);
    return k;
}

}  // namespace telidor::graph
