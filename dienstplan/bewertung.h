// What a roster costs and where: the cover per day and shift type, the heads
// short or over and the wishes not kept, each with its weight.
#pragma once

#include <vector>

#include "dienstplan/problem.h"

namespace telidor::dienstplan {

// aenderung: a cell that differs from the roster to stay close to; its
// `schicht` is the new one (-1 off).
enum class Verstoss { unterdeckung, ueberdeckung, wunschAn, wunschAus, aenderung };

struct Verletzung {
    Verstoss art = Verstoss::unterdeckung;
    int person = -1;   // -1 for the cover
    int tag = 0;       // day of the horizon
    int schicht = -1;  // -1: a wish for any shift
    long long menge = 0, kosten = 0;
};

struct Abdeckung {
    int tag = 0, schicht = 0;
    int bedarf = 0, geplant = 0;
};

// Every cell the cover names in the horizon or the roster fills, by day and type.
std::vector<Abdeckung> Abdeckungen(const Regelwerk& r, const Zuteilung& z);
// By day, the cover first, then the wishes in the order of their file, then
// the changes by person.
std::vector<Verletzung> Verletzungen(const Regelwerk& r, const Zuteilung& z);
// The objective: the sum of the violations' costs.
long long Zielwert(const Regelwerk& r, const Zuteilung& z);

}  // namespace telidor::dienstplan
