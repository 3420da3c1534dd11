#include "skills/besetzung.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace telidor::skills {

namespace {

// The program of one interval as stated, in the agents and their time, over
// the profiles that can take a queue with TSRs to give (the rest get no
// agents): its LP is the bound, and it bounds each profile's agents.
struct Programm {
    std::vector<std::size_t> profil;       // the profile of each y column
    std::vector<int> yspalte;              // per profile its y column, -1 when left out
    std::vector<int> zeile, spalte;        // the matrix as triplets
    std::vector<double> wert;
    std::vector<double> untenS, obenS, ziel, untenZ, obenZ;

    int neueSpalte(double unten, double oben, double kosten) {
        untenS.push_back(unten);
        obenS.push_back(oben);
        ziel.push_back(kosten);
        return static_cast<int>(ziel.size()) - 1;
    }
    void eintrag(int z, int s, double w) {
        zeile.push_back(z);
        spalte.push_back(s);
        wert.push_back(w);
    }
};

Programm BaueProgramm(const std::vector<Profil>& profile, const std::vector<long long>& bedarf, double unendlich) {
    Programm m;
    m.yspalte.assign(profile.size(), -1);
    // Rows: one per skill that needs TSRs (its cover), then one per profile
    // taken (its agents' time).
    std::vector<int> bedarfsZeile(bedarf.size(), -1);
    for (std::size_t s = 0; s < bedarf.size(); ++s)
        if (bedarf[s] > 0) {
            bedarfsZeile[s] = static_cast<int>(m.untenZ.size());
            m.untenZ.push_back(static_cast<double>(bedarf[s]));
            m.obenZ.push_back(unendlich);
        }
    for (std::size_t p = 0; p < profile.size(); ++p) {
        // More agents than the TSRs of all their queues together, rounded up,
        // are never cheaper: that bounds the column.
        long long moeglich = 0;
        for (const int s : profile[p].faehigkeiten) moeglich += bedarf[static_cast<std::size_t>(s)];
        if (moeglich == 0) continue;
        moeglich = (moeglich + kHundertstel - 1) / kHundertstel;
        const int zeit = static_cast<int>(m.untenZ.size());
        m.untenZ.push_back(-unendlich);
        m.obenZ.push_back(0);
        const int y = m.neueSpalte(0, static_cast<double>(moeglich), profile[p].kosten);
        m.yspalte[p] = y;
        m.profil.push_back(p);
        m.eintrag(zeit, y, -static_cast<double>(kHundertstel));  // x counts hundredths
        for (const int s : profile[p].faehigkeiten) {
            const int z = bedarfsZeile[static_cast<std::size_t>(s)];
            if (z < 0) continue;
            const int x = m.neueSpalte(0, unendlich, 0);
            m.eintrag(z, x, 1);
            m.eintrag(zeit, x, 1);
        }
    }
    return m;
}

// The whole agents, from the program in the agents alone: whole agents can
// divide their time so that every queue gets its TSRs exactly when every set
// T of queues gets no more than the agents who can take one of them give
// (Hall's condition for the flow), Σ_{p takes a queue of T} y_p ≥ ⌈TSRs of
// T⌉. Those rows, rounded up, are far tighter than the division's LP: the
// search needs few nodes. One row per set of queues with TSRs to give.
std::optional<std::vector<long long>> Ganzzahlig(const std::vector<Profil>& profile,
                                                 const std::vector<long long>& bedarf, const Programm& m) {
    std::vector<std::size_t> mitBedarf;
    for (std::size_t s = 0; s < bedarf.size(); ++s)
        if (bedarf[s] > 0) mitBedarf.push_back(s);
    const std::size_t k = mitBedarf.size();
    if (k > kHoechstensWarteschlangen) throw std::invalid_argument("zu viele Warteschlangen mit Bedarf in einem Intervall");
    // Per profile taken, the queues with TSRs it can take, as bits.
    std::vector<unsigned> kann(m.profil.size(), 0);
    for (std::size_t j = 0; j < m.profil.size(); ++j)
        for (const int s : profile[m.profil[j]].faehigkeiten)
            for (std::size_t b = 0; b < k; ++b)
                if (mitBedarf[b] == static_cast<std::size_t>(s)) kann[j] |= 1u << b;

    OsiClpSolverInterface ip;
    ip.messageHandler()->setLogLevel(0);
    std::vector<int> zeile, spalte;
    std::vector<double> wert, unten, oben;
    for (unsigned menge = 1; menge < (1u << k); ++menge) {
        long long tsr = 0;
        for (std::size_t b = 0; b < k; ++b)
            if (menge & (1u << b)) tsr += bedarf[mitBedarf[b]];
        for (std::size_t j = 0; j < m.profil.size(); ++j)
            if (kann[j] & menge) {
                zeile.push_back(static_cast<int>(unten.size()));
                spalte.push_back(static_cast<int>(j));
                wert.push_back(1);
            }
        unten.push_back(static_cast<double>((tsr + kHundertstel - 1) / kHundertstel));
        oben.push_back(ip.getInfinity());
    }
    std::vector<double> untenS(m.profil.size(), 0), obenS, ziel;
    for (std::size_t j = 0; j < m.profil.size(); ++j) {
        obenS.push_back(m.obenS[static_cast<std::size_t>(m.yspalte[m.profil[j]])]);
        ziel.push_back(profile[m.profil[j]].kosten);
    }
    const CoinPackedMatrix matrix(true, zeile.data(), spalte.data(), wert.data(), static_cast<CoinBigIndex>(wert.size()));
    ip.loadProblem(matrix, untenS.data(), obenS.data(), ziel.data(), unten.data(), oben.data());
    for (std::size_t j = 0; j < m.profil.size(); ++j) ip.setInteger(static_cast<int>(j));

    CbcModel modell(ip);
    modell.setLogLevel(0);
    modell.messageHandler()->setLogLevel(0);
    modell.solver()->messageHandler()->setLogLevel(0);
    // Proven to the last cent: no gap allowed, and a better plan counts
    // however little cheaper it is.
    modell.setAllowableGap(1e-9);
    modell.setAllowableFractionGap(0);
    modell.setDblParam(CbcModel::CbcCutoffIncrement, 1e-9);
    // Plain branching: strong branching's hot starts fail an assertion of
    // Clp on some of these small programs.
    modell.setNumberStrong(0);
    modell.setNumberBeforeTrust(0);
    modell.branchAndBound();
    const double* loesung = modell.bestSolution();
    if (!loesung || !modell.isProvenOptimal()) return std::nullopt;
    std::vector<long long> anzahl(profile.size(), 0);
    for (std::size_t j = 0; j < m.profil.size(); ++j) anzahl[m.profil[j]] = std::llround(loesung[j]);
    return anzahl;
}

// Σ kosten_p · anzahl_p in profile order.
double Kosten(const std::vector<Profil>& profile, const std::vector<long long>& anzahl) {
    double k = 0;
    for (std::size_t p = 0; p < profile.size(); ++p) k += profile[p].kosten * static_cast<double>(anzahl[p]);
    return k;
}

Einsatz Unloesbar(Einsatz e) {
    e.status = Status::unloesbar;
    e.aufteilung.clear();
    return e;
}

}  // namespace

