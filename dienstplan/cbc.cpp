#include "dienstplan/cbc.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcHeuristic.hpp>
#include <CbcHeuristicLocal.hpp>
#include <CbcHeuristicRINS.hpp>
#include <CbcSolver.hpp>
#include <CglClique.hpp>
#include <CglGomory.hpp>
#include <CglMixedIntegerRounding2.hpp>
#include <CglProbing.hpp>
#include <ClpEventHandler.hpp>
#include <memory>
#include <mutex>
#include <string>

namespace telidor::dienstplan {

namespace {

using Uhr = std::chrono::steady_clock;

// Stops the search at the deadline or when asked, and passes on new rosters.
class Beobachter : public CbcEventHandler {
public:
    struct Gemeinsam {
        Uhr::time_point frist;
        const std::atomic<bool>* abbrechen;
        const std::function<void(double)>* neu;
        std::mutex m;
    };
    explicit Beobachter(std::shared_ptr<Gemeinsam> g) : m_g(std::move(g)) {}
    CbcEventHandler* clone() const override { return new Beobachter(*this); }

    CbcAction event(CbcEvent ereignis) override {
        if ((m_g->abbrechen && m_g->abbrechen->load()) || Uhr::now() > m_g->frist) return stop;
        if ((ereignis == solution || ereignis == heuristicSolution) && model_ && *m_g->neu) {
            std::lock_guard<std::mutex> sperre(m_g->m);
            (*m_g->neu)(model_->getMinimizationObjValue());
        }
        return noAction;
    }

private:
    std::shared_ptr<Gemeinsam> m_g;
};

// The search ends at the deadline or when asked, passing no rosters on. The
// model keeps a copy of the handler, which shares the deadline with this one.
void Begrenze(CbcModel& modell, Uhr::time_point frist, const std::atomic<bool>* abbrechen) {
    modell.setMaximumSeconds(std::max(0.05, std::chrono::duration<double>(frist - Uhr::now()).count()));
    modell.setUseElapsedTime(true);
    static const std::function<void(double)> kKeiner;
    auto g = std::make_shared<Beobachter::Gemeinsam>();
    g->frist = frist;
    g->abbrechen = abbrechen;
    g->neu = &kKeiner;
    Beobachter beobachter(g);
    modell.passInEventHandler(&beobachter);
}

// Branch and bound without the driver: no preprocessing, no cuts, a few
// hundred nodes.
CbcLauf Schnell(OsiClpSolverInterface& lp, Uhr::time_point frist, const std::atomic<bool>* abbrechen) {
    CbcModel modell(lp);
    modell.setLogLevel(0);
    modell.messageHandler()->setLogLevel(0);
    modell.solver()->messageHandler()->setLogLevel(0);
    modell.setMaximumNodes(200);
    modell.setAllowableGap(0.5);
    Begrenze(modell, frist, abbrechen);
    modell.branchAndBound();
    CbcLauf r;
    if (const double* loesung = modell.bestSolution()) {
        r.werte.assign(loesung, loesung + lp.getNumCols());
        r.gefunden = true;
        r.ziel = modell.getMinimizationObjValue();
    }
    r.bewiesen = modell.isProvenOptimal();
    r.unloesbar = modell.isProvenInfeasible();
    r.schranke = modell.getBestPossibleObjValue();
    return r;
}

class ClpBeobachter : public ClpEventHandler {
public:
    ClpBeobachter(Uhr::time_point frist, const std::atomic<bool>* abbrechen) : m_frist(frist), m_abbrechen(abbrechen) {}
    ClpEventHandler* clone() const override { return new ClpBeobachter(*this); }
    int event(Event) override { return (m_abbrechen && m_abbrechen->load()) || Uhr::now() > m_frist ? 0 : -1; }

private:
    Uhr::time_point m_frist;
    const std::atomic<bool>* m_abbrechen;
};

}  // namespace

std::unique_ptr<ClpEventHandler> ClpWaechter(Uhr::time_point frist, const std::atomic<bool>* abbrechen) {
    return std::make_unique<ClpBeobachter>(frist, abbrechen);
}

CbcLauf LoeseParallel(OsiClpSolverInterface& lp, const std::vector<double>& start, Uhr::time_point frist,
                      const std::atomic<bool>* abbrechen) {
    const int n = lp.getNumCols();
    CbcLauf r;
    if (n == 0) {
        r.gefunden = r.bewiesen = true;
        r.ziel = r.schranke = 0;
        return r;
    }
    ClpBeobachter wache(frist, abbrechen);
    lp.getModelPtr()->passInEventHandler(&wache);
    lp.initialSolve();
    if (lp.isProvenPrimalInfeasible() || !lp.isProvenOptimal()) {
        r.unloesbar = lp.isProvenPrimalInfeasible();
        return r;
    }
    lp.setHintParam(OsiDoPresolveInResolve, false, OsiHintDo);
    CbcModel modell(lp);
    modell.setLogLevel(0);
    modell.messageHandler()->setLogLevel(0);
    modell.solver()->messageHandler()->setLogLevel(0);
    CglProbing probing;
    probing.setUsingObjective(1);
    probing.setMaxPass(1);
    probing.setMaxProbe(50);
    CglClique clique;
    clique.setStarCliqueReport(false);
    clique.setRowCliqueReport(false);
    CglGomory gomory;
    gomory.setLimit(200);
    CglMixedIntegerRounding2 rundung;
    modell.addCutGenerator(&probing, -98, "Probing");
    modell.addCutGenerator(&clique, -98, "Clique");
    modell.addCutGenerator(&gomory, -98, "Gomory");
    modell.addCutGenerator(&rundung, -98, "MIR2");
    CbcRounding runden(modell);
    CbcHeuristicLocal lokal(modell);
    CbcHeuristicRINS rins(modell);
    modell.addHeuristic(&runden);
    modell.addHeuristic(&lokal);
    modell.addHeuristic(&rins);
    if (!start.empty()) {
        double ziel = 0;
        const double* kosten = lp.getObjCoefficients();
        for (int j = 0; j < n; ++j) ziel += kosten[j] * start[static_cast<std::size_t>(j)];
        modell.setBestSolution(start.data(), n, ziel, true);
    }
    modell.setAllowableGap(0.5);
    Begrenze(modell, frist, abbrechen);
    modell.branchAndBound();
    if (const double* loesung = modell.bestSolution()) {
        r.werte.assign(loesung, loesung + n);
        r.gefunden = true;
        r.ziel = modell.getMinimizationObjValue();
    }
    const bool angehalten = (abbrechen && abbrechen->load()) || Uhr::now() > frist;
    r.bewiesen = modell.isProvenOptimal() && !angehalten;
    r.schranke = modell.getBestPossibleObjValue();
    return r;
}

CbcLauf LoeseMitCbc(OsiClpSolverInterface& lp, const std::vector<double>& start, Uhr::time_point frist, int threads,
                    const std::atomic<bool>* abbrechen, const std::function<void(double)>& neu, bool schnell) {
    const double sekunden = std::chrono::duration<double>(frist - Uhr::now()).count();
    const int n = lp.getNumCols();
    if (n == 0) {
        CbcLauf leer;
        leer.gefunden = leer.bewiesen = true;
        leer.ziel = leer.schranke = 0;
        return leer;
    }
    // CBC's driver expects a solved LP to start from; an infeasible one is
    // not handed on (the driver's presolve fails on some of them).
    lp.initialSolve();
    if (lp.isProvenPrimalInfeasible()) {
        CbcLauf leer;
        leer.unloesbar = true;
        return leer;
    }
    lp.setHintParam(OsiDoPresolveInResolve, false, OsiHintDo);
    if (schnell) return Schnell(lp, frist, abbrechen);
    CbcModel modell(lp);
    CbcMain0(modell);
    // The start roster bounds the search from above: only a cheaper one is
    // looked for. (Handing it over as a MIP start made Clp's presolve crash
    // in CBC's driver on larger rosters.) The objective is whole, so half a
    // unit below is strictly cheaper.
    std::string grenze;
    if (!start.empty()) {
        double ziel = 0;
        const double* kosten = lp.getObjCoefficients();
        for (int j = 0; j < n; ++j) ziel += kosten[j] * start[static_cast<std::size_t>(j)];
        grenze = std::to_string(ziel - 0.5);
    }
    auto g = std::make_shared<Beobachter::Gemeinsam>();
    g->frist = frist;
    g->abbrechen = abbrechen;
    g->neu = &neu;
    Beobachter beobachter(g);
    modell.passInEventHandler(&beobachter);
    // Clp's presolve of the driver's first LP crashed (a null pointer in
    // ClpPresolve) on the rosters of a week of many shift types: it is left
    // out; CBC's own preprocessing of the integer program stays.
    // CBC looks at its clock between stages only: a fifth is kept back, and
    // the event handler stops the tree search at the deadline itself.
    const std::string zeit = std::to_string(std::max(0.05, 0.8 * sekunden - 0.1));
    const std::string faeden = std::to_string(std::max(1, threads));
    std::vector<const char*> argumente = {"telidor", "-log", "0", "-timeMode", "elapsed", "-sec", zeit.c_str(),
                                          "-threads", faeden.c_str(), "-ratioGap", "0", "-allowableGap", "0.5",
                                          "-presolve", "off"};
    if (!grenze.empty()) argumente.insert(argumente.end(), {"-cutoff", grenze.c_str()});
    argumente.insert(argumente.end(), {"-solve", "-quit"});

    {
        // CBC's command driver reads its arguments through global state: one
        // search at a time in the process.
        static std::mutex treiber;
        std::lock_guard<std::mutex> sperre(treiber);
        CbcMain1(static_cast<int>(argumente.size()), argumente.data(), modell);
    }
    CbcLauf r;
    if (const double* loesung = modell.bestSolution()) {
        r.werte.assign(loesung, loesung + n);
        r.gefunden = true;
        r.ziel = modell.getMinimizationObjValue();
    }
    const bool angehalten = modell.isSecondsLimitReached() || (abbrechen && abbrechen->load()) || Uhr::now() > frist;
    // Under the start's bound "infeasible" means: nothing cheaper than the start.
    r.bewiesen = (modell.isProvenOptimal() || (!grenze.empty() && modell.isProvenInfeasible())) && !angehalten;
    r.unloesbar = grenze.empty() && modell.isProvenInfeasible() && !angehalten;
    r.schranke = modell.getBestPossibleObjValue();
    return r;
}

}  // namespace telidor::dienstplan
