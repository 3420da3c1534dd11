// GrundPar.dat: any bytes read into eight UTF-8 texts with a valid interval;
// what was read is written and read back alike.
#include <string_view>

#include "fuzz/fuzz_umgebung.h"
#include "params/grundpar_file.h"

using namespace telidor;
using namespace telidor::datafiles;

namespace {
bool Gleich(const GrundparameterTexte& a, const GrundparameterTexte& b) {
    return a.Anzahl == b.Anzahl && a.Zeitintervall == b.Zeitintervall && a.Talktime == b.Talktime &&
           a.Wrapup == b.Wrapup && a.SLO == b.SLO && a.Sofortaufleger == b.Sofortaufleger &&
           a.ATA == b.ATA && a.RetryProb == b.RetryProb;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrundPar.dat", data, size);
    const GrundparameterTexte r = GrundParLesen();
    const std::string_view iv = r.Zeitintervall;
    FUZZ_PRUEFE(iv == "Stunde" || iv == "30 Min." || iv == "20 Min." || iv == "15 Min.");
    for (const std::string* t : {&r.Anzahl, &r.Talktime, &r.Wrapup, &r.SLO, &r.Sofortaufleger,
                                 &r.ATA, &r.RetryProb})
        FUZZ_PRUEFE(fuzz::IstUtf8(*t));
    FUZZ_PRUEFE(GrundParSchreiben(r));
    FUZZ_PRUEFE(Gleich(GrundParLesen(), r));
    return 0;
}
