// The values of one option of a scenario grid: a single value, a list
// ("150,180"), a range ("80:120:10": from, to, step; the step 1 when left
// out), or a list of both ("80:100:10,150"). Items are separated by ",", or
// by ";" when the option's text holds one, so that a decimal comma can stand
// in an item ("10,5;12"; a single one "10,5;"). Where the decimal sign is a
// comma, a decimal option's "80,5" would be one value or two: it is refused
// until written with ";". A range is kept as its bounds, not as its values,
// so that a long one costs no memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/zahlformat.h"
#include "params/zahlen.h"

namespace telidor::tool {

// How an option's values are read: whole numbers (counts, seconds), numbers
// with decimals (percentages, target values), whole numbers from 0 (a TSR
// count), or texts (the interval), which know no ranges.
enum class WertArt { Ganz, Dezimal, Anzahl, Text };

class RasterAchse {
public:
    // Reads the text of `option` (its name with "--", for messages). Refused
    // (Abgelehnt, naming the option): an empty item, an item that is no number
    // of the kind, a range with a step of 0 or less, an empty range (from
    // above to), a range of a text option, a range bound with an exponent or
    // more than nine decimals.
    static RasterAchse Lies(const std::string& option, const std::string& text, WertArt art,
                            const ZahlLeser& leser, const calc::ZahlFormat& f);

    const std::string& Option() const { return m_option; }
    std::int64_t Anzahl() const { return m_anzahl; }
    // Value i (from 0) as the option would be typed for it alone, in the
    // notation of the regional settings: a list item as given, a range value
    // with as many decimals as its bounds and step.
    std::string Text(std::int64_t i) const;
    // The largest value, as `leser` reads the texts.
    double Groesster(const ZahlLeser& leser) const;

private:
    // A list item (`text`), or a range: von + k × schritt for k < anzahl, in
    // units of 10^-stellen.
    struct Teil {
        std::string text;
        bool bereich = false;
        std::int64_t von = 0, schritt = 0, anzahl = 1;
        int stellen = 0;
    };
    std::string m_option;
    std::vector<Teil> m_teile;
    std::int64_t m_anzahl = 0;
    calc::ZahlFormat m_format;
};

}  // namespace telidor::tool
