// The eight input texts of the main window, unchanged, in the order in which
// GrundPar.dat stores them. Nothing is converted to a number for storing.
#pragma once

#include <string>

namespace telidor {

struct GrundparameterTexte {
    std::string Anzahl;          // txtInAnzahl
    std::string Zeitintervall;   // cmbZeitintervall: "Stunde", "30 Min.", "20 Min." or "15 Min."
    std::string Talktime;        // txtInTalktime
    std::string Wrapup;          // txtInWrapup
    std::string SLO;             // txtInSLO
    std::string Sofortaufleger;  // txtInSofortaufleger, percent
    std::string ATA;             // txtInATA, seconds
    std::string RetryProb;       // txtRetryProb, percent
};

}  // namespace telidor
