// The staffing search: the TSR count that meets a target of one metric, under
// the abandonment model and, for comparison, under plain Erlang C.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/erlang_c.h"
#include "calc/leistung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "params/zielarten.h"

namespace telidor::calc {

using telidor::ZielArt;
using telidor::ZielArtAusText;
using telidor::ZielArtText;

// The bounds of a search; a kind not chosen keeps its neutral value.
struct Zielgrenzen {
    double SLMin = 1, LCMax = -1, OCCMin = -1, TKLDMax = -1, ASAMax = -1, P0Max = -1;
};

struct Personalbedarf {
    std::int32_t TSR = 0;  // the count found
    Zielgrenzen grenzen;
    double Talkanteil = 0;
    LeistungsWerte werte;  // metrics of the count found
    std::string TSRText;  // lblOutTSRKap
    KennzahlTexte texte;  // lblOutSLKap, lblOutLCKap, lblOutOCCKap, lblOutTKLDKap, lblOutASAKap, lblOutP0Kap
    // The value reached, written into the target box when the target was missed.
    std::optional<std::string> writeBack;
    // Plain Erlang C knows no lost calls: a lost-call target offers no comparison.
    bool vergleichMoeglich = false;
};

// The captions of the target row for a kind: "Mindestens" for a metric that
// must reach the value, "Maximal" for one that must stay below it, and the
// unit the value is typed in.
struct ZielBeschriftung {
    const char* Bedingung;  // lblVariableBeschriftung
    const char* Einheit;    // lblEinheit
};
ZielBeschriftung ZielBeschriftungFuer(ZielArt art);

// Whether a typed target allows the search. `v` is the target text read as a
// number (nullopt: no number, or empty). A percentage must lie within 0 to
// 100 % (v / 100 from 0 to 1, both ends included), a trunk load or an ASA
// must not be negative; no number never allows it. nullopt when the kind
// names none: the command is then left as it is.
std::optional<bool> ZielwertZulaessig(std::optional<ZielArt> art, std::optional<double> v);

// `art` nullopt: a kind text that names none; the search then runs to the 1 % bound.
// A kind the staffing window does not list (EinzelnGesucht false) is searched
// by SucheMehrereZiele (calc/ziele.h) instead.
Personalbedarf SuchePersonalbedarf(std::optional<ZielArt> art, double zielwert, const Grundparameter& gp,
                                   const ZahlFormat& f);

// The Erlang C count for the bounds of the last search, with its texts.
struct PersonalbedarfErlangC {
    std::int32_t TSR = 0;
    ErlangCWerte werte;
    ErlangCTexte texte;
};
PersonalbedarfErlangC SuchePersonalbedarfErlangC(const Zielgrenzen& grenzen, double Talkanteil,
                                                 const Grundparameter& gp, const ZahlFormat& f);

}  // namespace telidor::calc
