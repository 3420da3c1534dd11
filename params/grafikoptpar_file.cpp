/*
 * Holds the cost graph's default look and routes reading and writing through the shared graph
 * settings templates under its own file name.
 */
#include "params/grafikoptpar_file.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "GrafikOptPar.dat";

}  // namespace

GrafikOptParDaten GrafikOptParStandard() {
    using K = KostenKurve;
    GrafikOptParDaten d;
    // Each entry is {colour, width, style, check-box state}: 2 pixels, style 0 (solid), ticked.
    d.Kurven[K::OppCost] = {16711680, 2, 0, 1};      // blue
    d.Kurven[K::KostenTSR] = {65535, 2, 0, 1};       // yellow
    d.Kurven[K::KostenGesamt] = {255, 2, 0, 1};      // red
    d.Kurven[K::CCErgebnis] = {65280, 2, 0, 1};      // green
    d.ColorRaster = 12632256;                        // light grey
    d.ColorKS = 0;                                   // black
    d.ColorSchrift = 0;                              // black
    d.ColorHintergrund = 16777215;                   // white
    d.DrawModeIndex = 13;
    return d;
}

// The defaults are built anew on each call and serve as the base, so any field the file lacks or
// holds out of range falls back to them.
GrafikOptParDaten GrafikOptParLesen() { return GrafikEinstellungenLesen(kName, GrafikOptParStandard()); }

bool GrafikOptParSchreiben(const GrafikOptParDaten& daten) { return GrafikEinstellungenSchreiben(kName, daten); }

}  // namespace telidor::datafiles
