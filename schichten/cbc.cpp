#include "schichten/cbc.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpEventHandler.hpp>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace telidor::schichten {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr int kSpaltenFuerThreads = 4000;
// The search keeps its open nodes in memory; past this much resident memory
// it stops with the best plan so far rather than grow without end.
constexpr long long kSpeicherGrenze = 1536LL << 20;
// How long a stopped search is waited for before its plan is returned without it.
constexpr auto kNachlauf = std::chrono::milliseconds(300);

thread_local bool tPlanungsfaden = false;

// Resident memory of the process now, bytes, from the kernel's status of it.
long long Speicher() {
    std::ifstream f("/proc/self/status");
    std::string name;
    long long kb = 0;
    while (f >> name) {
        if (name == "VmRSS:" && f >> kb) return kb * 1024;
        f.ignore(1 << 12, '\n');
    }
    return 0;
}

// Ends a simplex run at the next iteration once the halt is reached.
class LpBeobachter : public ClpEventHandler {
public:
    explicit LpBeobachter(std::shared_ptr<Halt> h) : m_halt(std::move(h)) {}
    ClpEventHandler* clone() const override { return new LpBeobachter(*this); }
    int event(Event ereignis) override {
        if (ereignis != endOfIteration && ereignis != endOfFactorization) return -1;
        if (!m_halt->Erreicht()) return -1;
        m_halt->LpGestoppt();
        return 0;
    }

private:
    std::shared_ptr<Halt> m_halt;
};

// What the search and its caller share: the halt, the best plan found, the
// progress reports (passed on only while the caller waits).
struct Gemeinsam {
    std::shared_ptr<Halt> halt;
    std::function<void(double, double)> fortschritt;
    std::mutex m;
    Uhr::time_point zuletzt;
    Uhr::time_point speicherGeprueft;
    double bekannt = 0;  // the cheapest plan known, before the search or found by it
    double lpSchranke = 0;
    int spalten = 0;
    std::vector<double> beste;  // the shift columns of the cheapest plan the search found
    double besteKosten = std::numeric_limits<double>::infinity();
    bool speicherVoll = false;
    bool verlassen = false;  // the caller has returned: no more reports
};

// Passes the search's progress to the caller, keeps its best plan, and stops
// it when asked, at the deadline, or when its tree outgrows the memory.
class Beobachter : public CbcEventHandler {
public:
    explicit Beobachter(std::shared_ptr<Gemeinsam> g) : m_gemeinsam(std::move(g)) {}
    CbcEventHandler* clone() const override { return new Beobachter(*this); }

    CbcAction event(CbcEvent ereignis) override {
        Gemeinsam& g = *m_gemeinsam;
        if (g.halt->Erreicht()) return stop;
        if (!model_) return noAction;
        std::lock_guard<std::mutex> sperre(g.m);
        Merke();
        const auto jetzt = Uhr::now();
        if (jetzt - g.speicherGeprueft > std::chrono::milliseconds(100)) {
            g.speicherGeprueft = jetzt;
            if (Speicher() > kSpeicherGrenze) g.speicherVoll = true;
        }
        if (g.speicherVoll) return stop;
        if (!g.fortschritt || g.verlassen) return noAction;
        const bool loesung = ereignis == solution || ereignis == heuristicSolution;
        if (!loesung && jetzt - g.zuletzt < std::chrono::milliseconds(200)) return noAction;
        g.zuletzt = jetzt;
        // With threads each has a model of its own: the cost reported is the
        // best any of them has found, and the bound the LP's, since a
        // thread's own bound covers only its part of the tree. The final
        // bound comes from the whole search when it ends.
        g.bekannt = std::min(g.bekannt, model_->getMinimizationObjValue());
        g.fortschritt(g.bekannt, std::min(g.bekannt, g.lpSchranke));
        return noAction;
    }

private:
    // The model's best solution, when cheaper than any kept. CBC's
    // preprocessing may drop columns: a model with fewer than the program's
    // has its own and is passed over (CBC hands back its plan at its end).
    // The caller repairs and compares whatever it is given.
    void Merke() {
        Gemeinsam& g = *m_gemeinsam;
        const double* loesung = model_->bestSolution();
        const double kosten = model_->getMinimizationObjValue();
        if (!loesung || !(kosten < g.besteKosten) || model_->getNumCols() < g.spalten) return;
        g.besteKosten = kosten;
        g.beste.assign(loesung, loesung + g.spalten);
    }

    std::shared_ptr<Gemeinsam> m_gemeinsam;
};

// One search on its thread: its own copy of the program, and what it ends with.
struct Lauf {
    std::unique_ptr<OsiClpSolverInterface> lp;
    std::shared_ptr<Gemeinsam> gemeinsam;
    std::vector<std::string> argumente;
    std::vector<std::string> startNamen;
    std::vector<double> startWerte;
    std::mutex m;
    std::condition_variable fertigMeldung;
    bool fertig = false;
    CbcErgebnis ergebnis;
    std::exception_ptr fehler;  // what ended the search instead of a result

