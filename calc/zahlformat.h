// How numbers are written for the user: the separators of the regional
// settings, and the display texts every calculation window shows.
#pragma once

#include <cstdint>
#include <string>

namespace telidor::calc {

// The notation of the user's regional settings, filled by the platform layer.
struct ZahlFormat {
    std::string dezimal = ",";  // decimal separator
    std::string gruppe = ".";   // digit grouping separator (groups of three)
    std::string minus = "-";    // negative sign
};

// x rounded to `stellen` decimals as the regional formatting does it: the
// exact binary value correctly rounded, an exact half away from zero.
// With `gruppieren` the integer digits are grouped by three.
std::string FestKomma(double x, int stellen, bool gruppieren, const ZahlFormat& f);

// Fraction × 100 with one decimal, grouped, then "%": 0.853 → "85,3%".
std::string ProzentText(double anteil, const ZahlFormat& f);
// One decimal, no grouping: 1234.56 → "1234,6".
std::string ZahlText(double x, const ZahlFormat& f);
// The number text followed by "s": "12,3s".
std::string AsaText(double sekunden, const ZahlFormat& f);
// Plain digits with a leading "-" when negative, as counts are written back.
std::string GanzText(std::int64_t n);

// The fixed texts shown in place of a value.
inline constexpr const char* kZuHoch = "zu hoch";
inline constexpr const char* kUnendlich = "unendlich";
inline constexpr const char* kNichtDef = "nicht def.";
inline constexpr const char* kUndef = "undef.";
inline constexpr const char* kUnendl = "unendl.";

}  // namespace telidor::calc
