#include "params/grafikoptpar_file.h"

#include "params/datei_felder.h"
#include "params/grafik_darstellung.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "GrafikOptPar.dat";

// The members in file order, so that reading and writing cannot drift apart.
template <typename D, typename Farbe, typename Wert>
void Felder(D& d, Farbe farbe, Wert breite, Wert style, Wert zeichne, Wert drawMode) {
    for (auto* c : {&d.ColorOppCost, &d.ColorKostenTSR, &d.ColorKostenGesamt, &d.ColorCCErgebnis,
                    &d.ColorRaster, &d.ColorKS, &d.ColorSchrift, &d.ColorHintergrund})
        farbe(*c);
    for (auto* b : {&d.BreiteOppCost, &d.BreiteKostenTSR, &d.BreiteKostenGesamt, &d.BreiteCCErgebnis})
        breite(*b);
    for (auto* s : {&d.StyleOppCost, &d.StyleKostenTSR, &d.StyleKostenGesamt, &d.StyleCCErgebnis})
        style(*s);
    for (auto* z :
         {&d.ZeichneOppCost, &d.ZeichneKostenTSR, &d.ZeichneKostenGesamt, &d.ZeichneCCErgebnis})
        zeichne(*z);
    drawMode(d.DrawModeIndex);
}

}  // namespace

GrafikOptParDaten GrafikOptParStandard() {
    GrafikOptParDaten d;
    d.ColorOppCost = 16711680;      // blue
    d.ColorKostenTSR = 65535;       // yellow
    d.ColorKostenGesamt = 255;      // red
    d.ColorCCErgebnis = 65280;      // green
    d.ColorRaster = 12632256;       // light grey
    d.ColorKS = 0;                  // black
    d.ColorSchrift = 0;             // black
    d.ColorHintergrund = 16777215;  // white
    d.BreiteOppCost = d.BreiteKostenTSR = d.BreiteKostenGesamt = d.BreiteCCErgebnis = 2;
    d.StyleOppCost = d.StyleKostenTSR = d.StyleKostenGesamt = d.StyleCCErgebnis = 0;
    d.ZeichneOppCost = d.ZeichneKostenTSR = d.ZeichneKostenGesamt = d.ZeichneCCErgebnis = 1;
    d.DrawModeIndex = 13;
    return d;
}

GrafikOptParDaten GrafikOptParLesen() {
    return GrafikEinstellungenLesen(kName, GrafikOptParStandard(), [](auto&&... a) { Felder(a...); });
}

bool GrafikOptParSchreiben(const GrafikOptParDaten& daten) {
    return GrafikEinstellungenSchreiben(kName, daten, [](auto&&... a) { Felder(a...); });
}

}  // namespace telidor::datafiles
