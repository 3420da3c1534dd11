// The appearance files of the two graph windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arbeitsordner.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using Grafikdateien = test::Arbeitsordner;

std::string Le16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    return Bytes({u & 0xFF, u >> 8});
}

std::string Le32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return Bytes({int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
}

TEST_F(Grafikdateien, GrafikParDefaultsGoldenBytes) {
    ASSERT_TRUE(GrafikParSchreiben(GrafikParStandard()));
    const std::string b = Lies("GrafikPar.dat");
    ASSERT_EQ(b.size(), 98u);
    std::string erwartet;
    for (std::int32_t c : {16711680, 255, 65280, 65535, 16711680, 255, 65280, 65535})
        erwartet += Le32(c);
    erwartet += Le32(12632256) + Le32(0) + Le32(0) + Le32(16777215);  // grid, axes, text, background
    for (std::int16_t v : {2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0})
        erwartet += Le16(v);
    erwartet += Le16(13);
    EXPECT_EQ(b, erwartet);
    EXPECT_EQ(b.substr(80, 8), Bytes({1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(b.substr(96), Bytes({13, 0}));
}

TEST_F(Grafikdateien, GrafikOptParDefaultsGoldenBytes) {
    ASSERT_TRUE(GrafikOptParSchreiben(GrafikOptParStandard()));
    const std::string erwartet =
        Bytes({0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
               0x00, 0xFF, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x02, 0x00, 0x02, 0x00,
               0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
               0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x0D, 0x00});
    ASSERT_EQ(erwartet.size(), 58u);
    EXPECT_EQ(Lies("GrafikOptPar.dat"), erwartet);
}

TEST_F(Grafikdateien, MissingFilesGiveTheDefaults) {
    EXPECT_EQ(GrafikParLesen(), GrafikParStandard());
    EXPECT_EQ(GrafikOptParLesen(), GrafikOptParStandard());
}

// Every field set to a value of its range other than its default, so that a
// field written or read at the wrong place shows.
TEST_F(Grafikdateien, NonDefaultSettingsRoundTrip) {
    GrafikParDaten g;
    std::int32_t farbe = 1;
    for (auto* c : {&g.ColorSL, &g.ColorLC, &g.ColorOCC, &g.ColorP0, &g.ColorSLErlang,
                    &g.ColorLCErlang, &g.ColorOCCErlang, &g.ColorP0Erlang, &g.ColorRaster,
                    &g.ColorKS, &g.ColorSchrift, &g.ColorHintergrund})
        *c = farbe++ * 0x010203;
    g.ColorHintergrund = 0xFFFFFF;
    g.BreiteSL = 5, g.BreiteLC = 4, g.BreiteOCC = 3, g.BreiteP0 = 1;
    g.BreiteSLErlang = 2, g.BreiteLCErlang = 3, g.BreiteOCCErlang = 4, g.BreiteP0Erlang = 5;
    g.StyleSL = 6, g.StyleLC = 5, g.StyleOCC = 4, g.StyleP0 = 3;
    g.StyleSLErlang = 1, g.StyleLCErlang = 0, g.StyleOCCErlang = 6, g.StyleP0Erlang = 3;
    g.ZeichneSL = 0, g.ZeichneLC = 1, g.ZeichneOCC = 0, g.ZeichneP0 = 0;
    g.ZeichneSLErlang = 1, g.ZeichneLCErlang = 0, g.ZeichneOCCErlang = 1, g.ZeichneP0Erlang = 1;
    g.DrawModeIndex = 7;
    ASSERT_TRUE(GrafikParSchreiben(g));
    EXPECT_EQ(Lies("GrafikPar.dat").size(), 98u);
    EXPECT_EQ(GrafikParLesen(), g);

    GrafikOptParDaten o;
    o.ColorOppCost = 1, o.ColorKostenTSR = 2, o.ColorKostenGesamt = 3, o.ColorCCErgebnis = 4;
    o.ColorRaster = 5, o.ColorKS = 6, o.ColorSchrift = 7, o.ColorHintergrund = 0xFFFFFF;
    o.BreiteOppCost = 1, o.BreiteKostenTSR = 3, o.BreiteKostenGesamt = 4, o.BreiteCCErgebnis = 5;
    o.StyleOppCost = 1, o.StyleKostenTSR = 2, o.StyleKostenGesamt = 5, o.StyleCCErgebnis = 6;
    o.ZeichneOppCost = 0, o.ZeichneKostenTSR = 1, o.ZeichneKostenGesamt = 0, o.ZeichneCCErgebnis = 0;
    o.DrawModeIndex = 16;
    ASSERT_TRUE(GrafikOptParSchreiben(o));
    EXPECT_EQ(Lies("GrafikOptPar.dat").size(), 58u);
    EXPECT_EQ(GrafikOptParLesen(), o);
}

// A value outside its range falls back to its default, field by field; the
// fields around it are still read.
TEST_F(Grafikdateien, OutOfRangeValuesFallBackFieldByField) {
    using D = GrafikOptParDaten;
    // A complete file with every field off its default.
    D basis;
    basis.ColorOppCost = 1, basis.ColorKostenTSR = 2, basis.ColorKostenGesamt = 3;
    basis.ColorCCErgebnis = 4, basis.ColorRaster = 5, basis.ColorKS = 6, basis.ColorSchrift = 7;
    basis.ColorHintergrund = 8;
    basis.BreiteOppCost = basis.BreiteKostenTSR = basis.BreiteKostenGesamt = basis.BreiteCCErgebnis = 4;
    basis.StyleOppCost = basis.StyleKostenTSR = basis.StyleKostenGesamt = basis.StyleCCErgebnis = 3;
    basis.ZeichneOppCost = basis.ZeichneKostenTSR = basis.ZeichneKostenGesamt =
        basis.ZeichneCCErgebnis = 0;
    basis.DrawModeIndex = 7;
    ASSERT_TRUE(GrafikOptParSchreiben(basis));
    const std::string datei = Lies("GrafikOptPar.dat");
    const D standard = GrafikOptParStandard();

    struct Farbfall {
        std::int32_t wert;
        bool gilt;
    };
    for (const Farbfall f : {Farbfall{0x01000000, false}, {-1, false}, {0xFFFFFF, true}, {0, true}}) {
        Schreibe("GrafikOptPar.dat", datei.substr(0, 4) + Le32(f.wert) + datei.substr(8));
        D erwartet = basis;
        erwartet.ColorKostenTSR = f.gilt ? f.wert : standard.ColorKostenTSR;
        EXPECT_EQ(GrafikOptParLesen(), erwartet) << "colour " << f.wert;
    }

    struct Fall {
        const char* was;
        std::size_t offset;
        std::int16_t D::*feld;
        std::int16_t wert;
        bool gilt;
    };
    const Fall faelle[] = {
        {"width", 34, &D::BreiteKostenTSR, 0, false},
        {"width", 34, &D::BreiteKostenTSR, 6, false},
        {"width", 34, &D::BreiteKostenTSR, 1, true},
        {"width", 34, &D::BreiteKostenTSR, 5, true},
        {"style", 42, &D::StyleKostenTSR, -1, false},
        {"style", 42, &D::StyleKostenTSR, 7, false},
        {"style", 42, &D::StyleKostenTSR, 0, true},
        {"style", 42, &D::StyleKostenTSR, 6, true},
        {"check-box state", 50, &D::ZeichneKostenTSR, -1, false},
        {"check-box state", 50, &D::ZeichneKostenTSR, 2, false},
        {"check-box state", 50, &D::ZeichneKostenTSR, 1, true},
        {"drawing mode", 56, &D::DrawModeIndex, 0, false},
        {"drawing mode", 56, &D::DrawModeIndex, 17, false},
        {"drawing mode", 56, &D::DrawModeIndex, 1, true},
        {"drawing mode", 56, &D::DrawModeIndex, 16, true},
    };
    for (const auto& f : faelle) {
        Schreibe("GrafikOptPar.dat", datei.substr(0, f.offset) + Le16(f.wert) + datei.substr(f.offset + 2));
        D erwartet = basis;
        erwartet.*f.feld = f.gilt ? f.wert : standard.*f.feld;
        EXPECT_EQ(GrafikOptParLesen(), erwartet) << f.was << " " << f.wert;
    }
}

// The performance graph applies the same ranges; one field of each kind.
TEST_F(Grafikdateien, GrafikParOutOfRangeValuesFallBack) {
    std::string b(98, '\0');
    b.replace(0, 4, Le32(-5));        // ColorSL
    b.replace(4, 4, Le32(0x123456));  // ColorLC, valid
    b.replace(48, 2, Le16(9));        // BreiteSL
    b.replace(50, 2, Le16(3));        // BreiteLC, valid
    b.replace(64, 2, Le16(100));      // StyleSL; StyleLC 0 is valid
    b.replace(80, 2, Le16(-1));       // ZeichneSL
    b.replace(96, 2, Le16(-13));      // DrawModeIndex
    Schreibe("GrafikPar.dat", b);
    const GrafikParDaten r = GrafikParLesen();
    const GrafikParDaten s = GrafikParStandard();
    EXPECT_EQ(r.ColorSL, s.ColorSL);
    EXPECT_EQ(r.ColorLC, 0x123456);
    EXPECT_EQ(r.ColorOCC, 0);
    EXPECT_EQ(r.BreiteSL, s.BreiteSL);
    EXPECT_EQ(r.BreiteLC, 3);
    EXPECT_EQ(r.BreiteOCC, s.BreiteOCC);  // 0 is no width
    EXPECT_EQ(r.StyleSL, s.StyleSL);
    EXPECT_EQ(r.StyleLC, 0);
    EXPECT_EQ(r.ZeichneSL, s.ZeichneSL);
    EXPECT_EQ(r.ZeichneLC, 0);
    EXPECT_EQ(r.DrawModeIndex, 13);
}

}  // namespace
}  // namespace telidor::datafiles
