// GrafikOptPar.dat: any bytes give settings within their ranges; what was read
// is written (58 bytes) and read back alike.
#include "fuzz/fuzz_grafik.h"
#include "params/grafikoptpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrafikOptPar.dat", data, size);
    fuzz::GrafikdateiPruefen(GrafikOptParLesen, GrafikOptParSchreiben, "GrafikOptPar.dat", 58);
    return 0;
}
