/*
 * Builds the performance graph's default look and reads and writes it through the shared graph
 * settings templates. Reading starts from these defaults, so they also fill any field the file
 * lacks or holds out of range.
 */
#include "params/grafikpar_file.h"

#include <utility>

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

}  // namespace

GrafikParDaten GrafikParStandard() {
    using K = LeistungsKurve;
    GrafikParDaten d;
    // The model's curves solid, 2 pixels, drawn; each Erlang C twin in its
    // colour, dotted, 1 pixel, not drawn.
    const std::pair<K, K> paare[] = {{K::SL, K::SLErlang}, {K::LC, K::LCErlang}, {K::OCC, K::OCCErlang},
                                     {K::P0, K::P0Erlang}};
    const std::int32_t farben[] = {kBlau, kRot, kGruen, kGelb};
    // The two arrays are indexed together. For example, i = 1 pairs LC with LCErlang: LC gets
    // {kRot, 2, 0, 1} and LCErlang gets {kRot, 1, 2, 0}.
    for (std::size_t i = 0; i < 4; ++i) {
        d.Kurven[paare[i].first] = {farben[i], 2, 0, 1};
        d.Kurven[paare[i].second] = {farben[i], 1, 2, 0};
    }
    d.ColorRaster = kHellgrau;
    d.ColorKS = kSchwarz;
    d.ColorSchrift = kSchwarz;
    d.ColorHintergrund = kWeiss;
    d.DrawModeIndex = 13;
    return d;
}

// GrafikParStandard is evaluated per call, so a changed default takes effect on the next read.
GrafikParDaten GrafikParLesen() { return GrafikEinstellungenLesen(kName, GrafikParStandard()); }

bool GrafikParSchreiben(const GrafikParDaten& daten) { return GrafikEinstellungenSchreiben(kName, daten); }

}  // namespace telidor::datafiles
