// Offered load in Erlangs: the mean number of TSRs kept busy.
#pragma once

#include <cstdint>

namespace telidor {

// (AHT × Anzahl) ÷ (Laenge × 60) × (1 − Lost). Pass Lost = 0 for the raw
// offered load, the current lost fraction for the load left after abandonment.
double BusyTSR(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, double Lost);

}  // namespace telidor
