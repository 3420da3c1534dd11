// A plan found without the branch and bound: the LP solution rounded down,
// the intervals left short filled greedily with the column that covers the
// most of them per unit of cost, shifts no interval needs dropped, then local
// search that takes one shift out at a time and refills.
#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <vector>

#include "schichten/spalten.h"

namespace telidor::schichten {

class Suche {
public:
    // `fehlKosten`: cost per missing head and interval; infinity when every
    // interval must be covered (every interval with heads must then have a column).
    Suche(const std::vector<Spalte>& spalten, const std::vector<int>& bedarf, double fehlKosten);

    // Starts from `werte` rounded down (an LP solution, or a plan).
    void Setze(const std::vector<double>& werte);
    void Repariere(int verboten = -1);
    void EntferneUeberfluessige();
    // Improves until nothing improves or the time is up.
    void Verbessere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen);
    // Ruin and recreate until `bis`: the shifts starting within a random
    // stretch of the horizon taken out, the intervals left short filled anew,
    // shifts no interval needs dropped; kept when no dearer, undone otherwise.
    // Leaves the plan stuck in a local optimum of Verbessere for a cheaper one.
    void Erschuettere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen);

    double Kosten() const { return m_kosten + (m_fehlend > 0 ? m_fehlKosten * m_fehlend : 0.0); }
    const std::vector<int>& Anzahl() const { return m_anzahl; }
    const std::vector<int>& Geplant() const { return m_abdeckung; }

private:
    void Hinzu(int j);
    void Weg(int j);

    const std::vector<Spalte>& m_spalten;
    std::vector<int> m_bedarf;
    double m_fehlKosten;
    std::vector<std::vector<int>> m_proZeile;
    std::vector<int> m_anzahl, m_abdeckung;  // shifts taken per column, heads planned per interval
    double m_kosten = 0;
    long long m_fehlend = 0;
};

}  // namespace telidor::schichten
