#include "params/grafikpar_file.h"

#include "params/datei_felder.h"
#include "params/grafik_darstellung.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "GrafikPar.dat";

constexpr std::int32_t kBlau = 16711680;
constexpr std::int32_t kRot = 255;
constexpr std::int32_t kGruen = 65280;
constexpr std::int32_t kGelb = 65535;
constexpr std::int32_t kHellgrau = 12632256;
constexpr std::int32_t kSchwarz = 0;
constexpr std::int32_t kWeiss = 16777215;

// The members in file order, so that reading and writing cannot drift apart.
template <typename D, typename Farbe, typename Wert>
void Felder(D& d, Farbe farbe, Wert breite, Wert style, Wert zeichne, Wert drawMode) {
    for (auto* c : {&d.ColorSL, &d.ColorLC, &d.ColorOCC, &d.ColorP0, &d.ColorSLErlang,
                    &d.ColorLCErlang, &d.ColorOCCErlang, &d.ColorP0Erlang, &d.ColorRaster,
                    &d.ColorKS, &d.ColorSchrift, &d.ColorHintergrund})
        farbe(*c);
    for (auto* b : {&d.BreiteSL, &d.BreiteLC, &d.BreiteOCC, &d.BreiteP0, &d.BreiteSLErlang,
                    &d.BreiteLCErlang, &d.BreiteOCCErlang, &d.BreiteP0Erlang})
        breite(*b);
    for (auto* s : {&d.StyleSL, &d.StyleLC, &d.StyleOCC, &d.StyleP0, &d.StyleSLErlang,
                    &d.StyleLCErlang, &d.StyleOCCErlang, &d.StyleP0Erlang})
        style(*s);
    for (auto* z : {&d.ZeichneSL, &d.ZeichneLC, &d.ZeichneOCC, &d.ZeichneP0, &d.ZeichneSLErlang,
                    &d.ZeichneLCErlang, &d.ZeichneOCCErlang, &d.ZeichneP0Erlang})
        zeichne(*z);
    drawMode(d.DrawModeIndex);
}

}  // namespace

GrafikParDaten GrafikParStandard() {
    GrafikParDaten d;
    d.ColorSL = d.ColorSLErlang = kBlau;
    d.ColorLC = d.ColorLCErlang = kRot;
    d.ColorOCC = d.ColorOCCErlang = kGruen;
    d.ColorP0 = d.ColorP0Erlang = kGelb;
    d.ColorRaster = kHellgrau;
    d.ColorKS = kSchwarz;
    d.ColorSchrift = kSchwarz;
    d.ColorHintergrund = kWeiss;
    d.BreiteSL = d.BreiteLC = d.BreiteOCC = d.BreiteP0 = 2;
    d.BreiteSLErlang = d.BreiteLCErlang = d.BreiteOCCErlang = d.BreiteP0Erlang = 1;
    d.StyleSL = d.StyleLC = d.StyleOCC = d.StyleP0 = 0;
    d.StyleSLErlang = d.StyleLCErlang = d.StyleOCCErlang = d.StyleP0Erlang = 2;
    d.ZeichneSL = d.ZeichneLC = d.ZeichneOCC = d.ZeichneP0 = 1;
    d.ZeichneSLErlang = d.ZeichneLCErlang = d.ZeichneOCCErlang = d.ZeichneP0Erlang = 0;
    d.DrawModeIndex = 13;
    return d;
}

GrafikParDaten GrafikParLesen() {
    return GrafikEinstellungenLesen(kName, GrafikParStandard(), [](auto&&... a) { Felder(a...); });
}

bool GrafikParSchreiben(const GrafikParDaten& daten) {
    return GrafikEinstellungenSchreiben(kName, daten, [](auto&&... a) { Felder(a...); });
}

}  // namespace telidor::datafiles
