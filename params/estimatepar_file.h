// EstimatePar.dat: the two measured values of the patience estimate, as
// typed, as two string fields (lost share first, then its waiting time).
#pragma once

#include <string>

namespace telidor::datafiles {

struct EstimateParDaten {
    std::string txtLCMeasure;   // measured lost calls, percent
    std::string txtATAMeasure;  // mean wait of those lost callers, seconds
};

// Reads EstimatePar.dat from the current directory; texts the file does not
// reach are empty.
EstimateParDaten EstimateParLesen();

// Writes EstimatePar.dat; false when it could not be written (old file kept).
[[nodiscard]] bool EstimateParSchreiben(const EstimateParDaten& daten);

}  // namespace telidor::datafiles
