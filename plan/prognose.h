// A day's forecast as a planner brings it: a CSV file, or cells pasted from a
// spreadsheet, turned into one planning row per interval. Used alike by the
// command line's plan and by the day-planning window, so that both read the
// same cells the same way.
//
// Columns: Intervall (a label), Anzahl, Talktime, Wrapup, SLO, ATA,
// Sofortaufleger, Retry, named in a header row in any order, case ignored.
// Every column but the label overrides the base parameter of the same meaning
// for its row; an empty cell keeps the default. A table whose first row names
// no known column has no header row: its columns are then taken in the order
// above (a paste of the bare numbers).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/tagesplanung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "params/grundparameter_texte.h"
#include "params/zahlen.h"
#include "plan/csv_leser.h"

namespace telidor::plan {

enum Spalte { kIntervall, kAnzahl, kTalktime, kWrapup, kSLO, kATA, kSofortaufleger, kRetry, kSpalten };

// The column's name as a header row writes it ("Anzahl").
const char* SpaltenName(Spalte s);

// A forecast refused: where and why. `zeile` counts the lines of the input
// from 1 (0: the input as a whole); `spalte` is empty when no column is meant.
struct Fehler : telidor::Fehler {
    Fehler(long long z, std::string s, std::string t) : telidor::Fehler(std::move(t), z, std::move(s)) {}
    // "Zeile N, Spalte X: text", "Zeile N: text" or the text alone.
    std::string Meldung() const override;
};

// How the numbers of a forecast are written: the reader of its cells and the
// notation of the plan written from it.
struct Schreibweise {
    ZahlLeser leser;
    calc::ZahlFormat format;  // without digit grouping
};

// The notation of a forecast with separator `trenner`: a ";"-separated table
// is German (decimal comma, "." between thousands) unless the user chose the
// regional settings explicitly (`regionGewaehlt`); any other separator follows
// the regional settings.
Schreibweise SchreibweiseFuer(char trenner, bool regionGewaehlt);

// The separator assumed when the first row has no separator at all (a single
// column): ";" where the decimal sign is a comma, else ",".
char ErsatzTrenner(const calc::ZahlFormat& f);

// The rows of a table as read: the header (empty when there is none), the
// records with their line numbers, the separator, and whether the input began
// with a UTF-8 byte order mark.
struct Tabelle {
    std::vector<std::string> kopf;
    long long kopfZeile = 0;
    std::vector<CsvDatensatz> zeilen;
    char trenner = ';';
    bool bom = false;
};

// Reads a whole table. The separator is a tab when the first row has one
// (pasted cells), else ";" when it has one, else ",".
// Throws Fehler (an empty input: "keine Kopfzeile").
Tabelle LiesTabelle(QIODevice& quelle, char ersatzTrenner);
Tabelle LiesTabelleAusDatei(const QString& pfad, char ersatzTrenner);
Tabelle LiesTabelleAusText(const QByteArray& bytes, char ersatzTrenner);

// Where each column stands in the rows (-1 when absent).
struct Kopf {
    std::array<int, kSpalten> stelle{};
    std::size_t breite = 0;
    // Columns whose name means nothing here (a date, a remark): their cells
    // are passed over. The caller tells the user once.
    std::vector<std::string> unbekannt;
    // Places of columns without a name: a value under one is refused.
    std::vector<std::size_t> ohneNamen;
};

// True when the row names at least one known column (so is a header row).
bool IstKopfzeile(const std::vector<std::string>& felder);
// The columns of a header row; throws Fehler for a repeated name and a
// missing Anzahl.
Kopf LiesKopf(const std::vector<std::string>& namen, long long zeile);
// The columns of a table without header row: all of them in their order.
Kopf StandardKopf();


// The notation of option texts (read under the regional settings) turned into
// the notation of the table, so that one reader reads cells and defaults alike.
GrundparameterTexte VorgabenIn(const GrundparameterTexte& t, const ZahlLeser& regional, const Schreibweise& tabelle);

// One interval of the forecast, read and (after Plane) planned.
struct PlanZeile {
    long long zeile = 0;
    std::string intervall;
    Grundparameter gp;
    calc::PlanIntervall ergebnis;
};

// Reads one record: each cell, or `vorgabe` where the cell is empty, read as
// the main window reads its inputs, then the base-parameter check. The call
// count must be a whole number (the main window's rounding is for typed
// input, not for a file). Throws Fehler. `optionen`: the defaults came from command-line options (the
// message for a missing value names the option).
PlanZeile LiesZeile(const CsvDatensatz& d, const Kopf& k, const GrundparameterTexte& vorgabe,
                    const ZahlLeser& leser, bool optionen = false);

// The labels' spacing held against the interval length, row by row: a
// forecast in 5-minute steps planned as quarter hours would give each
// interval a third of its calls. Labels "hh:mm", "Mo hh:mm" … "So hh:mm" and
// "DATE hh:mm" are read (others are passed over); two following labels must
// lie a whole number of intervals apart (a gap over closed hours is fine),
// and labels all the same distance apart must lie one interval apart.
class LabelAbstand {
public:
    // Throws Fehler naming the row's line, both spacings and the label before.
    void pruefe(const PlanZeile& z);
    // Throws Fehler when every label followed the one before at the same
    // distance, other than one interval.
    void ende() const;

private:
    struct Zeit {
        std::string tag;  // the part before the time: "", a weekday or a date
        int minute = 0;
    };
    std::optional<Zeit> m_vorige;
    std::string m_vorigesLabel;
    int m_abstand = -1;  // the one distance seen so far; 0 once they differ
    long long m_zeile = 0;  // the first line at that distance
    std::string m_paar;     // its two labels, for the message
    int m_laenge = 0;
};

// Every row of a table (its header, or StandardKopf when it has none), the
// labels' spacing checked (LabelAbstand).
std::vector<PlanZeile> LiesZeilen(const Tabelle& t, const GrundparameterTexte& vorgabe, const ZahlLeser& leser);

// Plans the rows, in parallel unless `parallel` is false; the same results
// either way, bit for bit.
void Plane(std::vector<PlanZeile>& zeilen, const calc::PlanVorgabe& v, const calc::ZahlFormat& f,
           bool parallel = true);

}  // namespace telidor::plan
