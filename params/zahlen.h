// Turning input texts into the record's numbers. Reading a text as a number
// under the user's regional settings is the platform's job; what is done with
// the value (rounding to whole numbers, range limits) is decided here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace telidor {

// Reads a text as a number under the user's regional settings; nullopt when
// the text is not a number (an empty text is not one). Supplied by the platform
// layer, or by tests with a fixed notation.
using ZahlLeser = std::function<std::optional<double>(const std::string&)>;

// A real value rounded to the nearest whole number, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4); nullopt when it does not fit 32 bits.
std::optional<std::int32_t> GanzeZahl(double value);

// True when the text of a whole-number input (counts, seconds) converts:
// a finite number whose rounded value fits 32 bits. 9e9 is not numeric.
bool IstGanzzahlText(const std::string& text, const ZahlLeser& leser);

// What keeps the text of a whole-number input from being one, as the end of
// a message: "ist keine Zahl", "ist zu groß" (beyond 32 bits), "ist zu klein";
// empty when IstGanzzahlText holds.
std::string GanzzahlMangel(const std::string& text, const ZahlLeser& leser);

// True when the text of a real-valued input (percentages, measured values)
// converts to a finite number.
bool IstZahlText(const std::string& text, const ZahlLeser& leser);

}  // namespace telidor