Einsatz Besetze(const std::vector<Profil>& profile, const std::vector<long long>& bedarf) {
    Einsatz e;
    e.anzahl.assign(profile.size(), 0);
    std::vector<bool> gedeckt(bedarf.size(), false);
    for (const auto& p : profile)
        for (const int s : p.faehigkeiten) gedeckt[static_cast<std::size_t>(s)] = true;
    bool bedarfDa = false;
    for (std::size_t s = 0; s < bedarf.size(); ++s) {
        if (bedarf[s] > 0 && !gedeckt[s]) return Unloesbar(e);
        bedarfDa = bedarfDa || bedarf[s] > 0;
    }
    if (bedarfDa) {
        OsiClpSolverInterface lp;
        lp.messageHandler()->setLogLevel(0);
        const double unendlich = lp.getInfinity();
        const Programm m = BaueProgramm(profile, bedarf, unendlich);
        const CoinPackedMatrix matrix(true, m.zeile.data(), m.spalte.data(), m.wert.data(),
                                      static_cast<CoinBigIndex>(m.wert.size()));
        lp.loadProblem(matrix, m.untenS.data(), m.obenS.data(), m.ziel.data(), m.untenZ.data(), m.obenZ.data());
        lp.initialSolve();
        if (!lp.isProvenOptimal()) return Unloesbar(e);
        e.schranke = lp.getObjValue();
        const auto anzahl = Ganzzahlig(profile, bedarf, m);
        if (!anzahl) return Unloesbar(e);
        e.anzahl = *anzahl;
    }
    // The division is computed from the whole agents afresh, so that it is
    // exact whatever tolerances the solver worked with.
    auto teilung = Teile(profile, e.anzahl, bedarf);
    if (!teilung) throw std::logic_error("die Lösung des Programms deckt den Bedarf nicht");
    e.aufteilung = std::move(*teilung);
    e.kosten = Kosten(profile, e.anzahl);
    return e;
}

Besetzung BesetzeAlle(const std::vector<Profil>& profile, const std::vector<std::vector<long long>>& bedarf) {
    Besetzung b;
    std::map<std::vector<long long>, std::size_t> schonGeloest;  // a requirement and its first interval
    for (const auto& i : bedarf) {
        const auto [stelle, neu] = schonGeloest.emplace(i, b.intervalle.size());
        b.intervalle.push_back(neu ? Besetze(profile, i) : b.intervalle[stelle->second]);
        const Einsatz& e = b.intervalle.back();
        if (e.status == Status::unloesbar) b.status = Status::unloesbar;
        b.kosten += e.kosten;
        b.schranke += e.schranke;
    }
    return b;
}

}  // namespace telidor::skills
