// Estimate of the callers' mean patience from the measured share of lost
// calls and the measured mean wait of those callers.
#pragma once

#include <optional>
#include <string>

#include "calc/meldung.h"
#include "calc/zahlformat.h"

namespace telidor::calc {

struct Schaetzung {
    std::optional<Ablehnung> meldung;  // input refused; the previous estimate stands
    double LCMeasure = 0, ATAMeasure = 0;
    double ATAEstimate = 0;
    std::string text;  // the estimate as shown and handed to the main window
};

// `prozent` and `wartezeit` are the two inputs read as numbers.
Schaetzung SchaetzeATA(double prozent, double wartezeit, const ZahlFormat& f);

// The estimate format: one decimal up to 9999.9, none above; no grouping.
std::string SchaetzungText(double e, const ZahlFormat& f);

inline constexpr const char* kProzentFalsch =
    "Bitte geben Sie eine Prozentzahl größer als Null und von maximal 100 ein.";
inline constexpr const char* kWartezeitNegativ = "Bitte geben Sie eine nichtnegative Zahl ein.";
inline constexpr const char* kVerhaeltnisZuHoch =
    "Das Verhältnis zwischen der eingegebenen Wartezeit und den registrierten Lost Calls ist zu hoch. Bitte "
    "Eingabe ändern.";

}  // namespace telidor::calc
