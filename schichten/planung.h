// The cheapest set of shifts that gives every interval the heads it needs:
// an integer program over every shift start and break position the rules
// allow, solved with COIN-OR CBC after a start from the rounded and repaired
// LP solution. Runs on the caller's thread; a window calls it from a worker
// thread and follows it through the progress callback.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schichten/eingabe.h"

namespace telidor::schichten {

// The search's time limit in seconds when the planner gives none. They differ
// on purpose: in the tab "Schichten" a planner waits at the screen for the
// plan (and may stop it early), so it stops after 10 s with the best plan
// found; `telidor-calc schichten` runs unattended in scripts and takes 30 s,
// which proves more plans optimal and narrows the gap of the rest.
inline constexpr double kZeitlimitFenster = 10;
inline constexpr double kZeitlimitBefehl = 30;

struct Einstellungen {
    bool umlaufend = false;               // shifts wrap from the end of the horizon to its start
    std::optional<double> unterdeckung;   // cost per missing head and interval; none: full coverage
    double zeitlimit = kZeitlimitFenster; // seconds, wall clock, for the whole search
    int threads = 2;                      // for programs of 4000 shift columns or more
    // Called now and then from the solving threads (one call at a time) with
    // the best cost so far and the bound proven so far: the LP bound while the
    // search runs, the search's own at its end.
    std::function<void(double kosten, double schranke)> fortschritt;
    // Set from any thread to stop: the best plan found so far is returned.
    const std::atomic<bool>* abbrechen = nullptr;
};

// keinStartplan: the time limit or a cancel came before even the first cover
// of a large program was complete; the plan has no shifts (see `hinweis`).
enum class Status { optimal, zeitlimit, unloesbar, keinStartplan };

// `anzahl` people work the shift of rule `regel` starting at interval `beginn`
// (an index into the requirement) for the rule's length, with the break
// starting `pause` intervals after the start (-1: the rule has no break).
struct Schicht {
    int regel = 0;
    int beginn = 0;
    int pause = -1;
    int anzahl = 0;
};

struct Plan {
    Status status = Status::unloesbar;
    double kosten = 0;    // paid hours times their cost, plus missing heads when allowed
    double schranke = 0;  // the best lower bound proven (at least the LP bound)
    double lpSchranke = 0;
    std::vector<Schicht> schichten;
    std::vector<int> geplant;  // heads at work per interval
    int ersteUngedeckt = -1;   // unloesbar: the first interval no shift can cover
    double bezahlteStunden = 0;
    long long spalten = 0;     // shift columns after merging identical ones
    double sekunden = 0;
    // Said to the planner beside the plan: empty, or why the plan is weaker
    // than the search would make it (the LP unsolved within the limit), or
    // why there is none (keinStartplan).
    std::string hinweis;

    // How far the cost lies above the bound, percent.
    double LueckeProzent() const;
    // Whether there are shifts to show (optimal or zeitlimit).
    bool HatPlan() const { return status == Status::optimal || status == Status::zeitlimit; }
};

// Calls from several threads are safe; their branch-and-bound stages take
// turns, because CBC's driver keeps global state.
// Throws Eingabefehler when a rule does not fit the intervals, or when
// `umlaufend` is asked of a horizon that is not a whole day or week.
Plan Plane(const Bedarf& bedarf, const std::vector<Regel>& regeln, const Einstellungen& e);

// Several requirements under the same rules, each planned on its own (queues,
// or weeks that each wrap round): the start plans are found for all at once on
// every core, then the branch-and-bound searches run one after another on all
// their threads, each given an equal share of the time left. The progress
// callback reports on the requirement at hand.
std::vector<Plan> PlaneMehrere(const std::vector<Bedarf>& bedarfe, const std::vector<Regel>& regeln,
                               const Einstellungen& e);

// Whether a branch-and-bound search stopped by a cancel or the deadline is
// still winding down behind a plan already returned (CBC finishes its stage
// first). A program may end without waiting for it; a new search waits.
bool SucheImHintergrund();

// The intervals the shift covers with heads at work (its break left out),
// as indices into the requirement; positions past the end wrap round with
// `umlaufend` and are dropped otherwise.
std::vector<int> Abgedeckt(const Regel& r, const Bedarf& b, int beginn, int pause, bool umlaufend);

}  // namespace telidor::schichten
