// The roster as an integer program for COIN-OR: one binary per person, day
// and shift type the person may work; the hard rules as linear rows; the
// cover short and over as continuous columns at their weights, the wishes on
// the binaries. Built for some people on some days, with everyone else and
// every other day held as in a given roster: the whole problem, the problem
// of one person, or a neighbourhood of the search.
#pragma once

#include <OsiClpSolverInterface.hpp>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::dienstplan {

class Modell {
public:
    // `personen` are free on the days [von, bis); the rest stays as in `fest`.
    Modell(const Regelwerk& r, const std::vector<int>& personen, int von, int bis, const Zuteilung& fest);
    // A relaxation of the whole horizon for a bound: the people of each group
    // (same rules and days before the horizon, see `Gruppen`) become one
    // column per day and type that counts how many of them work it. Each row
    // is the sum of the group's rows; the heads a day and type allows, the
    // shifts per type and the wishes are bounded from the members' own
    // (the wishes by the cheapest member). Every roster maps onto it, so its
    // LP is a lower bound of the whole program's. `frei`: a roster of days
    // off only.
    Modell(const Regelwerk& r, const std::vector<std::vector<int>>& gruppen, const Zuteilung& frei);
    // The people with the same rules (all but Max_Schichten, the name and the
    // wishes) and the same days before the horizon.
    static std::vector<std::vector<int>> Gruppen(const Regelwerk& r);

    OsiClpSolverInterface& lp() { return m_lp; }
    int spalten() const { return static_cast<int>(m_unten.size()); }
    int binaere() const { return static_cast<int>(m_x.size()); }
    // The columns' values for a roster (a start for the search).
    std::vector<double> werte(const Zuteilung& z) const;
    // The free people's days of `z` as the columns' values have them.
    void uebernimm(const double* werte, Zuteilung& z) const;
    // The objective of the whole problem is the program's plus this (the
    // weights of wishes to work, paid unless the program's binaries keep them).
    double konstante() const { return m_konstante; }

private:
    struct X {
        int p, d, s;
    };
    struct Ausdruck {
        std::vector<std::pair<int, double>> terme;
        double konstante = 0;
    };
    int Spalte(double unten, double oben, double kosten);
    void Zeile(const Ausdruck& a, double unten, double oben);
    void Tag(Ausdruck& a, int p, int i, double faktor) const;  // adds y of person p's day i
    void Person(int p);
    void Spalten(const std::vector<int>& personen);
    void Gruppenspalten();
    // For a group (per member, as its rows are scaled): the members free to
    // work the day, and the most shifts of a type (-1: not bounded).
    double Verfuegbar(int p, int d) const;
    double MaxSchichten(int p, int s) const;
    void Laden();
    void Bedarf();

    const Regelwerk& m_r;
    std::vector<int> m_personen;
    int m_von, m_bis;
    const Zuteilung& m_fest;
    std::vector<X> m_x;
    std::vector<int> m_xVon;  // [local person][day - von][type] → column, -1 none
    std::vector<int> m_lokal;  // person → local index, -1 when held
    // Weekend columns (the days they stand for) and cover columns (cell, rest).
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> m_wochenenden;
    struct Zelle {
        int d, s, rest, unter, ueber;  // the columns short and over, -1 none
    };
    std::vector<Zelle> m_zellen;
    std::vector<double> m_unten, m_oben, m_kosten, m_zeileUnten, m_zeileOben, m_elemente;
    std::vector<int> m_zeilenIndex, m_spaltenIndex;
    double m_konstante = 0;
    // The aggregated model: the members of each group (the first stands for
    // them) and the group's factor while its rows are written.
    std::vector<std::vector<int>> m_gruppen;
    double m_faktor = 1;
    OsiClpSolverInterface m_lp;
};

}  // namespace telidor::dienstplan
