// GrafikPar.dat: any bytes give settings within their ranges; what was read
// is written (98 bytes) and read back alike.
#include "fuzz_umgebung.h"
#include "params/grafik_darstellung.h"
#include "params/grafikpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("GrafikPar.dat", data, size);
    const GrafikParDaten r = GrafikParLesen();
    for (std::int32_t c : {r.ColorSL, r.ColorLC, r.ColorOCC, r.ColorP0, r.ColorSLErlang,
                           r.ColorLCErlang, r.ColorOCCErlang, r.ColorP0Erlang, r.ColorRaster,
                           r.ColorKS, r.ColorSchrift, r.ColorHintergrund})
        FUZZ_PRUEFE(IstFarbe(c));
    for (std::int16_t b : {r.BreiteSL, r.BreiteLC, r.BreiteOCC, r.BreiteP0, r.BreiteSLErlang,
                           r.BreiteLCErlang, r.BreiteOCCErlang, r.BreiteP0Erlang})
        FUZZ_PRUEFE(IstBreite(b));
    for (std::int16_t s : {r.StyleSL, r.StyleLC, r.StyleOCC, r.StyleP0, r.StyleSLErlang,
                           r.StyleLCErlang, r.StyleOCCErlang, r.StyleP0Erlang})
        FUZZ_PRUEFE(IstStyle(s));
    for (std::int16_t z : {r.ZeichneSL, r.ZeichneLC, r.ZeichneOCC, r.ZeichneP0, r.ZeichneSLErlang,
                           r.ZeichneLCErlang, r.ZeichneOCCErlang, r.ZeichneP0Erlang})
        FUZZ_PRUEFE(IstZeichne(z));
    FUZZ_PRUEFE(IstDrawMode(r.DrawModeIndex));
    FUZZ_PRUEFE(GrafikParSchreiben(r));
    FUZZ_PRUEFE(std::filesystem::file_size("GrafikPar.dat") == 98);
    FUZZ_PRUEFE(GrafikParLesen() == r);
    return 0;
}
