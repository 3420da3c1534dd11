/*
 * Loads and saves OptPar.dat through the shared field reader and writer. The reader takes the two
 * texts in the same order the writer emits them, contribution first, so the two lambdas must be
 * changed together.
 */
#include "params/optpar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "OptPar.dat";
}

OptParDaten OptParLesen() {
    return FelderLesen(kName, OptParDaten{}, [](FeldLeser& f, OptParDaten& d) {
        Uebernehmen(f.Text(), d.txtDeckungsbeitrag);
        Uebernehmen(f.Text(), d.txtKostenTSR);
    });
}

bool OptParSchreiben(const OptParDaten& d) {
    return FelderSchreiben(kName, [&d](FeldSchreiber& f) {
        return f.Text(d.txtDeckungsbeitrag) && f.Text(d.txtKostenTSR);
    });
}

}  // namespace telidor::datafiles
