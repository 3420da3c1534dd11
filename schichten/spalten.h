// The columns of the covering program: every shift start and break position
// the rules allow. Small programs list them all, those of equal coverage
// merged into the cheapest; on fine grids (a week of minutes has millions)
// `Schichtraum` stands for them without listing them: it counts them, finds
// intervals none reaches, prices them against the rows' prices and lays out a
// first cover, so that only the shifts in use are ever built.
#pragma once

#include <functional>
#include <vector>

#include "schichten/eingabe.h"

namespace telidor::schichten {

struct Spalte {
    int regel = 0, beginn = 0, pause = -1;
    double kosten = 0;
    std::vector<int> zeilen;  // the intervals it covers, ascending
};

std::vector<Spalte> BildeSpalten(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend);

class Schichtraum {
public:
    // Holds `b` and `regeln` by reference: they must outlive it.
    Schichtraum(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend);
    // The solver's costs are the rules' times `faktor` (a power of two, see
    // Kostenfaktor); the costs below are scaled by it.
    void SetzeFaktor(double faktor) { m_faktor = faktor; }

    // Shift columns the rules allow: rule, start and break position, unmerged.
    long long Anzahl() const { return m_anzahl; }
    // The dearest shift's cost (unscaled), 0 when there is none.
    double HoechsteKosten() const;
    // The first interval with heads that no shift reaches; -1: none.
    int ErstesUnerreichtes(const std::vector<int>& koepfe) const;
    // The column of one shift, its cost scaled.
    Spalte Bilde(int regel, int beginn, int pause) const;

    // A shift by its rule, start and break position (-1: none), with its
    // reduced cost or, from Decke, its cost per short interval covered.
    struct Angebot {
        double reduziert = 0;
        int regel = 0, beginn = 0, pause = -1;
    };
    // Against the prices of the intervals (0 where none is needed; negative
    // ones count as 0): for every rule and start the break position worth
    // most, those shifts whose scaled cost lies below their worth in `neu`,
    // and the highest ratio of worth to cost over all shifts (infinite when a
    // free shift is worth something), by which the prices are scaled down to
    // a feasible dual.
    void Preise(const std::vector<double>& preise, std::vector<Angebot>& neu, double& hoechsterAnteil) const;
    // A spread sample of about `nichtnull` nonzeros: every so many starts of
    // each rule, the break where the fewest heads are needed.
    void Stichprobe(const std::vector<int>& koepfe, std::size_t nichtnull, std::vector<Angebot>& aus) const;
    // The first cover, from the heads `geplant` already has: intervals in
    // time order; while one is short, the shift that reaches it and covers
    // the most short intervals per cost (the latest start that reaches it,
    // for each rule, at its best break) is added. With missing heads priced
    // at `fehlKosten` (scaled), a shift dearer than the heads it saves is
    // not added. The shifts added go to `dazu`, one entry per head; false
    // when `weiter` said stop before the cover was complete.
    bool Decke(std::vector<int>& geplant, const std::vector<int>& koepfe, double fehlKosten,
               std::vector<Angebot>& dazu, const std::function<bool()>& weiter) const;

private:
    struct Form {
        int dauer = 0, pause = 0, pauseVon = 0, pauseBis = -1;  // intervals; no break: pauseBis < pauseVon
        double kosten = 0;
        std::vector<char> erlaubt;  // start allowed, per interval
    };
    bool Ganz(const Form& f, int s) const { return m_umlaufend || s + f.dauer <= m_n; }
    void Prefix(const std::vector<double>& preise, std::vector<double>& summe) const;
    template <class F>
    void JederBeginn(const std::vector<double>& summe, int schritt, F&& f) const;

    int m_n = 0;
    bool m_umlaufend = false;
    double m_faktor = 1;
    long long m_anzahl = 0;
    std::vector<Form> m_formen;
    const Bedarf& m_bedarf;
    const std::vector<Regel>& m_regeln;
};

}  // namespace telidor::schichten
