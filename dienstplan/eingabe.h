// The inputs of a roster, read from CSV records that the caller has split
// into fields: the shift types, the staff with their contracts, the wishes,
// the cover per day and shift, and the roster of the days before. Standard
// library only, so that a window and the calculator share it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/fehler.h"

namespace telidor::dienstplan {

// One CSV record: its fields (UTF-8, blanks trimmed) and the line it starts on.
struct Datensatz {
    std::vector<std::string> felder;
    long long zeile = 0;
};

// An input refused; the text names the line and column in German,
// "Zeile N, Spalte X: …".
struct Eingabefehler : telidor::Fehler {
    explicit Eingabefehler(std::string t, long long z = 0, std::string s = {})
        : telidor::Fehler(std::move(t), z, std::move(s)) {}
};

inline constexpr int kMinutenTag = 24 * 60;
// The largest head count and weight taken: every sum of the objective stays
// an exact whole number in a double.
inline constexpr long long kGroessterBedarf = 10000;
inline constexpr long long kGroesstesGewicht = 1000000;

// A date as days since 1970-01-01, from "YYYY-MM-DD" or "TT.MM.JJJJ".
std::optional<int> LiesDatum(const std::string& text);
std::string DatumText(int tag);  // YYYY-MM-DD
int Wochentag(int tag);          // 0 Monday … 6 Sunday
// "hh:mm" as minutes; `tag`: within the day (00:00 to 23:59), else hours may exceed 24.
std::optional<int> LiesUhrzeit(const std::string& text, bool tag);
std::string Uhrzeit(int minuten);

struct Schichtart {
    std::string name;
    int beginn = 0;  // minute of the day
    int dauer = 0;   // paid minutes
    std::vector<int> nichtDanach;  // shift types not to be worked on the day after
    std::string faehigkeit;        // empty: none needed
    long long zeile = 0;
};

struct Person {
    std::string name;
    std::vector<int> maxSchichten;  // per shift type; -1: no limit
    int minZeit = 0;                // paid minutes over the horizon
    std::optional<int> maxZeit;
    std::optional<int> maxFolgetage;
    int minFolgetage = 0, minFolgefrei = 0;  // 0 and 1: no minimum
    std::optional<int> maxWochenenden;
    std::vector<std::string> faehigkeiten;
    long long zeile = 0;
};

enum class Art { frei, an, aus };

struct Wunsch {
    int person = 0;
    int tag = 0;       // the date, days since 1970-01-01
    int schicht = -1;  // -1: any shift (for frei always)
    Art art = Art::an;
    long long gewicht = 0;
    long long zeile = 0;
};

struct Deckung {
    int tag = 0;  // the date
    int schicht = 0;
    int bedarf = 0;
    long long gewichtUnter = 0, gewichtUeber = 0;
    long long zeile = 0;
};

// The roster of the days just before the horizon: `tage` consecutive dates
// ending the day before it, and per person (index into the staff) the shift of
// each of those days, -1 for a day off; an empty row for a person the file
// does not name.
struct Vorher {
    std::vector<int> tage;
    std::vector<std::vector<int>> schichten;
};

std::vector<Schichtart> LiesSchichtarten(const std::vector<Datensatz>& zeilen);
std::vector<Person> LiesPersonal(const std::vector<Datensatz>& zeilen, const std::vector<Schichtart>& arten);
std::vector<Wunsch> LiesWuensche(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                 const std::vector<Schichtart>& arten);
std::vector<Deckung> LiesBedarf(const std::vector<Datensatz>& zeilen, const std::vector<Schichtart>& arten);
// `beginn`: the horizon's first date; columns from it on are not read.
Vorher LiesVorher(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                  const std::vector<Schichtart>& arten, int beginn);

// A cell the planner has pinned: the person works this shift type that day,
// or is off it (`schicht` -1). Hard, like a day off.
struct Festlegung {
    int person = 0;
    int tag = 0;  // the date
    int schicht = -1;
    long long zeile = 0;
};

// `Mitarbeiter;Tag;Schicht`, an empty Schicht for a day off; a person pinned
// twice on one day is refused.
std::vector<Festlegung> LiesFestlegungen(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                         const std::vector<Schichtart>& arten);
// A roster to stay close to, in the CSV the roster is written as
// (`Mitarbeiter;2027-01-04;…`): per person the type of each day of the
// horizon [beginn, beginn + tage), -1 off, kUngenannt for a day or a person
// it does not name. Columns outside the horizon are passed over.
inline constexpr int kUngenannt = -2;
std::vector<std::vector<int>> LiesVorlage(const std::vector<Datensatz>& zeilen, const std::vector<Person>& personal,
                                          const std::vector<Schichtart>& arten, int beginn, int tage);

// A shift of a plan of shifts (`telidor-calc schichten --json`): its weekday
// (-1 for the plan of a single day), start and length in minutes, and count.
struct GeplanteSchicht {
    int wochentag = -1;
    int beginn = 0, dauer = 0;
    int anzahl = 0;
};

// The shift types of such a plan (one per start and length, named
// "hh:mm-hh:mm") and its counts as the cover of every day of the horizon,
// a week's by weekday.
void AusSchichtplan(const std::vector<GeplanteSchicht>& plan, int beginn, int tage, long long gewichtUnter,
                    long long gewichtUeber, std::vector<Schichtart>& arten, std::vector<Deckung>& bedarf);

}  // namespace telidor::dienstplan
