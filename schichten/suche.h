// A plan found without the branch and bound: the LP solution rounded down,
// the intervals left short filled greedily with the column that covers the
// most of them per unit of cost, shifts no interval needs dropped, then local
// search that takes one shift out at a time and refills.
#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <vector>

#include "spalten.h"

namespace telidor::schichten {

class Suche {
public:
    // `fehlKosten`: cost per missing head and interval; infinity when every
    // interval must be covered (every interval with heads must then have a column).
    Suche(const std::vector<Spalte>& spalten, const std::vector<int>& bedarf, double fehlKosten);

    // Starts from `werte` rounded down (an LP solution, or a plan).
    void setze(const std::vector<double>& werte);
    void repariere(int verboten = -1);
    void entferneUeberfluessige();
    // Improves until nothing improves or the time is up.
    void verbessere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen);

    double kosten() const { return kosten_ + (fehlend_ > 0 ? fehlKosten_ * fehlend_ : 0.0); }
    const std::vector<int>& anzahl() const { return x_; }
    const std::vector<int>& geplant() const { return abdeckung_; }

private:
    void hinzu(int j);
    void weg(int j);

    const std::vector<Spalte>& spalten_;
    std::vector<int> bedarf_;
    double fehlKosten_;
    std::vector<std::vector<int>> proZeile_;
    std::vector<int> x_, abdeckung_;
    double kosten_ = 0;
    long long fehlend_ = 0;
};

}  // namespace telidor::schichten
