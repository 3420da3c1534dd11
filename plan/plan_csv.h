// The plan as CSV text, exactly as the command line's plan writes it: a header
// row, one row per interval, a blank line and the totals, lines ended by CR LF,
// fields quoted where they need it, numbers in the forecast's notation.
#pragma once

#include <string>
#include <vector>

#include "calc/tagesplanung.h"
#include "calc/zahlformat.h"
#include "plan/prognose.h"

namespace telidor::plan {

// The UTF-8 byte order mark a plan may start with, so that a spreadsheet
// reads its umlauts.
inline constexpr char kBom[] = "\xEF\xBB\xBF";

// Writes the parts one by one (the command line streams long plans).
class PlanCsv {
public:
    PlanCsv(char trenner, const calc::PlanVorgabe& v, const calc::ZahlFormat& f);

    std::string Kopf() const;
    std::string Zeile(const PlanZeile& z) const;
    // The blank line and the two rows of totals; `spitze` is the row with the
    // most TSRs (nullptr when there are no rows).
    std::string Summen(const calc::PlanSumme& s, const PlanZeile* spitze) const;

    // The same rows as fields, for a table that shows them as written.
    std::vector<std::string> KopfFelder() const;
    std::vector<std::string> Felder(const PlanZeile& z) const;
    std::vector<std::string> SummenKopfFelder() const;
    std::vector<std::string> SummenFelder(const calc::PlanSumme& s, const PlanZeile* spitze) const;

private:
    std::string zeile(const std::vector<std::string>& felder) const;

    char m_trenner;
    calc::PlanVorgabe m_vorgabe;
    calc::ZahlFormat m_format;
    bool m_erlangC;
};

// The whole plan of rows already planned (Plane), with their totals.
std::string PlanCsvText(const std::vector<PlanZeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                        const calc::ZahlFormat& f, bool bom);

}  // namespace telidor::plan
