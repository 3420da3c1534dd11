// The money axis of the cost/benefit graph: its unit and grid step chosen
// from the range of money per hour it must show, its ends rounded out to the
// grid, its grid lines with their labels, and where a money value lies.
//
// Amounts are money (exact ten-thousandths); the range is compared with the
// borders of the scale exactly. The axis counts in units of MultiplikatorY
// money per hour: MaxY and MinY are money per hour while the scale is
// chosen, axis units afterwards. The bottom MinY lies at y = 10, the top MaxY
// at y = 110 of the graph's logical frame; the zero level carries the TSR axis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/geld.h"

namespace telidor::graph {

// The unit of the axis (money per hour per axis unit: 1, 10, …, 100000) and
// the distance of its grid lines in axis units (10, 20, 50 or 100).
struct GeldSkala {
    std::int32_t MultiplikatorY = 1;
    std::int32_t StepLenY = 10;
};

// The scale for a range h of money per hour (not negative): the first row
// whose border h exceeds, in steps of 1, 2 and 5 from 200 to 10 000 000 per
// hour; above ten million one grid line stands for ten million. Ranges above
// ten billion per hour (only a margin of tens of thousands per call, or far
// below zero, comes near them) keep the unit of 100000 and take a ten times
// wider grid for each further power of ten, so that the axis never needs more
// than about a thousand grid lines.
GeldSkala SkalaFuer(calc::Geld h);

struct GeldAchse {
    calc::Geld MaxOppCost;    // the lost contribution with every call lost
    calc::Geld MaxKostenTSR;  // the staff cost at the end of the TSR axis
    calc::Geld MaxY, MinY;    // top and bottom
    std::int32_t MultiplikatorY = 1;
    std::int32_t StepLenY = 10;
    std::int32_t QuotientGanzzahl = 0;  // working value of MaxYKS and MinYKS
};

// The top, in money per hour, becomes the next multiple of the grid step
// strictly above it, in axis units: 1200 per hour with unit 10 and step 10
// gives 130.
void MaxYKS(GeldAchse& a);
// A negative bottom, in money per hour, moves down to the next multiple of
// the grid step (or stays on one), in axis units; a bottom of 0 stays 0.
void MinYKS(GeldAchse& a);

// The whole axis for the lost contribution with every call lost and the
// staff cost of TSRMax TSRs: the bottom is the realised contribution at the
// end of the TSR axis when that is negative, else 0; the top the larger of
// the two; then the scale and both ends rounded out to the grid.
GeldAchse GeldAchseFuer(calc::Geld MaxOppCost, calc::Geld KostenTSR, std::int16_t TSRMax);

// A money value per hour in axis units: to money(v ÷ MultiplikatorY).
calc::Geld InAchseneinheiten(calc::Geld v, std::int32_t MultiplikatorY);

// The height of a value in axis units:
// 100 × v ÷ (MaxY − MinY) + 10 − 100 × MinY ÷ (MaxY − MinY).
double YVonGeld(double v, const GeldAchse& a);
// The height of the zero level, 10 − 100 × MinY ÷ (MaxY − MinY): the bottom
// edge unless the axis reaches below zero.
double NullHoehe(const GeldAchse& a);

// A horizontal grid line: its height and its label, the axis value in plain
// digits (a leading "-" when negative), right-aligned in four characters.
struct Gitterlinie {
    double y;
    std::string beschriftung;
    std::int64_t wert = 0;  // the value in axis units
};
// From the top edge down to the bottom edge, one line per grid step.
std::vector<Gitterlinie> Gitterlinien(const GeldAchse& a);

// The unit above the axis: "x ", the digits of the multiplier, a blank, the
// currency symbol and "/h", right-aligned in seven characters ("x 100 €/h").
std::string EinheitText(std::int32_t MultiplikatorY, const std::string& waehrung);

}  // namespace telidor::graph