    void FuehreAus();
    // FuehreAus on the search's own thread: an error of the solver (out of
    // memory, CBC's own exceptions) must not end the program there, so it is
    // kept for the caller, who reports it as any refusal.
    void FuehreAusAbgesichert() {
        try {
            FuehreAus();
        } catch (...) {
            std::lock_guard<std::mutex> sperre(m);
            fehler = std::current_exception();
            fertig = true;
            fertigMeldung.notify_all();
        }
    }
};

void Lauf::FuehreAus() {
    CbcModel modell(*lp);
    CbcMain0(modell);
    if (!startNamen.empty()) {
        std::vector<const char*> namen;
        for (const auto& n : startNamen) namen.push_back(n.c_str());
        modell.setMIPStart(static_cast<int>(namen.size()), namen.data(), startWerte.data());
    }
    Beobachter beobachter(gemeinsam);
    modell.passInEventHandler(&beobachter);
    std::vector<const char*> args;
    for (const auto& a : argumente) args.push_back(a.c_str());
    {
        // CBC's command driver reads its arguments through global state: one
        // search at a time in the process.
        static std::mutex treiber;
        std::lock_guard<std::mutex> sperre(treiber);
        CbcMain1(static_cast<int>(args.size()), args.data(), modell);
    }
    CbcErgebnis r;
    if (const double* loesung = modell.bestSolution()) {
        r.werte.assign(loesung, loesung + gemeinsam->spalten);
        r.kosten = modell.getMinimizationObjValue();
    }
    // A simplex run cut short may have closed a node it never solved: the
    // search's bound then proves nothing, and the caller keeps the LP's.
    const bool sauber = !gemeinsam->halt->LpWurdeGestoppt();
    r.bewiesen = sauber && modell.isProvenOptimal() && !modell.isSecondsLimitReached() && !gemeinsam->halt->Erreicht();
    if (sauber) r.schranke = modell.getBestPossibleObjValue();
    std::lock_guard<std::mutex> sperre(m);
    ergebnis = std::move(r);
    fertig = true;
    fertigMeldung.notify_all();
}

// Searches left winding down after their caller returned; joined before the
// program's static objects (CBC's among them) are destroyed.
struct Nachlaeufer {
    std::mutex m;
    std::vector<std::pair<std::thread, std::shared_ptr<Lauf>>> laeufe;

    void Nimm(std::thread t, std::shared_ptr<Lauf> l) {
        std::lock_guard<std::mutex> sperre(m);
        laeufe.emplace_back(std::move(t), std::move(l));
    }
    bool Aktiv() {
        std::lock_guard<std::mutex> sperre(m);
        for (auto& [t, l] : laeufe) {
            std::lock_guard<std::mutex> s(l->m);
            if (!l->fertig) return true;
        }
        return false;
    }
    ~Nachlaeufer() {
        for (auto& [t, l] : laeufe) t.join();
    }
};

Nachlaeufer& Hintergrund() {
    static Nachlaeufer n;
    return n;
}

}  // namespace

bool Halt::Erreicht() {
    if (m_stopp.load()) return true;
    if (tPlanungsfaden && m_abbrechen && m_abbrechen->load()) {
        m_stopp.store(true);
        return true;
    }
    return Uhr::now().time_since_epoch().count() > m_frist.load();
}

Planungsfaden::Planungsfaden() : m_vorher(tPlanungsfaden) { tPlanungsfaden = true; }
Planungsfaden::~Planungsfaden() { tPlanungsfaden = m_vorher; }

void BindeHalt(OsiClpSolverInterface& lp, const std::shared_ptr<Halt>& halt) {
    const LpBeobachter beobachter(halt);
    lp.getModelPtr()->passInEventHandler(&beobachter);
}

bool SucheImHintergrund() { return Hintergrund().Aktiv(); }

