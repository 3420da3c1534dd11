// The two inputs of shift planning, read from CSV records that the caller has
// split into fields: the heads each interval needs, and the shift rules.
// Standard library only, so that a window and the calculator share it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/fehler.h"

namespace telidor::schichten {

// One CSV record: its fields (UTF-8, blanks trimmed) and the line it starts on.
struct Datensatz {
    std::vector<std::string> felder;
    long long zeile = 0;
};

// An input refused; the text names the line (and column) in German,
// "Zeile N, Spalte X: …".
struct Eingabefehler : telidor::Fehler {
    explicit Eingabefehler(std::string t, long long z = 0, std::string s = {})
        : telidor::Fehler(std::move(t), z, std::move(s)) {}
};

inline constexpr int kMinutenTag = 24 * 60;
inline constexpr int kMinutenWoche = 7 * kMinutenTag;
inline constexpr int kWochenHoechstens = 4;  // the longest horizon, in weeks

// The most heads one interval may need.
inline constexpr long long kHoechsteKoepfe = 1000000;

// Heads per interval. `beginn` is the first label's minute within the day
// (labels "hh:mm") or from the first week's Monday 00:00 (labels "Mo hh:mm",
// and "Mo2 hh:mm" … "So4 hh:mm" for weeks 2 to 4 of a longer horizon).
struct Bedarf {
    int minuten = 0;  // length of one interval
    int beginn = 0;
    bool woche = false;
    bool wochenNummern = false;  // labels carry weeks 2 to 4 ("Mo2 08:00"): the period is four weeks
    std::vector<std::string> labels;
    std::vector<int> koepfe;
    std::vector<long long> zeilen;  // the line of each interval in the file

    int Intervalle() const { return static_cast<int>(koepfe.size()); }
    // The minute of the day at which interval `i` starts (i may run past the end).
    int Tagesminute(long long i) const;
    // The label of the interval starting at `i`: the file's own within the
    // horizon, written in its notation past the end.
    std::string Label(long long i) const;
};

// The header row and the rows of the requirement: columns "Intervall" and
// "Köpfe" (or "Bedarf"); other columns are ignored, and the totals block at
// the end of a day plan (a blank line, a row without label, the row "Summe")
// is not read, so that a day plan written by the calculator is read as it is.
// `intervallMinuten` 0 takes the length from the first two labels (60 when
// there is only one); labels in other steps than a length given are refused
// as such.
Bedarf LiesBedarf(const std::vector<Datensatz>& zeilen, int intervallMinuten);

// One shift rule; times in minutes.
struct Regel {
    std::string name;
    int beginnAb = 0, beginnBis = 0;  // minute of the day; bis < ab runs past midnight
    int dauer = 0;                    // breaks included
    int pause = 0;                    // 0: none
    int pauseAb = 0, pauseBis = 0;    // after the start
    double kosten = 0;                // per paid hour
    bool pauseBezahlt = false;
    long long zeile = 0;

    double BezahlteStunden() const { return (dauer - (pauseBezahlt ? 0 : pause)) / 60.0; }
};

std::vector<Regel> LiesRegeln(const std::vector<Datensatz>& zeilen);

// The highest cost the planner takes, per paid hour of a rule and per missing
// head and interval: 10^15. A plan's cost is a sum of such costs times hours
// and heads; up to this limit it stays far below the range where the LP
// solver's checks end the program (1e25), and the solver is handed the costs
// scaled (an exact power of two) so that its tolerances still hold.
inline constexpr double kHoechsteKosten = 1e15;

// Why a cost cannot be planned with (negative, not finite, or above
// kHoechsteKosten); empty when it can. The text follows the value's name:
// "die Kosten sind negativ".
std::optional<std::string> KostenMangel(double kosten);

// The cost per missing head and interval checked as the rules' costs are;
// throws Eingabefehler naming it "Unterdeckung".
void PruefeUnterdeckung(const std::optional<double>& unterdeckung);

// Whether every rule fits the intervals of the requirement: durations and
// breaks whole intervals, and an interval starting within every start and
// break window. Throws Eingabefehler naming line and column.
void PruefeRegeln(const std::vector<Regel>& regeln, const Bedarf& b);

// Start and break windows are met by the intervals that begin within them, so
// a window bound off the intervals' grid moves inward to the next boundary
// ("Beginn_ab 08:10" on half hours: the first shift starts 08:30). One note
// per bound moved, "Zeile N, Spalte X: …", for the planner to be told.
std::vector<std::string> RasterHinweise(const std::vector<Regel>& regeln, const Bedarf& b);

// "hh:mm" as minutes; `tag`: must lie within the day (00:00 to 23:59).
std::optional<int> LiesUhrzeit(const std::string& text, bool tag);
std::string Uhrzeit(int minuten);

}  // namespace telidor::schichten
