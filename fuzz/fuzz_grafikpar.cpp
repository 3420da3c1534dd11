// GrafikPar.dat: any bytes give settings within their ranges; what was read
// is written (98 bytes) and read back alike.
#include "fuzz_umgebung.h"
#include "params/grafik_darstellung.h"
#include "params/grafikpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrafikPar.dat", data, size);
    const GrafikParDaten r = GrafikParLesen();
    for (const KurvenDarstellung& k : r.Kurven) {
        FUZZ_PRUEFE(IstFarbe(k.Color));
        FUZZ_PRUEFE(IstBreite(k.Breite));
        FUZZ_PRUEFE(IstStyle(k.Style));
        FUZZ_PRUEFE(IstZeichne(k.Zeichne));
    }
    for (std::int32_t c : {r.ColorRaster, r.ColorKS, r.ColorSchrift, r.ColorHintergrund}) FUZZ_PRUEFE(IstFarbe(c));
    FUZZ_PRUEFE(IstDrawMode(r.DrawModeIndex));
    FUZZ_PRUEFE(GrafikParSchreiben(r));
    FUZZ_PRUEFE(std::filesystem::file_size("GrafikPar.dat") == 98);
    FUZZ_PRUEFE(GrafikParLesen() == r);
    return 0;
}
