#include "calc/zahlformat.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace telidor::calc {

namespace {

// Adds one unit in the last place to a string of decimal digits (with an
// optional '.'), carrying to the left; "9.9" becomes "10.0".
void AufrundenLetzteStelle(std::string& ziffern) {
    for (auto i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] == '.') continue;
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return;
        }
        ziffern[i] = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
}

// Digits of |x| with `stellen` decimals, '.' as separator.
std::string Ziffern(double betrag, int stellen) {
    char buf[400];
    // An exact tie is a value whose product with 2^(stellen+1) is an odd
    // integer: only then does the decimal expansion end in exactly one 5
    // after the wanted place. to_chars rounds such ties to even; the regional
    // formatting rounds them away from zero.
    const double skaliert = std::ldexp(betrag, stellen + 1);
    const bool halb = skaliert < 9007199254740992.0 && std::floor(skaliert) == skaliert &&
                      std::fmod(skaliert, 2.0) == 1.0;
    if (halb) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::fixed, stellen + 1);
        std::string s(buf, end);
        s.pop_back();  // the trailing 5
        if (stellen == 0 && !s.empty() && s.back() == '.') s.pop_back();
        AufrundenLetzteStelle(s);
        return s;
    }
    if (betrag >= 1e300) {
        // Far beyond anything shown; keep the buffer bounded.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::fixed, 0);
        std::string s(buf, end);
        if (stellen > 0) s += "." + std::string(static_cast<size_t>(stellen), '0');
        return s;
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::fixed, stellen);
    return std::string(buf, end);
}

}  // namespace

std::string FestKomma(double x, int stellen, bool gruppieren, const ZahlFormat& f) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? f.minus + "inf" : "inf";
    const std::string z = Ziffern(std::fabs(x), stellen);
    const auto punkt = z.find('.');
    const std::string_view ganz = std::string_view(z).substr(0, punkt);
    std::string out;
    if (std::signbit(x)) out += f.minus;
    if (gruppieren && !f.gruppe.empty()) {
        for (size_t i = 0; i < ganz.size(); ++i) {
            if (i > 0 && (ganz.size() - i) % 3 == 0) out += f.gruppe;
            out += ganz[i];
        }
    } else {
        out += ganz;
    }
    if (punkt != std::string::npos) {
        out += f.dezimal;
        out += std::string_view(z).substr(punkt + 1);
    }
    return out;
}

std::string ProzentText(double anteil, const ZahlFormat& f) {
    return FestKomma(anteil * 100, 1, true, f) + "%";
}

std::string ZahlText(double x, const ZahlFormat& f) { return FestKomma(x, 1, false, f); }

std::string AsaText(double sekunden, const ZahlFormat& f) { return ZahlText(sekunden, f) + "s"; }

std::string GanzText(std::int64_t n) { return std::to_string(n); }

}  // namespace telidor::calc
