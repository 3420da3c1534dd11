// What both graph settings files must hold for any bytes read: every curve's
// look and the area within their ranges, written back to the file's exact
// size and read back alike.
#pragma once

#include <filesystem>

#include "fuzz/fuzz_umgebung.h"
#include "params/grafik_darstellung.h"

namespace telidor::datafiles::fuzz {

template <typename Lesen, typename Schreiben>
void GrafikdateiPruefen(Lesen lesen, Schreiben schreiben, const char* datei, std::uintmax_t groesse) {
    const auto r = lesen();
    for (const KurvenDarstellung& k : r.Kurven) {
        FUZZ_PRUEFE(IstFarbe(k.Color));
        FUZZ_PRUEFE(IstBreite(k.Breite));
        FUZZ_PRUEFE(IstStyle(k.Style));
        FUZZ_PRUEFE(IstZeichne(k.Zeichne));
    }
    for (std::int32_t c : {r.ColorRaster, r.ColorKS, r.ColorSchrift, r.ColorHintergrund}) FUZZ_PRUEFE(IstFarbe(c));
    FUZZ_PRUEFE(IstDrawMode(r.DrawModeIndex));
    FUZZ_PRUEFE(schreiben(r));
    FUZZ_PRUEFE(std::filesystem::file_size(datei) == groesse);
    FUZZ_PRUEFE(lesen() == r);
}

}  // namespace telidor::datafiles::fuzz
