/*
 * Converts real values to money and writes money as text. ZuGeld is the checked conversion.
 * ZuGeldImBereich, SummeImBereich and DifferenzImBereich hold a result at the ends of the int64
 * range instead of failing. Geld2Text writes the ten-thousandths count for display and GeldDezimal
 * writes it for machine output.
 */
#include "calc/geld.h"

#include <cmath>

namespace telidor::calc {

std::optional<Geld> ZuGeld(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // The value is scaled before rounding so that rounding happens at the fourth decimal. A finite
    // x near the double maximum becomes infinite here, and the range test below refuses that as
    // well.
    const double skaliert = std::nearbyint(x * 10000);  // halves to even
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(skaliert > -9223372036854775808.0 && skaliert < 9223372036854775808.0)) return std::nullopt;
    return Geld{static_cast<std::int64_t>(skaliert)};
}

Geld ZuGeldImBereich(double x) {
    const auto g = ZuGeld(x);
    // When the conversion fails, the sign of x picks the end of the range: −inf gives INT64_MIN
    // and +inf gives INT64_MAX.
    return g ? *g : Geld{x < 0 ? INT64_MIN : INT64_MAX};
}

Geld Mal(Geld g, std::int32_t n) { return {g.zehntausendstel * n}; }

Geld SummeImBereich(Geld a, Geld b) {
    std::int64_t r = 0;
    // A signed sum can overflow only when both operands share a sign, so b's sign shows which end
    // was passed.
    if (__builtin_add_overflow(a.zehntausendstel, b.zehntausendstel, &r))
        return {b.zehntausendstel < 0 ? INT64_MIN : INT64_MAX};
    return {r};
}

Geld DifferenzImBereich(Geld a, Geld b) {
    std::int64_t r = 0;
    // For a − b, the result can pass the lower end only when b is positive, so b > 0 selects
    // INT64_MIN.
    if (__builtin_sub_overflow(a.zehntausendstel, b.zehntausendstel, &r))
        return {b.zehntausendstel > 0 ? INT64_MIN : INT64_MAX};
    return {r};
}

namespace {

// A separator goes before each block of three digits counted from the right, so 1234567 becomes
// "1", sep, "234", sep, "567".
std::string Gruppiert(std::uint64_t ganz, const ZahlFormat& f) {
    const std::string ziffern = std::to_string(ganz);
    std::string out;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) out += f.gruppe;
        out += ziffern[i];
    }
    return out;
}

}  // namespace

std::string Geld2Text(Geld g, const ZahlFormat& f) {
    const bool negativ = g.zehntausendstel < 0;
    // Magnitude in hundredths, the last two places rounded half away from zero.
    std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(g.zehntausendstel)
                                   : static_cast<std::uint64_t>(g.zehntausendstel);
    // The negation above goes through unsigned arithmetic, so INT64_MIN still has a representable
    // magnitude. Here 123456 ten-thousandths becomes 1234 hundredths, plus 1 because 56 ≥ 50,
    // giving 1235.
    const std::uint64_t hundertstel = betrag / 100 + (betrag % 100 >= 50 ? 1 : 0);
    const std::uint64_t nachkomma = hundertstel % 100;
    std::string out;
    // The minus sign is dropped when the rounded value is zero, so −40 ten-thousandths is written
    // without a sign.
    if (negativ && hundertstel != 0) out += f.minus;
    out += Gruppiert(hundertstel / 100, f);
    out += f.dezimal;
    // A single-digit fraction is padded, so 5 hundredths gives "05".
    if (nachkomma < 10) out += '0';
    out += std::to_string(nachkomma);
    return out;
}

std::string GeldDezimal(Geld g) {
    const bool negativ = g.zehntausendstel < 0;
    const std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(g.zehntausendstel)
                                         : static_cast<std::uint64_t>(g.zehntausendstel);
    std::string rest = std::to_string(betrag % 10000);
    // The remainder is padded to four digits, so 50 becomes "0050".
    rest.insert(0, 4 - rest.size(), '0');
    return (negativ ? "-" : "") + std::to_string(betrag / 10000) + "." + rest;
}

}  // namespace telidor::calc
