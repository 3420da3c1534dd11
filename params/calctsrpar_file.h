// CalcTSRPar.dat: the staffing window's target text and target kind, two
// string fields.
#pragma once

#include <string>

#include "params/zielarten.h"

namespace telidor::datafiles {

using telidor::kZielArten;

struct CalcTSRParDaten {
    std::string txtInZielSLLC;                // the target value as typed
    std::string cmbZielSLLC = "Service Level";  // the target kind, one of kZielArten
};

// Reads CalcTSRPar.dat from the current directory. The kind always comes back
// as one of kZielArten: a kind the file does not hold, or holds as any other
// text, gives "Service Level". A target text the file does not reach is empty.
CalcTSRParDaten CalcTSRParLesen();

// Writes CalcTSRPar.dat; false when it could not be written (old file kept).
[[nodiscard]] bool CalcTSRParSchreiben(const CalcTSRParDaten& daten);

}  // namespace telidor::datafiles
