#include "params/estimatepar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "EstimatePar.dat";
}

EstimateParDaten EstimateParLesen() {
    EstimateParDaten d;
    try {
        if (const auto inhalt = DateiInhaltLesen(kName)) {
            FeldLeser f(*inhalt);
            Uebernehmen(f.Text(), d.txtLCMeasure);
            Uebernehmen(f.Text(), d.txtATAMeasure);
        }
    } catch (...) {
        return EstimateParDaten{};
    }
    return d;
}

bool EstimateParSchreiben(const EstimateParDaten& d) {
    try {
        FeldSchreiber f;
        const bool ok = f.Text(d.txtLCMeasure) && f.Text(d.txtATAMeasure);
        return ok && DateiInhaltErsetzen(kName, f.Daten());
    } catch (...) {
        return false;
    }
}

}  // namespace telidor::datafiles
