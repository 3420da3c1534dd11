// A check of a roster written apart from the code that builds the program:
// from the inputs and the roster alone it walks every person's days, the
// days before the horizon included, and recounts every hard rule, the cover
// and the wishes. Returns the faults found and the objective it counts.
#pragma once

#include <string>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::dienstplan::test {

struct Befund {
    std::vector<std::string> fehler;  // hard rules broken
    long long zielwert = 0;
};

Befund Pruefe(const Problem& p, const Zuteilung& z);
// The hard rules of one person alone (for the exhaustive search).
std::vector<std::string> PruefePerson(const Problem& p, int person, const std::vector<int>& tage);

// What one person's days cost: the wishes not kept and the changes against
// the roster to stay close to.
long long PersonKosten(const Problem& p, int person, const std::vector<int>& tage);

// Records from text: lines split at "\n", fields at ";", numbered from 1.
std::vector<Datensatz> Datensaetze(const std::string& text);

}  // namespace telidor::dienstplan::test
