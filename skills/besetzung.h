// Multi-skill staffing: per interval the cheapest whole number of agents of
// each profile whose time, divided over their skills, gives every queue its
// TSRs. An agent who can take two queues counts once, not once per queue.
//
// The integer program of one interval: y_p ≥ 0 whole agents per profile,
// x_{p,s} ≥ 0 of their time on each skill s of profile p, Σ_s x_{p,s} ≤ y_p,
// Σ_p x_{p,s} ≥ bedarf_s, minimise Σ_p kosten_p · y_p. Solved with COIN-OR
// CBC, in the agents alone with a row per set of queues (see Ganzzahlig);
// the bound is the LP of the program above (Clp). With whole requirements every queue simply
// takes the cheapest profile that has its skill; where queues need parts of
// an agent, an agent with several skills serves them together.
#pragma once

#include <cstddef>
#include <vector>

#include "skills/aufteilung.h"

namespace telidor::skills {

enum class Status { optimal, unloesbar };

// The most queues that need TSRs in one interval: the search takes a row per
// set of them.
inline constexpr std::size_t kHoechstensWarteschlangen = 12;

struct Einsatz {
    Status status = Status::optimal;
    std::vector<long long> anzahl;  // agents per profile
    Aufteilung aufteilung;          // their division over their skills, hundredths (empty when unloesbar)
    double kosten = 0;              // Σ kosten_p · anzahl_p, summed in profile order
    double schranke = 0;            // the LP bound
};

// One interval: `bedarf` holds the hundredths of a TSR every skill needs (0 needs nobody).
// Profile costs must be positive. Unloesbar when a skill that needs TSRs
// has no profile.
Einsatz Besetze(const std::vector<Profil>& profile, const std::vector<long long>& bedarf);

struct Besetzung {
    Status status = Status::optimal;  // unloesbar when one interval is
    std::vector<Einsatz> intervalle;
    double kosten = 0;    // the intervals' costs summed in their order
    double schranke = 0;  // the intervals' bounds summed in their order
};

// Every interval: `bedarf[i][s]` are the hundredths of a TSR of skill s in interval i.
// Intervals with the same requirement are solved once.
Besetzung BesetzeAlle(const std::vector<Profil>& profile, const std::vector<std::vector<long long>>& bedarf);

}  // namespace telidor::skills
