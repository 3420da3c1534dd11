#include "graph/leistungskurven.h"

#include "model/modBusyTSR.h"
#include "model/modCalcTSRMax.h"
#include "model/modLostDynamisch.h"
#include "model/modOCC.h"
#include "model/modP.h"
#include "model/modSL.h"

namespace telidor::graph {

namespace {

// The model at N TSRs from its lost fraction and the probability of waiting
// at the load that remains, P(BusyTSR(…, Lost), N). The service level carries
// the factor of the callers not lost, which is that same lost fraction.
ModellPunkt Modell(std::int32_t N, double Lost, double Pw, const Grundparameter& gp) {
    const double A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, Lost);
    ModellPunkt m;
    m.P0 = Pw;
    m.OCC = OCC(A, N);
    m.SL = SLMitLost(A, Pw, N, gp.SLO, ATADynamisch(Lost, gp.LostSofort, gp.AHT, gp.ATA), Lost);
    m.LC = Lost;
    return m;
}

ErlangCPunkt ErlangC(double A0, std::int32_t N, double Pw, const Grundparameter& gp) {
    ErlangCPunkt e;
    e.P0 = Pw;
    e.OCC = OCC(A0, N);
    // Without losses the queue's time constant is the handling time.
    e.SL = SLMitLost(A0, Pw, N, gp.SLO, ATADynamisch(0, gp.LostSofort, gp.AHT, gp.ATA), 0);
    return e;
}

}  // namespace

LeistungsKurven LeistungsKurvenBerechnen(const Grundparameter& gp, std::int32_t TSRPunkt) {
    LeistungsKurven k;
    k.achse = TSRAchseFuer(CalcTSRMax(gp));
    k.A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    k.TSRPunkt = TSRPunkt;

    // Erlang C at every count: the series of P(A0, N + 1) extends that of N.
    k.erlang.resize(static_cast<std::size_t>(k.achse.TSRMax));
    PFolge p(k.A0);
    for (std::int32_t N = 1; N <= k.achse.TSRMax; ++N)
        k.erlang[static_cast<std::size_t>(N - 1)] = ErlangC(k.A0, N, p.naechstes(), gp);

    // The model at the grid counts: their bisections are independent and run
    // side by side.
    const std::int32_t schritte = k.achse.TSRMax / k.achse.StepLenX;
    std::vector<std::int32_t> ns;
    for (std::int32_t j = 1; j <= schritte; ++j) ns.push_back(j * k.achse.StepLenX);
    std::vector<double> lost(ns.size()), pw(ns.size());
    LostDynamischMehrere(gp.AHT, gp.Anzahl, gp.Laenge, ns.data(), ns.size(), gp.ATA, gp.LostSofort, gp, lost.data(),
                         pw.data());
    k.modell.reserve(ns.size() + 1);
    k.modell.push_back(ModellPunkt{1, 1, 0, 1});
    for (std::size_t j = 0; j < ns.size(); ++j) k.modell.push_back(Modell(ns[j], lost[j], pw[j], gp));

    // The marked count.
    if (TSRPunkt > k.A0) k.punktErlang = ErlangC(k.A0, TSRPunkt, P(k.A0, TSRPunkt), gp);
    double pwPunkt = 0;
    LostDynamischMehrere(gp.AHT, gp.Anzahl, gp.Laenge, &TSRPunkt, 1, gp.ATA, gp.LostSofort, gp, &k.LostPunkt,
                         &pwPunkt);
    if (TSRPunkt >= 0) k.punktModell = Modell(TSRPunkt, k.LostPunkt, pwPunkt, gp);
    return k;
}

bool GleicheGrundparameter(const Grundparameter& a, const Grundparameter& b) {
    return a.Anzahl == b.Anzahl && a.Laenge == b.Laenge && a.Talktime == b.Talktime && a.Wrapup == b.Wrapup &&
           a.SLO == b.SLO && a.ATA == b.ATA && a.AHT == b.AHT && a.RetryProb == b.RetryProb &&
           a.LostSofort == b.LostSofort;
}

}  // namespace telidor::graph