namespace {

// Narrows the solved LP `lp` to the shifts its prices value nearest their
// cost, a few times as many as it has rows (every shift it uses among them,
// and those marked in `muss`):
// a shift priced far above its worth rarely helps a plan near the LP's cost,
// and each simplex run is the faster without it. Returns the column `lp` had
// before for each column it keeps.
std::vector<int> Verenge(OsiClpSolverInterface& lp, const std::vector<char>& muss = {}) {
    const std::size_t behalten = std::max<std::size_t>(2000, 4 * static_cast<std::size_t>(lp.getNumRows()));
    const double* reduziert = lp.getReducedCost();
    std::vector<std::pair<double, int>> rang;
    for (int j = 0; j < lp.getNumCols(); ++j)
        if (lp.isInteger(j)) rang.emplace_back(reduziert[j], j);
    std::vector<int> weg;
    if (rang.size() > behalten) {
        std::nth_element(rang.begin(), rang.begin() + static_cast<std::ptrdiff_t>(behalten), rang.end());
        for (std::size_t k = behalten; k < rang.size(); ++k) {
            const int j = rang[k].second;
            const bool gemusst = static_cast<std::size_t>(j) < muss.size() && muss[static_cast<std::size_t>(j)];
            if (lp.getColSolution()[j] <= 0 && !gemusst) weg.push_back(j);
        }
    }
    std::sort(weg.begin(), weg.end());
    std::vector<int> spalte;
    for (int j = 0, k = 0; j < lp.getNumCols(); ++j) {
        if (k < static_cast<int>(weg.size()) && weg[static_cast<std::size_t>(k)] == j)
            ++k;
        else
            spalte.push_back(j);
    }
    if (!weg.empty()) {
        lp.deleteCols(static_cast<int>(weg.size()), weg.data());
        lp.getModelPtr()->dual(0);
    }
    return spalte;
}

}  // namespace

std::vector<double> Tauche(const OsiClpSolverInterface& lp, const std::shared_ptr<Halt>& halt,
                           std::vector<char>& getragen) {
    constexpr double kGanz = 1e-6;
    std::unique_ptr<OsiClpSolverInterface> klon(dynamic_cast<OsiClpSolverInterface*>(lp.clone()));
    BindeHalt(*klon, halt);
    klon->getModelPtr()->dual(0);  // from the copied basis: no iterations, a status again
    const std::vector<int> spalte = Verenge(*klon);
    getragen.resize(static_cast<std::size_t>(lp.getNumCols()), 0);
    std::vector<std::pair<double, int>> bruch;
    std::vector<double> letzte(klon->getColSolution(), klon->getColSolution() + klon->getNumCols());
    for (;;) {
        // Each LP is feasible but for a shift held below its value where no
        // other can take its place: then the last one's values are kept.
        if (!klon->isProvenOptimal() || halt->LpWurdeGestoppt()) break;
        const double* x = klon->getColSolution();
        letzte.assign(x, x + klon->getNumCols());
        for (int j = 0; j < klon->getNumCols(); ++j)
            if (x[j] > kGanz) getragen[static_cast<std::size_t>(spalte[static_cast<std::size_t>(j)])] = 1;
        if (halt->Erreicht()) break;
        bruch.clear();
        for (int j = 0; j < klon->getNumCols(); ++j) {
            if (!klon->isInteger(j)) continue;
            const double ganz = std::floor(x[j] + kGanz);
            if (x[j] - ganz > kGanz) bruch.emplace_back(x[j] - ganz, j);
        }
        if (bruch.empty()) break;
        // Those nearest a whole head first, each to that head (a shift
        // raised, or held below the LP's value): all within a fifth of a head
        // and at least a quarter of them a round, so that a week's few hundred
        // fractional shifts take some thirty LPs. Smaller steps were no better
        // on the generated weeks (bench/schichten_messung.py) and slower.
        for (auto& [abstand, j] : bruch) abstand = std::min(abstand, 1 - abstand);
        std::sort(bruch.begin(), bruch.end());
        const std::size_t mindestens = std::max<std::size_t>(1, bruch.size() / 4);
        for (std::size_t k = 0; k < bruch.size() && (k < mindestens || bruch[k].first <= 0.2); ++k) {
            const int j = bruch[k].second;
            if (x[j] - std::floor(x[j]) >= 0.5)
                klon->setColLower(j, std::ceil(x[j]));
            else
                klon->setColUpper(j, std::floor(x[j]));
        }
        klon->getModelPtr()->dual(0);
    }
    std::vector<double> werte(static_cast<std::size_t>(lp.getNumCols()), 0.0);
    for (std::size_t j = 0; j < letzte.size(); ++j) werte[static_cast<std::size_t>(spalte[j])] = letzte[j];
    return werte;
}

