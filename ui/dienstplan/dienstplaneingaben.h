// What the roster window plans from, held as the cell texts of the roster's
// CSV files (staff, shift types, wishes, cover, pins), so that dienstplan's
// readers check the window's tables exactly as they check the files of
// `telidor-calc dienstplan`, and the window's roster equals the command's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::ui::dienstplanung {

using Zeile = std::vector<std::string>;
using Zeilen = std::vector<Zeile>;

// The columns of each table as the files name them.
inline const Zeile kPersonalKopf = {"Mitarbeiter",   "Max_Schichten", "Min_Zeit",        "Max_Zeit",    "Max_Folgetage",
                                    "Min_Folgetage", "Min_Folgefrei", "Max_Wochenenden", "Faehigkeiten"};
inline const Zeile kArtenKopf = {"Schicht", "Beginn", "Dauer", "Nicht_danach", "Faehigkeit"};
inline const Zeile kWunschKopf = {"Mitarbeiter", "Tag", "Schicht", "Art", "Gewicht"};
inline const Zeile kBedarfKopf = {"Tag", "Schicht", "Bedarf", "Gewicht_Unter", "Gewicht_Ueber"};
inline const Zeile kFestKopf = {"Mitarbeiter", "Tag", "Schicht"};

struct Eingaben {
    int beginn = 0;  // the period's first date, days since 1970-01-01
    int tage = 28;
    int ruhezeit = 11 * 60;
    Zeilen personal, wuensche, fest;
    // The cover: the day plan's shift plan with the two weights, or the rows
    // of a cover file with its shift types.
    bool ausSchichtplan = true;
    std::vector<dienstplan::GeplanteSchicht> schichtplan;
    long long gewichtUnter = 100, gewichtUeber = 1;
    Zeilen arten, bedarf;
    // The published roster before the period ("--vorher"), and the last
    // roster of this period to stay close to ("--vorlage"), as CSV text.
    std::string vorherCsv, vorlageCsv;
    long long aenderungsgewicht = 1;
};

// An input refused: which table and the reader's "Zeile N, Spalte X: …".
struct Eingabefehler {
    std::string text;
};

// The shift types the cover names: those of the shift plan or of the file.
std::vector<dienstplan::Schichtart> Arten(const Eingaben& e);
// The problem as `telidor-calc dienstplan` builds it from the same files.
dienstplan::Problem Problem(const Eingaben& e);

// Records of a table with its header, numbered as the table's rows are
// shown: the header 0, the first row 1.
std::vector<dienstplan::Datensatz> Datensaetze(const Zeile& kopf, const Zeilen& zeilen);

// Why the staff table cannot be read (empty when it can): the reader's
// message naming the line and the column of the rule the cell breaks.
std::string PersonalPruefen(const Zeilen& personal, const std::vector<dienstplan::Schichtart>& arten);

// A date as the files write it, and back (nullopt when none).
std::string Datum(int tag);
std::optional<int> Datum(const std::string& text);

}  // namespace telidor::ui::dienstplanung
