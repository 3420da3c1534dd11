// OptPar.dat: the optimisation window's two money inputs, as typed, as two
// string fields (contribution first, then the hourly TSR cost).
#pragma once

#include <string>

namespace telidor::datafiles {

struct OptParDaten {
    std::string txtDeckungsbeitrag;  // contribution margin per handled call
    std::string txtKostenTSR;        // cost of one TSR per hour
};

// Reads OptPar.dat from the current directory; texts the file does not reach
// are empty.
OptParDaten OptParLesen();

// Writes OptPar.dat; false when it could not be written (old file kept).
[[nodiscard]] bool OptParSchreiben(const OptParDaten& daten);

}  // namespace telidor::datafiles
