// The user's regional settings: reading numbers from input texts and the
// notation in which results are written. Backed by QLocale.
#pragma once

#include <optional>
#include <string>

#include "calc/zahlformat.h"
#include "params/zahlen.h"

namespace telidor::platform {

// Chooses the regional settings by name (such as "de_DE"); without a call the
// system's settings apply. Returns false for a name that names no locale.
bool SetzeRegion(const std::string& name);

// The text read as a number with the decimal separator and digit grouping of
// the regional settings; nullopt for an empty text, a text that is no number,
// and infinities or NaN.
std::optional<double> LiesZahl(const std::string& text);

// LiesZahl as the reader the calculation layer takes.
ZahlLeser Zahlleser();

// The separators of the regional settings for display texts.
calc::ZahlFormat Zahlformat();

}  // namespace telidor::platform
