// One requirement's planning, in the steps that `Plane` and `PlaneMehrere`
// call: the program and a start plan, then the branch-and-bound search. The
// programs too large to list (fine grids) have their own steps
// (grossplanung.cpp).
#pragma once

#include <OsiClpSolverInterface.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "schichten/cbc.h"
#include "schichten/planung.h"
#include "schichten/spalten.h"
#include "schichten/suche.h"

namespace telidor::schichten::intern {

using Uhr = std::chrono::steady_clock;
inline constexpr double kUnendlich = std::numeric_limits<double>::infinity();
// From this many shift columns on they are not listed: the LP holds only
// those priced in, until their coverage, summed, reaches kLpNichtnull (so
// that memory follows the requirement, not the time); it starts from a
// sample of about kStichprobe.
inline constexpr int kSpaltenGross = 30000;
inline constexpr std::size_t kLpNichtnull = 12'000'000;
inline constexpr std::size_t kStichprobe = 600'000;
// The most intervals on which the branch-and-bound search runs for a large program.
inline constexpr int kCbcIntervalle = 3000;
inline constexpr const char* kLpUnfertig = "die LP-Relaxation wurde im Zeitlimit nicht fertig: der Plan ist aus ihrem "
                                    "Zwischenstand gerundet und ergänzt, die Schranke aus ihren Preisen geschätzt";


inline double Genauigkeit(double kosten) { return 1e-9 * std::max(1.0, std::abs(kosten)); }

// One requirement planned in two steps: the program and a start plan (the
// part that runs beside other requirements), then the branch-and-bound search.
class Aufgabe {
public:
    Aufgabe(const Bedarf& bedarf, const std::vector<Regel>& regeln, const Einstellungen& e, Uhr::time_point frist);
    // Builds the program and the start plan, its local search until `bis`.
    void Bereite(Uhr::time_point bis);
    // Searches until `frist` when the start plan is not yet proven optimal.
    Plan Vollende(Uhr::time_point frist);

private:
    int Koepfe(int t) const { return m_bedarf.koepfe[static_cast<std::size_t>(t)]; }
    bool Unerreichbar();
    void Zeilen();
    void Skaliere(double hoechsteSchicht);
    void BaueProgramm();
    void Startplan(Uhr::time_point bis);
    // A program too large to list: a first cover, the LP by pricing, then
    // the start plan from its rounding.
    void BereiteGross(Uhr::time_point bis);
    bool Ergaenze(std::vector<int>& anzahl, std::vector<int>& geplant);
    int Nimm(const Schichtraum::Angebot& a);
    void StartplanGross(Uhr::time_point bis);
    Plan VollendeGross(Uhr::time_point frist);
    void DurchsucheGross();
    void BaueLpGross();
    void Differenzen(const Spalte& s, std::vector<int>& zeilen, std::vector<double>& werte) const;
    std::vector<double> Intervallpreise() const;
    double Schranke(const std::vector<double>& preise, double anteil) const;
    double ErsteSchranke() const;
    // The branch-and-bound search from the start plan; the best plan it
    // finds cheaper than that replaces it.
    void Durchsuche(bool& bewiesen, double& cbcSchranke);
    std::vector<double> StartWerte() const;
    void Uebernimm(const CbcErgebnis& r);
    Plan& Ergebnis(bool bewiesen, double cbcSchranke);
    void BaueLp();
    void LoeseLp();
    void PreiseEin(Uhr::time_point bis);
    void FuegeEin(const std::vector<int>& neu);
    std::vector<double> GlobaleWerte(const double* lpWerte) const;
    double SchrankeAusPreisen(const double* preise) const;
    double Kosten(const std::vector<int>& anzahl, const std::vector<int>& geplant) const;

    const Bedarf& m_bedarf;
    const std::vector<Regel>& m_regeln;
    const Einstellungen& m_einstellungen;
    Uhr::time_point m_start;
    std::shared_ptr<Halt> m_halt;
    int m_anzahlIntervalle = 0;  // intervals of the requirement
    int m_anzahlSpalten = 0;     // shifts that may be planned: the program's integer columns
    int m_schlupf = 0;           // slack columns, one per row when missing heads are allowed
    double m_fehlKosten = kUnendlich;
    double m_faktor = 1;  // the solver's costs are the plan's times this (Kostenfaktor)
    Einstellungen m_skaliert;  // the settings, progress reported in the plan's own terms
    std::vector<Spalte> m_spalten;
    // The shifts the rules allow; on large programs m_spalten holds only
    // those built from it (in the LP or the plans), found by their position.
    std::unique_ptr<Schichtraum> m_raum;
    bool m_implizit = false;
    std::unordered_map<long long, int> m_gebaut;
    std::size_t m_nichtnull = 0;  // intervals covered by the LP's shift columns, summed
    std::vector<char> m_drin;     // per shift column: in the LP
    std::vector<int> m_zeileVon;
    std::unique_ptr<OsiClpSolverInterface> m_lp;
    // The shift columns in the LP, in its order; all of them unless the
    // program is large, when they are priced in as needed.
    std::vector<int> m_imLp;
    std::vector<int> m_lpSpalte;  // the shift column of each LP column; -1: slack
    std::unique_ptr<Suche> m_suche;
    std::vector<int> m_beste;
    std::vector<char> m_getragen;  // the shift columns any LP of the dive used
    Plan m_plan;
    bool m_fertig = false;  // unloesbar: nothing to search
};

}  // namespace telidor::schichten::intern
