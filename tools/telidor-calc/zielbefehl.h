// Combined targets on the command line: `--ziel ART --wert W` given more than
// once (pairs in the order given) for staff and plan, and the new kind
// "Max. Auslastung", searched for the smallest count that meets them all.
#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

#include "calc/tagesplanung.h"
#include "calc/ziele.h"
#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// The exit code of a run whose results are written but whose targets no
// count meets all at once.
inline constexpr int kZieleVerfehlt = 3;

// True when the call asks for combined targets: --ziel or --wert more than
// once, or a kind the staffing window's search does not know.
bool MehrereZieleVerlangt(const Aufruf& a);

// The pairs of --ziel and --wert in the order given. A usage error for a
// kind that names none or counts that differ; a value that is no number,
// or (but for one target of the staffing window's kinds) lies outside the
// kind's range, is refused.
std::vector<calc::Ziel> LiesZiele(const Aufruf& a);

// staff with combined targets.
int PersonalMehrereZiele(const Aufruf& a, Umgebung& u);

// The plan's JSON: the targets in its head, each row's targets.
QJsonObject ZieleKopfJson(const calc::PlanVorgabe& v);
void ZieleZeileJson(QJsonObject& j, const calc::PlanVorgabe& v, const calc::PlanIntervall& r);

// The message of a plan with `anzahl` intervals whose targets no count meets
// all, naming the first (line, label, targets missed).
std::string PlanZieleVerfehlt(std::int64_t anzahl, long long zeile, const std::string& intervall,
                              const std::string& verfehlt);

}  // namespace telidor::tool
