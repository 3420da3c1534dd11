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

    double kosten() const { return m_kosten + (m_fehlend > 0 ? m_fehlKosten * m_fehlend : 0.0); }
    const std::vector<int>& anzahl() const { return m_anzahl; }
    const std::vector<int>& geplant() const { return m_abdeckung; }

private:
    void hinzu(int j);
    void weg(int j);

    const std::vector<Spalte>& m_spalten;
    std::vector<int> m_bedarf;
    double m_fehlKosten;
    std::vector<std::vector<int>> m_proZeile;
    std::vector<int> m_anzahl, m_abdeckung;  // shifts taken per column, heads planned per interval
    double m_kosten = 0;
    long long m_fehlend = 0;
};

}  // namespace telidor::schichten
