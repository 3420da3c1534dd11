// Base parameters of the graph tests.
#pragma once

#include "params/grundparameter.h"

namespace telidor::graph::test {

// Calls per hour with the handling time of the worked example (150 s talk,
// 30 s wrap-up, 20 s acceptable wait, 60 s patience, 10 % immediate
// hang-ups, 30 % who call again). 100 calls is the worked example, 14120 the
// 706-Erlang limit; 190 and 200 give 9.5 and 10 Erlangs.
inline Grundparameter Stunde(std::int32_t anzahl) {
    Grundparameter gp;
    gp.Anzahl = anzahl;
    gp.Laenge = 60;
    gp.Talktime = 150;
    gp.Wrapup = 30;
    gp.AHT = 180;
    gp.SLO = 20;
    gp.ATA = 60;
    gp.LostSofort = 0.1;
    gp.RetryProb = 0.3;
    return gp;
}

}  // namespace telidor::graph::test
