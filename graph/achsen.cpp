#include "graph/achsen.h"

#include <cmath>

namespace telidor::graph {

std::int16_t StepLenXFuer(std::int16_t TSRMax) {
    if (TSRMax > 400) return 10;
    if (TSRMax > 240) return 5;
    if (TSRMax > 150) return 2;
    return 1;
}

std::int16_t TSRMaxMod(std::int16_t TSRMax, std::int16_t StepLenX) {
    // The quotient in floating point, cut to a whole number. A checked record
    // keeps the staffing range below 800 TSRs, far from the 16-bit limit.
    const auto ganz = static_cast<std::int32_t>(std::trunc(static_cast<double>(TSRMax) / StepLenX));
    return static_cast<std::int16_t>(StepLenX * (ganz + 1));
}

std::int32_t Beschriftungsabstand(std::int16_t TSRMax) {
    if (TSRMax <= 35) return 1;
    if (TSRMax <= 70) return 2;
    if (TSRMax <= 150) return 5;
    if (TSRMax <= 240) return 10;
    if (TSRMax <= 400) return 20;
    return 50;
}

TSRAchse TSRAchseFuer(std::int16_t CalcTSRMax) {
    TSRAchse a;
    a.TSRMax = CalcTSRMax < 1 ? std::int16_t{1} : CalcTSRMax;
    a.StepLenX = StepLenXFuer(a.TSRMax);
    if (a.StepLenX != 1) a.TSRMax = TSRMaxMod(a.TSRMax, a.StepLenX);
    a.Beschriftungsabstand = Beschriftungsabstand(a.TSRMax);
    return a;
}

bool IstBeschriftet(std::int32_t i, const TSRAchse& achse) { return i % achse.Beschriftungsabstand == 0; }

std::int32_t Ausduennung(double abstand, double ausdehnung, double luecke) {
    if (!(abstand > 0)) return 1;
    // The widest factor ever needed: a thousand labels on one pixel.
    constexpr std::int32_t kGroesste = 1 << 20;
    std::int32_t k = 1;
    while (k < kGroesste && k * abstand < ausdehnung + luecke) k *= 2;
    return k;
}

double XVonTSR(std::int32_t n, std::int16_t TSRMax) { return 7 + 105.0 * n / TSRMax; }

double YVonAnteil(double v) { return 10 + 100 * v; }

}  // namespace telidor::graph
