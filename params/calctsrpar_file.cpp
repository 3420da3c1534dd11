#include "params/calctsrpar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "CalcTSRPar.dat";
}

CalcTSRParDaten CalcTSRParLesen() {
    CalcTSRParDaten d;
    try {
        if (const auto inhalt = DateiInhaltLesen(kName)) {
            FeldLeser f(*inhalt);
            Uebernehmen(f.Text(), d.txtInZielSLLC);
            Uebernehmen(f.Text(), d.cmbZielSLLC);
        }
    } catch (...) {
        d = CalcTSRParDaten{};
    }
    bool bekannt = false;
    for (std::string_view art : kZielArten) bekannt = bekannt || d.cmbZielSLLC == art;
    if (!bekannt) d.cmbZielSLLC = std::string(kZielArten[0]);
    return d;
}

bool CalcTSRParSchreiben(const CalcTSRParDaten& d) {
    try {
        FeldSchreiber f;
        const bool ok = f.Text(d.txtInZielSLLC) && f.Text(d.cmbZielSLLC);
        return ok && DateiInhaltErsetzen(kName, f.Daten());
    } catch (...) {
        return false;
    }
}

}  // namespace telidor::datafiles
