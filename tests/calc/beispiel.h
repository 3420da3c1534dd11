// The worked example of the performance and staffing windows: 100 calls per
// hour, 150 s talk and 30 s wrap-up (AHT 180 s), 20 s acceptable wait, 60 s
// patience, 10 % immediate hang-ups, 30 % who call again.
#pragma once

#include "calc/zahlformat.h"
#include "model/grundparameter.h"
#include "tests/beispielparameter.h"

namespace telidor::calc::test {

inline Grundparameter Beispiel() {
    return telidor::testdaten::Beispielparameter();
}

// 9970 calls per hour of 180 s (498.5 Erlangs) and callers who hardly ever
// give up: the counts 499 to 503 carry a load between 0.99 × N and 0.999 × N,
// 498 more than 0.999 × N.
inline Grundparameter FastGesaettigt() {
    Grundparameter gp = Beispiel();
    gp.Anzahl = 9970;
    gp.ATA = 9999999;
    gp.LostSofort = 0;
    gp.RetryProb = 0;
    return gp;
}

inline const ZahlFormat kDeutsch{",", ".", "-"};
inline const ZahlFormat kEnglisch{".", ",", "-"};

}  // namespace telidor::calc::test
