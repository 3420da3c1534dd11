// The staff register: one SQLite file (`Telidor.sqlite` in the program's data
// folder) with the staff and their contracts, the wishes by day, the shift
// types and the rosters published per period.
//
// Rows go in and out as the cell texts of the roster's CSV files, in the
// columns named below, so that dienstplan's readers check them as they check
// the files; dates are days since 1970-01-01, as dienstplan::LiesDatum gives
// them.
//
// Errors: `Oeffnen` and every other member throw `RegisterFehler`, whose
// German text names the file's path: a file that is not a register, is
// damaged, written by a newer program, not readable or writable, or locked by
// another program past the wait. The file is never overwritten or repaired;
// the caller may start a new register under another name.
//
// Every change is one transaction: it is in the file whole, or not at all,
// also when the program is killed while writing (rollback journal,
// synchronous=FULL).
//
// Qt loads its SQLite driver as a plugin: a QCoreApplication (or QApplication)
// must exist before a register is opened.
//
// Threads: a register object, like the Qt SQL connection it owns (a uniquely
// named one per object), belongs to the thread that opened it. A worker thread
// opens a `Register` of its own on the same path; SQLite's locks and the wait
// keep the two apart.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "dienstplan/problem.h"

namespace telidor::personal {

struct RegisterFehler {
    QString text;
};

// One row of a table: the cells in the order of its columns.
using Zeile = std::vector<std::string>;
using Zeilen = std::vector<Zeile>;

// The columns of the staff, shift type and wish CSV files as stored.
inline const std::vector<std::string> kPersonalSpalten = {
    "Mitarbeiter",   "Max_Schichten", "Min_Zeit",        "Max_Zeit",    "Max_Folgetage",
    "Min_Folgetage", "Min_Folgefrei", "Max_Wochenenden", "Faehigkeiten"};
inline const std::vector<std::string> kSchichtartSpalten = {"Schicht", "Beginn", "Dauer", "Nicht_danach", "Faehigkeit"};
inline const std::vector<std::string> kWunschSpalten = {"Mitarbeiter", "Tag", "Schicht", "Art", "Gewicht"};

// The wait for a register another program holds locked, by default.
inline constexpr int kWartezeitMs = 5000;

// A roster as published for a period.
struct VeroeffentlichterPlan {
    int beginn = 0, tage = 0;
    std::vector<std::string> personen;
    std::vector<std::vector<std::string>> schichten;  // [person][day]: the type's name, empty for a day off
    QString zeitpunkt;                                // when, ISO 8601 in UTC ("2027-01-01T08:30:00Z")
};

namespace intern {
// What a register's statements need: the file for messages, the connection's
// name and the wait for a lock.
struct Ort {
    QString pfad, verbindung;
    int wartezeitMs = kWartezeitMs;
};
}  // namespace intern

class Register {
public:
    // Opens the register at `pfad`, making a new one when there is no file
    // (or an empty one) and bringing an older one up to the current schema.
    static Register Oeffnen(const QString& pfad, int wartezeitMs = kWartezeitMs);

    Register(Register&& r) noexcept;
    Register& operator=(Register&& r) noexcept;
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;
    ~Register();

    const QString& pfad() const { return m_ort.pfad; }

    // The staff in their order, each row the cells of kPersonalSpalten; the
    // setter replaces the whole list.
    Zeilen Personal() const;
    void SetzePersonal(const Zeilen& zeilen);
    // The shift types, each row the cells of kSchichtartSpalten.
    Zeilen Schichtarten() const;
    void SetzeSchichtarten(const Zeilen& zeilen);
    // The wishes from day `von` to day `bis` (both included), each row the
    // cells of kWunschSpalten with the day as YYYY-MM-DD; the setter replaces
    // every wish of those days (a row's day may also be written TT.MM.JJJJ and
    // must lie within them).
    Zeilen Wuensche(int von, int bis) const;
    void SetzeWuensche(int von, int bis, const Zeilen& zeilen);

    // Stores the roster of the `tage` days from `beginn` as that period's,
    // replacing one published for the same first day; `zuteilung[person][day]`
    // indexes `artnamen`, -1 for a day off.
    void Veroeffentliche(int beginn, int tage, const std::vector<std::string>& personen,
                         const std::vector<std::string>& artnamen, const dienstplan::Zuteilung& zuteilung);
    std::optional<VeroeffentlichterPlan> Veroeffentlichung(int beginn) const;
    // The published roster of the `tage` days just before `beginn` as the CSV
    // that `--vorher` and dienstplan::LiesVorher read: the days back from the
    // day before as far as they are published (a later period's roster over
    // an earlier one's), every person of them; empty when the day before
    // `beginn` was never published.
    std::string VorherCsv(int beginn, int tage) const;

    // The staff and wish CSV files of `telidor-calc dienstplan`. An import is
    // checked by dienstplan's readers against the register's shift types (or,
    // while it has none, the types the file names) and its staff, and changes
    // nothing on a refused file; a wish import replaces the wishes of the
    // days from the file's first to its last. An export is UTF-8 with a byte
    // order mark (for spreadsheets), written whole or not at all.
    void ImportierePersonal(const QString& pfad);
    void ExportierePersonal(const QString& pfad) const;
    void ImportiereWuensche(const QString& pfad);
    void ExportiereWuensche(const QString& pfad, int von, int bis) const;

    // The staff and wishes of the register as CSV text, and the same read
    // back (what the import and export write and read).
    std::string PersonalCsv() const;
    std::string WuenscheCsv(int von, int bis) const;

private:
    explicit Register(intern::Ort ort) : m_ort(std::move(ort)) {}
    intern::Ort m_ort;
};

}  // namespace telidor::personal
