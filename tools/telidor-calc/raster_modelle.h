// The queueing models a scenario grid computes its rows with. Each model
// gives the metrics of a count (as perf or erlang print them) and the
// staffing result for a target (as staff, or staff --erlang); a further model
// is one more row of RasterModelle().
#pragma once

#include <QJsonValue>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "params/zielarten.h"

namespace telidor::tool {

// One point of the grid: the base parameters and a count, or a target.
struct RasterPunkt {
    Grundparameter gp;
    std::int32_t tsr = 0;          // without a target: the count
    std::optional<ZielArt> ziel;   // the target's kind
    double wert = 0;               // its value, as typed (percent for the percentages)
};

// A result column: its caption in the CSV header and its JSON key. A column
// without caption is written to JSON only (values the CSV texts stand for).
struct RasterSpalte {
    const char* titel;
    const char* schluessel;
};

// A cell: the text a CSV row shows and the value a JSON row holds.
struct RasterZelle {
    std::string text;
    QJsonValue wert;
};

struct RasterModell {
    const char* name;  // the value of --modell
    // Why the model cannot staff for a kind of target; empty when it can.
    std::string (*ohneZiel)(ZielArt art);
    // Why the model cannot take a combination of base parameters; empty when it can.
    std::string (*ohneGrundparameter)(const Grundparameter& gp);
    // The result columns, with a count or with a target.
    std::vector<RasterSpalte> (*spalten)(bool ziel);
    // The row of a point, one cell per column, in the notation `f`.
    void (*zeile)(const RasterPunkt& p, const calc::ZahlFormat& f, std::vector<RasterZelle>& zellen);
};

// The models, the default first.
const std::vector<RasterModell>& RasterModelle();
// The model of a --modell text; nullptr when it names none.
const RasterModell* RasterModellNamens(const std::string& name);

}  // namespace telidor::tool
