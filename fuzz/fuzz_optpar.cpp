// OptPar.dat: any bytes give two UTF-8 texts; what was read is written and
// read back alike.
#include "fuzz/fuzz_umgebung.h"
#include "params/optpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("OptPar.dat", data, size);
    const OptParDaten r = OptParLesen();
    FUZZ_PRUEFE(fuzz::IstUtf8(r.txtDeckungsbeitrag) && fuzz::IstUtf8(r.txtKostenTSR));
    FUZZ_PRUEFE(OptParSchreiben(r));
    const OptParDaten z = OptParLesen();
    FUZZ_PRUEFE(z.txtDeckungsbeitrag == r.txtDeckungsbeitrag && z.txtKostenTSR == r.txtKostenTSR);
    return 0;
}
