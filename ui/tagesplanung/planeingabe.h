// The forecast of the day-planning window: read from a CSV file or from rows
// pasted out of a spreadsheet, each row checked into the base parameters of
// its interval, and the plan written as CSV. The rules are those of the
// command line's day plan, so that the window and `telidor-calc plan` plan
// and write the same for the same file.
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
#include "params/grundparameter.h"
#include "params/grundparameter_texte.h"
#include "params/zahlen.h"

namespace telidor::ui::tagesplan {

// The columns of a forecast in the table's order. Every one but the label
// stands in for the main window's input of the same meaning in its row.
enum Eingabespalte { kIntervall, kAnzahl, kTalktime, kWrapup, kSLO, kATA, kSofortaufleger, kRetry, kEingabespalten };

// The column's name in a forecast's header row.
const char* SpaltenName(int spalte);

struct Prognosezeile {
    std::array<std::string, kEingabespalten> zellen;
    long long zeile = 0;  // the line of the file (or of the pasted text) it came from, from 1
};

struct Prognose {
    std::vector<Prognosezeile> zeilen;
    char trenner = ';';  // the file's separator, which the written plan keeps
};

// A forecast file, or the message why it cannot be read as a whole (no
// header, an unknown column, a quote left open).
std::variant<Prognose, std::string> LiesPrognoseDatei(const QString& pfad, const calc::ZahlFormat& f);

// Rows as spreadsheets copy them: tab-separated, one per line. When the first
// row names the columns, the cells are placed by name and `mitKopf` is set;
// otherwise they stand in the table's column order.
struct Einfuegung {
    std::vector<std::vector<std::string>> zeilen;
    std::optional<Prognose> prognose;  // set when the rows came with a header row
};
std::variant<Einfuegung, std::string> LiesEinfuegung(const QString& text);

// The separator a plan without a file is written with: ";" under a decimal
// comma, "," otherwise.
char StandardTrenner(const calc::ZahlFormat& f);

// One row checked: its base parameters, or what is wrong with it and in
// which column (-1: the row as a whole).
struct Zeilenpruefung {
    std::optional<Grundparameter> gp;
    int spalte = -1;
    std::string text;  // "Zeile N, Spalte X: …" or "Zeile N: …"
};
Zeilenpruefung PruefeZeile(const Prognosezeile& z, const GrundparameterTexte& vorgabe, const ZahlLeser& leser);

// One planned interval as the plan lists it.
struct Planzeile {
    std::string intervall;
    Grundparameter gp;
    calc::PlanIntervall ergebnis;
};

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

// The plan as CSV bytes, header, rows in order and totals, as the command
// line writes it.
std::string PlanCsv(const std::vector<Planzeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                    const calc::ZahlFormat& f);

}  // namespace telidor::ui::tagesplan
