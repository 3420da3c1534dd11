#include "cbc.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>

namespace telidor::schichten {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr int kSpaltenFuerThreads = 4000;

// Passes the search's progress to the caller and stops it when asked.
class Beobachter : public CbcEventHandler {
public:
    struct Gemeinsam {
        const Einstellungen* e;
        std::mutex m;
        Uhr::time_point zuletzt;
        double bekannt;  // the cheapest plan known, before the search or found by it
        double lpSchranke;
        Uhr::time_point frist;
    };
    explicit Beobachter(std::shared_ptr<Gemeinsam> g) : m_gemeinsam(std::move(g)) {}
    CbcEventHandler* clone() const override { return new Beobachter(*this); }

    CbcAction event(CbcEvent ereignis) override {
        const Einstellungen& e = *m_gemeinsam->e;
        if ((e.abbrechen && e.abbrechen->load()) || Uhr::now() > m_gemeinsam->frist) return stop;
        if (!e.fortschritt || !model_) return noAction;
        const bool loesung = ereignis == solution || ereignis == heuristicSolution;
        std::lock_guard<std::mutex> sperre(m_gemeinsam->m);
        const auto jetzt = Uhr::now();
        if (!loesung && jetzt - m_gemeinsam->zuletzt < std::chrono::milliseconds(200)) return noAction;
        m_gemeinsam->zuletzt = jetzt;
        // With threads each has a model of its own: the cost reported is the
        // best any of them has found, and the bound the LP's, since a
        // thread's own bound covers only its part of the tree. The final
        // bound comes from the whole search when it ends.
        m_gemeinsam->bekannt = std::min(m_gemeinsam->bekannt, model_->getMinimizationObjValue());
        e.fortschritt(m_gemeinsam->bekannt, std::min(m_gemeinsam->bekannt, m_gemeinsam->lpSchranke));
        return noAction;
    }

private:
    std::shared_ptr<Gemeinsam> m_gemeinsam;
};

bool Abgebrochen(const Einstellungen& e) { return e.abbrechen && e.abbrechen->load(); }

}  // namespace

CbcErgebnis LoeseMitCbc(OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                        std::chrono::steady_clock::time_point frist, const Einstellungen& e, double bekannt, double lpSchranke) {
    const double sekunden = std::chrono::duration<double>(frist - Uhr::now()).count();
    lp.setIntParam(OsiNameDiscipline, 1);
    std::vector<std::string> namen;
    for (int j = 0; j < m + schlupf; ++j) {
        namen.push_back("x" + std::to_string(j));
        lp.setColName(j, namen.back());
    }
    CbcModel modell(lp);
    CbcMain0(modell);
    if (!start.empty()) {
        std::vector<const char*> startNamen;
        std::vector<double> startWerte;
        for (std::size_t j = 0; j < start.size(); ++j)
            if (start[j] > 0) {
                startNamen.push_back(namen[j].c_str());
                startWerte.push_back(start[j]);
            }
        modell.setMIPStart(static_cast<int>(startNamen.size()), startNamen.data(), startWerte.data());
    }
    auto gemeinsam = std::make_shared<Beobachter::Gemeinsam>();
    gemeinsam->e = &e;
    gemeinsam->bekannt = bekannt;
    gemeinsam->frist = frist;
    gemeinsam->lpSchranke = lpSchranke;
    Beobachter beobachter(gemeinsam);
    modell.passInEventHandler(&beobachter);
    // CBC looks at the clock only between stages and finishes its work after
    // the limit: on the week it ran 1.4 s past 8.2 s on a busy machine. A
    // fifth is kept back for that, and the event handler stops the tree
    // search at the deadline itself.
    const std::string zeit = std::to_string(std::max(0.05, 0.8 * sekunden - 0.3));
    // A small program is proven faster on one thread than on two (the day of
    // the benchmark: 0.3 s against 0.6 s); threads pay off on weeks.
    const int mitThreads = m < kSpaltenFuerThreads ? 1 : std::max(1, e.threads);
    const std::string threads = std::to_string(mitThreads);
    const char* argumente[] = {"telidor", "-log", "0", "-timeMode", "elapsed", "-sec", zeit.c_str(),
                               "-threads", threads.c_str(), "-ratioGap", "0", "-allowableGap", "1e-7",
                               "-solve", "-quit"};
    {
        // CBC's command driver reads its arguments through global state: one
        // search at a time in the process.
        static std::mutex treiber;
        std::lock_guard<std::mutex> sperre(treiber);
        CbcMain1(static_cast<int>(std::size(argumente)), argumente, modell);
    }
    CbcErgebnis r;
    if (const double* loesung = modell.bestSolution()) {
        r.werte.assign(loesung, loesung + m);
        for (auto& v : r.werte) v = std::round(v);
        r.kosten = modell.getMinimizationObjValue();
    }
    r.bewiesen = modell.isProvenOptimal() && !modell.isSecondsLimitReached() && !Abgebrochen(e);
    r.schranke = modell.getBestPossibleObjValue();
    return r;
}


}  // namespace telidor::schichten
