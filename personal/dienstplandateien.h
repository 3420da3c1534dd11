// The roster's files, read and written in one place for the command line and
// the roster window: the CSV files of shift types, staff, wishes, cover and the
// previous roster (from a path or from text held in memory), the plan of
// shifts as `telidor-calc --json schichten` writes it, and the roster as the
// CSV that `--out` writes and `--vorher` reads. Every refusal is a
// `Dateifehler` whose German text begins with the file's path or name, then
// line and column as dienstplan's readers give them.
#pragma once

#include <string>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::personal {

struct Dateifehler {
    std::string text;
};

// A CSV file split into records, and whether it began with a UTF-8 byte order mark.
struct CsvInhalt {
    std::vector<dienstplan::Datensatz> zeilen;
    bool bom = false;
};

// A semicolon CSV file (UTF-8 or Windows-1252, `sep=;`, CRLF) as records.
CsvInhalt LiesDienstplanCsv(const std::string& pfad);
// The same from bytes in memory; `name` stands for the file in a refusal.
CsvInhalt DienstplanCsvText(const std::string& inhalt, const std::string& name);

// Each input through dienstplan's reader, a refusal prefixed with `name`
// (the path, or what the caller calls text held in memory).
std::vector<dienstplan::Schichtart> Schichtarten(const CsvInhalt& c, const std::string& name);
std::vector<dienstplan::Deckung> Bedarf(const CsvInhalt& c, const std::string& name,
                                        const std::vector<dienstplan::Schichtart>& arten);
std::vector<dienstplan::Person> Personal(const CsvInhalt& c, const std::string& name,
                                         const std::vector<dienstplan::Schichtart>& arten);
std::vector<dienstplan::Wunsch> Wuensche(const CsvInhalt& c, const std::string& name,
                                         const std::vector<dienstplan::Person>& personal,
                                         const std::vector<dienstplan::Schichtart>& arten);
dienstplan::Vorher Vorher(const CsvInhalt& c, const std::string& name, const std::vector<dienstplan::Person>& personal,
                          const std::vector<dienstplan::Schichtart>& arten, int beginn);

// The same, each from a file.
std::vector<dienstplan::Schichtart> LiesSchichtarten(const std::string& pfad);
std::vector<dienstplan::Deckung> LiesBedarf(const std::string& pfad, const std::vector<dienstplan::Schichtart>& arten);
// `bom`: set to whether the staff file began with a byte order mark (the roster CSV follows it).
std::vector<dienstplan::Person> LiesPersonal(const std::string& pfad, const std::vector<dienstplan::Schichtart>& arten,
                                             bool* bom = nullptr);
std::vector<dienstplan::Wunsch> LiesWuensche(const std::string& pfad, const std::vector<dienstplan::Person>& personal,
                                             const std::vector<dienstplan::Schichtart>& arten);
dienstplan::Vorher LiesVorher(const std::string& pfad, const std::vector<dienstplan::Person>& personal,
                              const std::vector<dienstplan::Schichtart>& arten, int beginn);

// The shifts of a plan written by `telidor-calc --json schichten`, for a day or a week.
std::vector<dienstplan::GeplanteSchicht> LiesSchichtplan(const std::string& pfad);

// The roster grid as CSV: "Mitarbeiter;2027-01-04;…", then per person the
// shift type of each day or an empty cell; with a UTF-8 byte order mark when
// `bom`. `schichten[person][day]` holds the type's name, empty for a day off.
std::string RasterCsv(int beginn, int tage, const std::vector<std::string>& personen,
                      const std::vector<std::vector<std::string>>& schichten, bool bom);
// The roster of a problem in that shape: the bytes `telidor-calc dienstplan --out` writes.
std::string DienstplanCsv(const dienstplan::Problem& p, const dienstplan::Zuteilung& z, bool bom);

}  // namespace telidor::personal
