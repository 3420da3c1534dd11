// GrundPar.dat: the eight input texts of the main window as strings
// (32-bit count, then Windows-1252 bytes), in the order of GrundparameterTexte.
#pragma once

#include "params/grundparameter_texte.h"

namespace telidor::datafiles {

// Reads GrundPar.dat from the current directory. The interval always comes
// back as one of "Stunde", "30 Min.", "20 Min.", "15 Min." ("Hour" reads as
// "Stunde"; any other text, or none, as well). Texts the file does not reach
// are empty.
GrundparameterTexte GrundParLesen();

// Writes GrundPar.dat; false when it could not be written (old file kept).
[[nodiscard]] bool GrundParSchreiben(const GrundparameterTexte& texte);

}  // namespace telidor::datafiles
