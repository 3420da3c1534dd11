// The forecast of the day-planning window as its table holds it: read from a
// CSV file or from rows pasted out of a spreadsheet, each row checked into the
// base parameters of its interval, and the plan's texts and CSV bytes. The
// reading, the checks and the bytes are those of the command line's plan
// (telidor_plan), so that the window and `telidor-calc plan` plan and write
// the same for the same file.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/tagesplanung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "params/grundparameter_texte.h"
#include "params/tagesplanungpar_file.h"
#include "params/zahlen.h"
#include "plan/prognose.h"

namespace telidor::ui::tagesplan {

// The columns of a forecast in the table's order. Every one but the label
// stands in for the main window's input of the same meaning in its row.
enum Eingabespalte { kIntervall, kAnzahl, kTalktime, kWrapup, kSLO, kATA, kSofortaufleger, kRetry, kEingabespalten };

// The column's name in a forecast's header row.
const char* SpaltenName(int spalte);

struct Prognosezeile {
    std::array<std::string, kEingabespalten> zellen;
    long long zeile = 0;  // the line of the file (or of the pasted text) it came from, from 1
    // What the reader refused in the row's other cells (a value under a
    // column without name, more fields than the header): "Zeile N…".
    std::string vorabFehler;
};

struct Prognose {
    std::vector<Prognosezeile> zeilen;
    char trenner = '\t';  // the file's separator ('\t': pasted or typed)
    bool bom = false;     // the file began with a UTF-8 byte order mark, as the plan then does
    std::vector<std::string> unbekannt;  // header names that mean nothing here; their cells are passed over
};

// A forecast file or pasted cells (tab-separated, as spreadsheets copy them),
// or the message why it cannot be read as a whole (no header, a quote left
// open, a column named twice). Pasted rows without a header row come back
// with `ohneKopf` set, their cells in the table's column order.
struct Gelesen {
    Prognose prognose;
    bool ohneKopf = false;
};
std::variant<Gelesen, std::string> LiesPrognoseDatei(const QString& pfad);
std::variant<Gelesen, std::string> LiesEinfuegung(const QString& text);

// How the numbers of a forecast with separator `trenner` are read and
// written, and the separator its plan is written with.
plan::Schreibweise SchreibweiseFuer(char trenner);
char AusgabeTrenner(char trenner);

// One row checked: its base parameters, or what is wrong with it and in
// which column (-1: the row as a whole).
struct Zeilenpruefung {
    std::optional<Grundparameter> gp;
    int spalte = -1;
    std::string text;  // "Zeile N, Spalte X: …" or "Zeile N: …"
};
// `vorgabe`: the main window's inputs in the forecast's notation.
Zeilenpruefung PruefeZeile(const Prognosezeile& z, const GrundparameterTexte& vorgabe, const ZahlLeser& leser);

// The window's targets, the first row and the further ones, their values
// read under the regional settings as the staffing window reads its target;
// or the message naming the first value that kind does not allow. The first
// row must name a kind (not the optimum).
std::variant<std::vector<calc::Ziel>, std::string> LiesZiele(const datafiles::TagesplanungParDaten& d);

// One planned interval as the plan lists it.
using Planzeile = plan::PlanZeile;

// The columns of the plan and one row's texts in them, as the command line
// writes them: label, calls, TSRs, the Erlang C count where the target has
// one, the six metrics, heads, and the value reached (or the net
// contribution of the optimum).
std::vector<std::string> PlanKopf(const calc::PlanVorgabe& v);
std::vector<std::string> PlanFelder(const Planzeile& z, const calc::PlanVorgabe& v, const calc::ZahlFormat& f);

// The totals' header and row below the plan; `spitze` is the busiest row.
std::vector<std::string> SummenKopf(const calc::PlanVorgabe& v);
std::vector<std::string> SummenFelder(const calc::PlanSumme& s, const Planzeile* spitze, const calc::PlanVorgabe& v,
                                      const calc::ZahlFormat& f);

// The plan as CSV bytes, header, rows in order and totals, exactly as the
// command line writes it.
std::string PlanCsv(const std::vector<Planzeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                    const calc::ZahlFormat& f, bool bom);

}  // namespace telidor::ui::tagesplan
