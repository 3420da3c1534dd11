#include "model/modBusyTSR.h"

namespace telidor {

double BusyTSR(std::int32_t AHT, std::int32_t Anzahl, std::int32_t Laenge, double Lost) {
    // Whole-number products; after the base-parameter check AHT × Anzahl is at
    // most 706 × 3600. Formed in 64 bits so that no argument can overflow them.
    const auto arbeit = static_cast<std::int64_t>(AHT) * Anzahl;
    const auto sekunden = static_cast<std::int64_t>(Laenge) * 60;
    return static_cast<double>(arbeit) / static_cast<double>(sekunden) * (1 - Lost);
}

}  // namespace telidor
