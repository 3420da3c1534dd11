// The base parameters of one planning interval, as the main window reads them
// from its inputs. Every calculation reads this record; only the main window
// (or a caller acting for it, such as the command-line calculator) fills it.
#pragma once

#include <cstdint>

namespace telidor {

struct Grundparameter {
    std::int32_t Anzahl = 0;    // calls offered per interval
    std::int32_t Laenge = 0;    // interval length in minutes: 60, 30, 20 or 15
    std::int32_t Talktime = 0;  // mean talk time, seconds
    std::int32_t Wrapup = 0;    // mean after-call work, seconds
    std::int32_t SLO = 0;       // acceptable wait for the service level, seconds
    std::int32_t ATA = 0;       // mean patience of callers who wait, seconds
    std::int32_t AHT = 0;       // handling time = Talktime + Wrapup, seconds
    double RetryProb = 0.0;     // probability that an abandoning caller calls again, 0..1
    double LostSofort = 0.0;    // share of queued callers who hang up at once, 0..1
};

}  // namespace telidor
