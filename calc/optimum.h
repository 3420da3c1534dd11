// The cost/benefit optimum: the staff that maximises the contribution margin
// when every handled call earns a margin and every TSR costs an hourly rate,
// and the marginal values at that optimum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/geld.h"
#include "calc/leistung.h"
#include "calc/meldung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"

namespace telidor::calc {

// The state a search leaves behind; the marginal values and the cost graph read it.
struct Optimierung {
    std::int32_t TSR = 0, TSROpt = 0;
    double Talkanteil = 0;
    double Lost = 0;          // lost fraction of TSROpt + 1 TSRs
    double LostPrevious = 0;  // of TSROpt TSRs; 1 when TSROpt = 0
    double LostOpt = 0;
    Geld OppCost, OppCostPrevious, OppCostPreviousPrevious;
    Geld Deckungsbeitrag, KostenTSR;
    double LostSofortAnteil = 0;  // of the count accepted last
};

// The seven result labels of the optimisation window: the count and the six metrics.
struct OptimumTexte : KennzahlTexte {
    std::string TSR;
};

struct OptimumErgebnis {
    std::optional<Ablehnung> meldung;  // an input refused; nothing was computed
    Optimierung stand;
    // The metrics of the optimum behind the texts, with its own lost fraction
    // (1 for zero TSRs, whose occupancy is not defined).
    LeistungsWerte werte;
    std::optional<double> OCC;
    OptimumTexte texte;
};

// Calls per hour: (Anzahl × 60) ÷ Laenge.
double Stundenaufkommen(const Grundparameter& gp);

// The contribution per hour that the lost callers take with them, when a
// share L of the H calls per hour is lost: to money(H × Deckungsbeitrag × L),
// left to right. With L = 1 every call is lost.
Geld OppCostBei(double H, Geld deckungsbeitrag, double L);

// The contribution per hour that remains after the staff cost of N TSRs:
// to money(H × Deckungsbeitrag × (1 − L)) − KostenTSR × N.
Geld RealisierterDeckungsbeitrag(double H, Geld deckungsbeitrag, Geld kostenTSR, std::int32_t N, double L);

// The check of the two money inputs: the margin and the cost as money, or
// the message that refuses one of them (nullopt for a value outside the money
// range: refused as too high, a cost far below zero as negative).
std::optional<Ablehnung> PruefeGeldEingaben(std::optional<double> deckungsbeitrag, std::optional<double> kostenTSR,
                                          Geld& dbGeld, Geld& kostenGeld);

// The money inputs as read from their texts: nullopt for a value outside the
// money range (it is refused as too high, or as negative for the cost).
// The record must have been accepted by the base-parameter check.
OptimumErgebnis BerechneOptimum(std::optional<double> deckungsbeitrag, std::optional<double> kostenTSR,
                                const Grundparameter& gp, const ZahlFormat& f);

// The marginal values at the optimum, as the window "Grenzwerte im Optimum" shows them.
struct Grenzwerte {
    std::string Frame1;        // frame caption with the currency
    std::string lblTSRWirt, lblTSRUnwirt;
    std::string lblDBLetzterTSR, lblDBnaechsterTSR, lblCCErgebnis;
    bool breit = false;        // the total needs the wider box
    std::optional<Geld> letzterTSR;  // nullopt when TSR ≤ 0
    Geld naechsterTSR, gesamt;
};
Grenzwerte BerechneGrenzwerte(const Optimierung& o, const Grundparameter& gp, const std::string& waehrung,
                              const ZahlFormat& f);

// The captions of the two money inputs, in the chosen currency (empty
// brackets when none is chosen).
std::string DeckungsbeitragCaption(const std::string& waehrung);
std::string KostenTSRCaption(const std::string& waehrung);

inline constexpr const char* kDeckungsbeitragZuHoch =
    "Der durchschnittliche Deckungsbeitrag pro Anruf ist zu hoch. Bitte kleineren Wert eingeben.";
inline constexpr const char* kKostenZuHoch = "Die Kosten eines TSR /h sind zu hoch. Bitte kleineren Wert eingeben.";
inline constexpr const char* kKostenNegativ =
    "Die Kosten eines TSR /h dürfen nicht negativ sein. Bitte Eingabe ändern.";

}  // namespace telidor::calc
