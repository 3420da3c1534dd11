// The commands that compute what one window computes: perf, erlang, staff,
// optimize and estimate.
#pragma once

#include <QJsonObject>
#include <string>

#include "calc/leistung.h"
#include "model/grundparameter.h"
#include "params/grundparameter_texte.h"
#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// The usage error for a --ziel that names no target kind.
inline constexpr char kZielarten[] =
    "--ziel ist eine der Zielarten \"Service Level\", \"Lost Calls\", \"Auslastung\", \"Trunk Load\", \"ASA\", "
    "\"P(0)\", \"Max. Auslastung\"";

// The base-parameter options as the main window's texts; "Stunde" when
// --intervall is not given. A usage error for an interval that is none of the four.
GrundparameterTexte GrundparameterOptionen(const Aufruf& a);

// The base parameters read and checked as every calculation command does:
// refused (exit 2) when a text is no number or the check finds a fault.
Grundparameter LiesGrundparameter(const Aufruf& a);

// The value of an option read as a number under the regional settings; refused
// when it is none.
double ZahlOderAbgelehnt(const Aufruf& a, const std::string& option);

// The metrics of one count as JSON fields of `j`, at full precision.
void LeistungsFelder(QJsonObject& j, const calc::LeistungsWerte& w);

int Leistung(const Aufruf& a, Umgebung& u);    // perf and erlang
int Personal(const Aufruf& a, Umgebung& u);    // staff
int Optimiere(const Aufruf& a, Umgebung& u);   // optimize
int Schaetze(const Aufruf& a, Umgebung& u);    // estimate

}  // namespace telidor::tool
