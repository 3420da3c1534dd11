/*
 * Loads and saves the staffing window's two text fields through the field reader and writer,
 * replacing an unknown target kind with the first known one on load.
 */
#include "params/calctsrpar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "CalcTSRPar.dat";
}

CalcTSRParDaten CalcTSRParLesen() {
    CalcTSRParDaten d = FelderLesen(kName, CalcTSRParDaten{}, [](FeldLeser& f, CalcTSRParDaten& gelesen) {
        Uebernehmen(f.Text(), gelesen.txtInZielSLLC);
        Uebernehmen(f.Text(), gelesen.cmbZielSLLC);
    });
    // An exact, case-sensitive match against each known kind is needed; any other text falls back
    // to the first.
    bool bekannt = false;
    for (std::string_view art : kZielArten) bekannt = bekannt || d.cmbZielSLLC == art;
    if (!bekannt) d.cmbZielSLLC = std::string(kZielArten[0]);
    return d;
}

bool CalcTSRParSchreiben(const CalcTSRParDaten& d) {
    return FelderSchreiben(kName, [&d](FeldSchreiber& f) { return f.Text(d.txtInZielSLLC) && f.Text(d.cmbZielSLLC); });
}

}  // namespace telidor::datafiles
