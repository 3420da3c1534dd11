// The roster: which named person works which shift type on which day, keeping
// every hard rule, at the least cost of cover short or over and wishes not
// kept. Small problems: first every person's days in turn, each the best for
// the cover the others leave (an integer program of one person); CBC on the
// whole program from there; then a large-neighbourhood search that frees a
// window of days or a group of people, solves that program with CBC from the
// current roster and keeps what is cheaper, until the time limit; the bound
// is the whole program's LP, or CBC's where it ran on the whole. Large
// problems (more than 20 000 binaries): a first roster day by day without an
// integer program, its rule breaks repaired on windows, single days changed
// while cheaper; then the neighbourhoods, one per worker thread (`threads`)
// on disjoint people, merged after each round; the bound from the LP of the
// people taken together by their rules, on a thread of its own.
// A window follows it through the progress callback and stops it with the
// cancel flag.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "dienstplan/problem.h"

namespace telidor::dienstplan {

struct Einstellungen {
    double zeitlimit = 30;  // seconds, wall clock, for the whole search
    int threads = 2;        // for CBC; on large problems the neighbourhoods searched at once
    // Called now and then with the best objective found and the bound.
    std::function<void(long long zielwert, long long schranke)> fortschritt;
    // Set from any thread to stop: the best roster found so far is returned.
    const std::atomic<bool>* abbrechen = nullptr;
};

enum class Status { optimal, zeitlimit, unloesbar };

struct Dienstplan {
    Status status = Status::unloesbar;
    Zuteilung zuteilung;  // empty when there is none
    long long zielwert = 0;
    long long schranke = 0;  // no roster is cheaper
    long long startwert = 0;  // the first roster's objective
    std::string grund;        // unloesbar, or no roster in the time: why
    double sekunden = 0;
    int nachbarschaften = 0;  // neighbourhoods searched, and how many gave a cheaper roster
    int verbesserungen = 0;

    // How far the objective lies above the bound, percent (0 when both are 0).
    double LueckeProzent() const;
};

Dienstplan Plane(const Problem& p, const Einstellungen& e);

}  // namespace telidor::dienstplan
