// Money: a signed 64-bit count of ten-thousandths of the currency unit.
// Sums, differences and comparisons are exact; turning a real value into
// money rounds to the nearest ten-thousandth, halves to the even neighbour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/zahlformat.h"

namespace telidor::calc {

struct Geld {
    std::int64_t zehntausendstel = 0;

    static Geld Einheiten(std::int64_t n) { return {n * 10000}; }
    double alsDouble() const { return static_cast<double>(zehntausendstel) / 10000; }

    friend Geld operator+(Geld a, Geld b) { return {a.zehntausendstel + b.zehntausendstel}; }
    friend Geld operator-(Geld a, Geld b) { return {a.zehntausendstel - b.zehntausendstel}; }
    friend auto operator<=>(Geld a, Geld b) = default;
};

// x rounded to money; nullopt when x is not finite or outside the money range.
std::optional<Geld> ZuGeld(double x);

// x rounded to money where x is known to lie within the range (results of
// the optimisation, bounded by the accepted inputs).
Geld ZuGeldImBereich(double x);

// The product of money and a whole count, exact.
Geld Mal(Geld g, std::int32_t n);

// a + b and a − b, held at the ends of the money range where the exact
// result lies beyond them (amounts that were themselves held there, such as
// the contribution of millions of calls at a margin far below zero).
Geld SummeImBereich(Geld a, Geld b);
Geld DifferenzImBereich(Geld a, Geld b);

// Exactly two decimals, grouped, with the regional separators; the exact
// value rounded half away from zero: −12.5 → "-12,50", 12345.678 → "12.345,68".
std::string Geld2Text(Geld g, const ZahlFormat& f);

// Four decimals with '.' and no grouping, for machine-readable output.
std::string GeldDezimal(Geld g);

}  // namespace telidor::calc
