// Base parameters of the graph tests.
#pragma once

#include "model/grundparameter.h"
#include "tests/beispielparameter.h"

namespace telidor::graph::test {

// Calls per hour with the handling time of the worked example (150 s talk,
// 30 s wrap-up, 20 s acceptable wait, 60 s patience, 10 % immediate
// hang-ups, 30 % who call again). 100 calls is the worked example, 14120 the
// 706-Erlang limit; 190 and 200 give 9.5 and 10 Erlangs.
inline Grundparameter Stunde(std::int32_t anzahl) {
    return telidor::testdaten::Beispielparameter(anzahl);
}

}  // namespace telidor::graph::test
