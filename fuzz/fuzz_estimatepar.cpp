// EstimatePar.dat: any bytes give two UTF-8 texts; what was read is written
// and read back alike.
#include "fuzz/fuzz_umgebung.h"
#include "params/estimatepar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("EstimatePar.dat", data, size);
    const EstimateParDaten r = EstimateParLesen();
    FUZZ_PRUEFE(fuzz::IstUtf8(r.txtLCMeasure) && fuzz::IstUtf8(r.txtATAMeasure));
    FUZZ_PRUEFE(EstimateParSchreiben(r));
    const EstimateParDaten z = EstimateParLesen();
    FUZZ_PRUEFE(z.txtLCMeasure == r.txtLCMeasure && z.txtATAMeasure == r.txtATAMeasure);
    return 0;
}
