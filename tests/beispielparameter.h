// The worked example's base parameters, shared by the tests and benchmarks:
// 150 s talk and 30 s wrap-up (AHT 180 s) per call in an hour, 20 s
// acceptable wait, 60 s patience, 10 % immediate hang-ups, 30 % who call
// again. 100 calls is the worked example itself (5 Erlangs), 14120 the
// largest load the base-parameter check accepts (706 Erlangs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/grundparameter.h"

namespace telidor::testdaten {

inline constexpr std::int32_t kAnzahlLastgrenze = 14120;

inline Grundparameter Beispielparameter(std::int32_t anzahl = 100) {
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

// The worked example as a planner types it: the calculator's option, the
// main window's input and the text, for every base parameter but the number
// of calls (kAnzahlText) and the interval (an hour unless a test says else).
struct BeispielEingabe {
    const char* option;
    const char* feld;
    const char* text;
};
inline constexpr const char* kAnzahlText = "100";
inline constexpr BeispielEingabe kBeispielEingaben[] = {
    {"--talktime", "txtInTalktime", "150"},          {"--wrapup", "txtInWrapup", "30"},
    {"--slo", "txtInSLO", "20"},                     {"--ata", "txtInATA", "60"},
    {"--sofortaufleger", "txtInSofortaufleger", "10"}, {"--retry", "txtRetryProb", "30"}};

// The options of kBeispielEingaben for telidor-calc: "--talktime", "150", ….
inline std::vector<std::string> BeispielOptionen() {
    std::vector<std::string> a;
    for (const auto& e : kBeispielEingaben) a.insert(a.end(), {e.option, e.text});
    return a;
}

}  // namespace telidor::testdaten
