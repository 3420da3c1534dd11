// GrafikOptPar.dat: any bytes give settings within their ranges; what was read
// is written (58 bytes) and read back alike.
#include "fuzz_umgebung.h"
#include "params/grafik_darstellung.h"
#include "params/grafikoptpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrafikOptPar.dat", data, size);
    const GrafikOptParDaten r = GrafikOptParLesen();
    for (std::int32_t c : {r.ColorOppCost, r.ColorKostenTSR, r.ColorKostenGesamt, r.ColorCCErgebnis,
                           r.ColorRaster, r.ColorKS, r.ColorSchrift, r.ColorHintergrund})
        FUZZ_PRUEFE(IstFarbe(c));
    for (std::int16_t b :
         {r.BreiteOppCost, r.BreiteKostenTSR, r.BreiteKostenGesamt, r.BreiteCCErgebnis})
        FUZZ_PRUEFE(IstBreite(b));
    for (std::int16_t s : {r.StyleOppCost, r.StyleKostenTSR, r.StyleKostenGesamt, r.StyleCCErgebnis})
        FUZZ_PRUEFE(IstStyle(s));
    for (std::int16_t z :
         {r.ZeichneOppCost, r.ZeichneKostenTSR, r.ZeichneKostenGesamt, r.ZeichneCCErgebnis})
        FUZZ_PRUEFE(IstZeichne(z));
    FUZZ_PRUEFE(IstDrawMode(r.DrawModeIndex));
    FUZZ_PRUEFE(GrafikOptParSchreiben(r));
    FUZZ_PRUEFE(std::filesystem::file_size("GrafikOptPar.dat") == 58);
    FUZZ_PRUEFE(GrafikOptParLesen() == r);
    return 0;
}
