// The columns of the covering program: every shift start and break position
// the rules allow, with those of equal coverage merged into the cheapest.
#pragma once

#include <vector>

#include "schichten/eingabe.h"

namespace telidor::schichten {

struct Spalte {
    int regel = 0, beginn = 0, pause = -1;
    double kosten = 0;
    std::vector<int> zeilen;  // the intervals it covers, ascending
};

std::vector<Spalte> BildeSpalten(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend);

}  // namespace telidor::schichten