CbcErgebnis LoeseMitCbc(OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                        const std::shared_ptr<Halt>& halt, const Einstellungen& e, double bekannt,
                        double lpSchranke) {
    Hintergrund();  // constructed before CBC's first use, so that it is destroyed first
    const double sekunden = std::chrono::duration<double>(halt->Frist() - Uhr::now()).count();
    halt->Zuruecksetzen();
    // The LP at hand is solved: CBC's first solve starts from its basis with
    // the dual simplex and no presolve, which keeps it, and takes no iterations.
    ClpSolve warm;
    warm.setSolveType(ClpSolve::useDual);
    warm.setPresolveType(ClpSolve::presolveOff);
    lp.setSolveOptions(warm);
    lp.setIntParam(OsiNameDiscipline, 1);
    auto lauf = std::make_shared<Lauf>();
    for (int j = 0; j < m + schlupf; ++j) {
        const std::string name = "x" + std::to_string(j);
        lp.setColName(j, name);
        if (j < static_cast<int>(start.size()) && start[static_cast<std::size_t>(j)] > 0) {
            lauf->startNamen.push_back(name);
            lauf->startWerte.push_back(start[static_cast<std::size_t>(j)]);
        }
    }
    lauf->lp.reset(dynamic_cast<OsiClpSolverInterface*>(lp.clone()));
    auto& g = lauf->gemeinsam = std::make_shared<Gemeinsam>();
    g->halt = halt;
    g->fortschritt = e.fortschritt;
    g->bekannt = bekannt;
    g->lpSchranke = lpSchranke;
    g->spalten = m;
    // CBC's own limit is the whole time left; the event handlers stop it at
    // the deadline, also inside the LPs of its cuts and heuristics.
    // A small program is proven faster on one thread than on two (the day of
    // the benchmark: 0.3 s against 0.6 s); threads pay off on weeks.
    const int mitThreads = m < kSpaltenFuerThreads ? 1 : std::max(1, e.threads);
    lauf->argumente = {"telidor", "-log", "0", "-timeMode", "elapsed", "-sec", std::to_string(std::max(0.05, sekunden)),
                       "-threads", std::to_string(mitThreads), "-ratioGap", "0",
                       "-allowableGap", "1e-7", "-solve", "-quit"};
    std::thread faden([lauf] { lauf->FuehreAusAbgesichert(); });

    // Waits for the search; passes a cancel on, and after a stop gives it a
    // few tenths of a second to end before its best plan is taken without it.
    std::unique_lock<std::mutex> sperre(lauf->m);
    std::optional<Uhr::time_point> gestoppt;
    while (!lauf->fertig) {
        lauf->fertigMeldung.wait_for(sperre, std::chrono::milliseconds(20));
        if (lauf->fertig) break;
        if (!gestoppt && halt->Erreicht()) {
            halt->Stoppe();
            gestoppt = Uhr::now();
        }
        if (gestoppt && Uhr::now() - *gestoppt > kNachlauf) break;
    }
    CbcErgebnis r;
    if (lauf->fertig) {
        r = lauf->ergebnis;
        const std::exception_ptr fehler = lauf->fehler;
        sperre.unlock();
        faden.join();
        if (fehler) std::rethrow_exception(fehler);
    } else {
        sperre.unlock();
        Hintergrund().Nimm(std::move(faden), lauf);
    }
    {
        std::lock_guard<std::mutex> s(g->m);
        g->verlassen = true;
        if (!g->beste.empty() && g->besteKosten < r.kosten) {
            r.werte = g->beste;
            r.kosten = g->besteKosten;
        }
        if (g->speicherVoll) r.bewiesen = false;
    }
    r.werte.resize(r.werte.empty() ? 0 : static_cast<std::size_t>(m));
    for (auto& v : r.werte) v = std::round(v);
    return r;
}

}  // namespace telidor::schichten

namespace telidor::schichten {

CbcErgebnis LoeseEingeengt(const OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                           const std::vector<char>& getragen, const std::shared_ptr<Halt>& halt, const Einstellungen& e,
                           double bekannt, double lpSchranke) {
    std::unique_ptr<OsiClpSolverInterface> eng(dynamic_cast<OsiClpSolverInterface*>(lp.clone()));
    BindeHalt(*eng, halt);
    halt->Zuruecksetzen();
    eng->getModelPtr()->dual(0);
    std::vector<char> muss = getragen;
    muss.resize(start.size(), 0);
    for (std::size_t j = 0; j < start.size(); ++j) muss[j] = muss[j] || start[j] > 0;
    const std::vector<int> spalte = Verenge(*eng, muss);
    std::vector<double> engStart;
    int engM = 0;
    for (const int j : spalte) {
        engStart.push_back(static_cast<std::size_t>(j) < start.size() ? start[static_cast<std::size_t>(j)] : 0.0);
        engM += j < m;
    }
    CbcErgebnis r = LoeseMitCbc(*eng, engM, schlupf, engStart, halt, e, bekannt, lpSchranke);
    if (!r.werte.empty()) {
        std::vector<double> alle(static_cast<std::size_t>(m), 0.0);
        for (int k = 0; k < engM; ++k)
            alle[static_cast<std::size_t>(spalte[static_cast<std::size_t>(k)])] = r.werte[static_cast<std::size_t>(k)];
        r.werte = std::move(alle);
    }
    // Over part of the shifts the search proves nothing for all of them.
    r.bewiesen = false;
    r.schranke = -std::numeric_limits<double>::infinity();
    return r;
}

}  // namespace telidor::schichten
