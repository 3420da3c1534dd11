/*
 * Keeps the estimate window's two texts as two string fields in file order. A file that ends early
 * leaves the later text empty.
 */
#include "params/estimatepar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "EstimatePar.dat";
}

EstimateParDaten EstimateParLesen() {
    return FelderLesen(kName, EstimateParDaten{}, [](FeldLeser& f, EstimateParDaten& d) {
        Uebernehmen(f.Text(), d.txtLCMeasure);
        Uebernehmen(f.Text(), d.txtATAMeasure);
    });
}

bool EstimateParSchreiben(const EstimateParDaten& d) {
    return FelderSchreiben(kName, [&d](FeldSchreiber& f) {
        // The && stops at the first text that cannot be converted. The whole write then fails and
        // the old file stays.
        return f.Text(d.txtLCMeasure) && f.Text(d.txtATAMeasure);
    });
}

}  // namespace telidor::datafiles
