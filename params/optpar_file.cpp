#include "params/optpar_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "OptPar.dat";
}

OptParDaten OptParLesen() {
    OptParDaten d;
    try {
        if (const auto inhalt = DateiInhaltLesen(kName)) {
            FeldLeser f(*inhalt);
            Uebernehmen(f.Text(), d.txtDeckungsbeitrag);
            Uebernehmen(f.Text(), d.txtKostenTSR);
        }
    } catch (...) {
        return OptParDaten{};
    }
    return d;
}

bool OptParSchreiben(const OptParDaten& d) {
    try {
        FeldSchreiber f;
        const bool ok = f.Text(d.txtDeckungsbeitrag) && f.Text(d.txtKostenTSR);
        return ok && DateiInhaltErsetzen(kName, f.Daten());
    } catch (...) {
        return false;
    }
}

}  // namespace telidor::datafiles
