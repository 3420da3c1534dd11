// Whether a count meets a staffing target under plain Erlang C, and the
// smallest count that does. The staffing window's Erlang C search stops at
// the first count whose probability of waiting is below 1 %, met or not; a
// planner comparing staff needs to know when that count falls short, and the
// day plan needs the count that really meets the target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/erlang_c.h"
#include "calc/personalbedarf.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"

namespace telidor::calc {

// Whether the Erlang C metrics of a count meet the target of kind `art` with
// the bounds of the staffing search (an unstable queue meets no trunk load or
// ASA target). A lost-call target is always met: Erlang C loses no call.
bool ErlangCErfuellt(ZielArt art, const Zielgrenzen& g, const ErlangCWerte& w);

// The value reached, as the staffing window writes it into its target box,
// when the count misses the target; nullopt when it meets it.
std::optional<std::string> ErlangCVerfehlt(ZielArt art, const Zielgrenzen& g, const ErlangCWerte& w,
                                           const ZahlFormat& f);

// The smallest count that meets the target under Erlang C: the search's count
// when it meets it, else the counts above it in turn, past the 1 % bound.
// nullopt when no count does (a trunk load below the talking TSRs' share, an
// ASA below 0): once the probability of waiting has reached 0 no further TSR
// changes a metric that more TSRs improve. An occupancy target (a minimum,
// which fewer TSRs meet) keeps the search's count.
std::optional<std::int32_t> KleinsteErlangCAnzahl(ZielArt art, const Zielgrenzen& g, double Talkanteil,
                                                  const Grundparameter& gp, const ZahlFormat& f);

}  // namespace telidor::calc
