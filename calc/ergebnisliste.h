// The result list of the performance window: the metrics of every count from
// 1 TSR up to the end of the staffing range.
#pragma once

#include <cstdint>
#include <string>

#include "calc/zahlformat.h"
#include "params/grundparameter.h"

namespace telidor::calc {

struct Ergebnisliste {
    std::string kopf;    // column header
    std::string zeilen;  // rows, each ended by CR LF
    std::int32_t TSRMax = 0;
    // As the window's members stand after the list: the last row's values,
    // and the count one above it.
    double Lost = 0, P0 = 0, Talkanteil = 0;
    std::int32_t TSR = 0;
};

Ergebnisliste BerechneErgebnisliste(const Grundparameter& gp, const ZahlFormat& f);

}  // namespace telidor::calc
