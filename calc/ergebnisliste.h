// The result list of the performance window: the metrics of every count from
// 1 TSR up to the end of the staffing range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/zahlformat.h"
#include "model/grundparameter.h"

namespace telidor::calc {

// One row's values, as computed before they are turned into text.
struct ListenWerte {
    std::int32_t TSR = 0;
    double SL = 0, Lost = 0, OCC = 0, A = 0, P0 = 0;
    std::int32_t b = 0;
    bool ueberlastet = false;  // ASA and Trunk Load are shown as "zu hoch"
    double ASA = 0, TKLD = 0;
};

struct Ergebnisliste {
    std::string kopf;    // column header
    std::string zeilen;  // rows, each ended by CR LF
    std::vector<ListenWerte> werte;  // the same rows as numbers
    std::int32_t TSRMax = 0;
    // As the window's members stand after the list: the last row's values,
    // and the count one above it.
    double Lost = 0, P0 = 0, Talkanteil = 0;
    std::int32_t TSR = 0;
};

Ergebnisliste BerechneErgebnisliste(const Grundparameter& gp, const ZahlFormat& f);

}  // namespace telidor::calc
