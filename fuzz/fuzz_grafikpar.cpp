// GrafikPar.dat: any bytes give settings within their ranges; what was read
// is written (98 bytes) and read back alike.
#include "fuzz/fuzz_grafik.h"
#include "params/grafikpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrafikPar.dat", data, size);
    fuzz::GrafikdateiPruefen(GrafikParLesen, GrafikParSchreiben, "GrafikPar.dat", 98);
    return 0;
}
