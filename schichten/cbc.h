// One branch-and-bound search of the covering program with COIN-OR CBC, and
// the stop that reaches into every simplex run of the LP and of the search.
#pragma once

#include <OsiClpSolverInterface.hpp>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "schichten/planung.h"

namespace telidor::schichten {

// When planning must end: the caller's cancel flag, or the deadline. One is
// shared by the LP's and the search's event handlers, which CBC copies into
// each of its threads and heuristics; all of them look at it between
// iterations and nodes. The caller's flag is read only on the threads that
// plan (marked by `Planungsfaden`): a search left winding down after the
// caller returned never touches the caller's memory; the caller passes the
// flag on with `stoppe`.
class Halt {
public:
    using Uhr = std::chrono::steady_clock;
    Halt(const std::atomic<bool>* abbrechen, Uhr::time_point frist) : m_abbrechen(abbrechen) { SetzeFrist(frist); }
    void SetzeFrist(Uhr::time_point frist) { m_frist.store(frist.time_since_epoch().count()); }
    Uhr::time_point Frist() const { return Uhr::time_point(Uhr::duration(m_frist.load())); }
    void Stoppe() { m_stopp.store(true); }
    // Whether planning must end: stopped, cancelled or past the deadline.
    bool Erreicht();
    // A simplex run cut short: its values prove nothing.
    void LpGestoppt() { m_lpGestoppt.store(true); }
    bool LpWurdeGestoppt() const { return m_lpGestoppt.load(); }
    void Zuruecksetzen() { m_lpGestoppt.store(false); }

private:
    const std::atomic<bool>* m_abbrechen;
    std::atomic<bool> m_stopp{false};
    std::atomic<Uhr::rep> m_frist{0};
    std::atomic<bool> m_lpGestoppt{false};
};

// Marks the current thread as one that plans for the caller, while it lives.
class Planungsfaden {
public:
    Planungsfaden();
    ~Planungsfaden();
    Planungsfaden(const Planungsfaden&) = delete;
    Planungsfaden& operator=(const Planungsfaden&) = delete;

private:
    bool m_vorher;
};

// Makes every simplex run of `lp`, and of the copies CBC makes of it, end at
// once when `halt` is reached.
void BindeHalt(OsiClpSolverInterface& lp, const std::shared_ptr<Halt>& halt);

// The LP rounded by diving: on a copy of the solved relaxation `lp`, every
// shift (the LP's integer columns) is held at least at its whole part, the
// fractional shifts nearest a whole head are raised to it, and the LP is
// solved again from its basis, until no shift is fractional. Returns the
// values of all the LP's columns (whole shifts, or the last LP's when `halt`
// is reached first); `getragen` is marked for every column any of the LPs used.
std::vector<double> Tauche(const OsiClpSolverInterface& lp, const std::shared_ptr<Halt>& halt,
                           std::vector<char>& getragen);

struct CbcErgebnis {
    std::vector<double> werte;  // the shift columns of the best plan; empty when none
    double kosten = std::numeric_limits<double>::infinity();
    double schranke = -std::numeric_limits<double>::infinity();  // -inf: none proven
    bool bewiesen = false;
};

// Branch and bound with CBC's cuts and heuristics, from the start plan
// `start` (all columns: `m` shifts, then `schlupf` slack) when there is one,
// until the halt's deadline. `bekannt` is the start plan's cost. The search
// runs on a thread of its own and its best plan is kept as it is found: at a
// stop the call returns within a few tenths of a second with that plan, while
// CBC, which finishes its stage first (seconds on a large program), winds
// down behind it.
CbcErgebnis LoeseMitCbc(OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                        const std::shared_ptr<Halt>& halt, const Einstellungen& e, double bekannt,
                        double lpSchranke);

// The search of LoeseMitCbc over part of the program: the shifts the LP
// prices nearest their cost, those of the start plan and those marked in
// `getragen` (as Tauche marks them). A smaller program, on which CBC's
// heuristics and branching find plans near the LP bound long before they
// would on all shifts; it proves nothing for all of them (`bewiesen` false,
// no bound). `werte` holds all `m` shift columns.
CbcErgebnis LoeseEingeengt(const OsiClpSolverInterface& lp, int m, int schlupf, const std::vector<double>& start,
                           const std::vector<char>& getragen, const std::shared_ptr<Halt>& halt, const Einstellungen& e,
                           double bekannt, double lpSchranke);

}  // namespace telidor::schichten
