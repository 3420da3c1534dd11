// Combined staffing targets: the smallest TSR count that meets several
// targets at once (service level at least 80 %, occupancy at most 85 % and
// lost calls at most 5 %), under the abandonment model and, for comparison,
// under plain Erlang C.
//
// A count meets a target when its metric lies on the target's side of the
// value, the value itself included: "Service Level" and "Auslastung" ask for
// at least, the others for at most ("Max. Auslastung": occupancy at most).
// Occupancy, trunk load and mean wait meet no target where the results panel
// shows no number for them (zero TSRs, an overloaded count). An occupancy
// minimum bounds the count from above, every other kind from below, so a
// combination may be met by no count at all: the search then says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/erlang_c.h"
#include "calc/leistung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "params/zielarten.h"

namespace telidor::calc {

// One target: a kind and its value as typed into a target box (percent for
// the percentages, lines for the trunk load, seconds for the mean wait).
struct Ziel {
    ZielArt art = ZielArt::ServiceLevel;
    double wert = 0;
};

// A target at the count a search ended with.
struct Zielstand {
    Ziel ziel;
    bool erfuellt = false;
    // The value reached in the target's unit (85.7 for 85.7 %); none where
    // the panel shows no number.
    std::optional<double> erreicht;
    // As the staffing window writes a value reached into its target box
    // ("85,7"), or the panel's text where it shows no number ("zu hoch").
    std::string erreichtText;
};

// The result of the search under the abandonment model.
struct MehrereZiele {
    std::int32_t TSR = 0;
    // Every target met at TSR. When no count meets them all, TSR is the
    // smallest count that meets every target but the occupancy minimums, or,
    // where none does, the count from which more TSRs change nothing but the
    // occupancy.
    bool erfuellt = false;
    double Talkanteil = 0;
    LeistungsWerte werte;  // metrics of TSR
    std::string TSRText;
    KennzahlTexte texte;  // as the staffing window shows them
    std::vector<Zielstand> ziele;  // in the order given
};

// `ziele` holds at least one target.
MehrereZiele SucheMehrereZiele(const std::vector<Ziel>& ziele, const Grundparameter& gp, const ZahlFormat& f);

// Plain Erlang C loses no calls: it compares every target but "Lost Calls",
// and there is a comparison when one such target is given.
bool ErlangCVergleichbar(const std::vector<Ziel>& ziele);

struct MehrereZieleErlangC {
    std::int32_t TSR = 0;
    bool erfuellt = false;  // as for MehrereZiele
    ErlangCWerte werte;
    ErlangCTexte texte;
    std::vector<Zielstand> ziele;  // the targets compared, in the order given
};

// The same search under plain Erlang C, for the targets it compares.
MehrereZieleErlangC SucheMehrereZieleErlangC(const std::vector<Ziel>& ziele, double Talkanteil,
                                             const Grundparameter& gp, const ZahlFormat& f);

// The targets missed, each with its value reached, "Auslastung: 62,3 / Lost
// Calls: 5,2"; empty when every one is met.
std::string VerfehlteZiele(const std::vector<Zielstand>& ziele);

}  // namespace telidor::calc
