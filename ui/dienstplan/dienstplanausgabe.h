// The roster out of the window: the CSV the command writes, and the picture,
// PDF and printout of the roster drawn by graph/dienstplanbild.
#pragma once

#include <QDate>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "dienstplan/problem.h"

class QPagedPaintDevice;

namespace telidor::ui::dienstplanung {

struct Ausgabe {
    dienstplan::Problem problem;
    dienstplan::Zuteilung zuteilung;
    std::set<std::pair<int, int>> festgelegt;  // (person, day of the period)
    std::optional<QDate> veroeffentlicht;
};

// The roster as `telidor-calc dienstplan --out` writes it for the same
// inputs, with a byte order mark (the window's staff come from the register,
// whose exports carry one).
std::string Csv(const Ausgabe& a);
// CSV, PNG, SVG or PDF by the name's suffix, written whole or not at all.
[[nodiscard]] bool Schreiben(const std::string& pfad, const Ausgabe& a, std::string* grund);
// Every page onto a printer, a week per page.
bool Drucken(QPagedPaintDevice& geraet, const Ausgabe& a);

}  // namespace telidor::ui::dienstplanung
