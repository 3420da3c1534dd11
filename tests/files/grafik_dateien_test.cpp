// The appearance files of the two graph windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using Grafikdateien = test::Arbeitsordner;

// Encodes a signed 16-bit value as two little-endian bytes by way of its unsigned form. For
// example, -13 becomes 0xFFF3, which is written as F3 FF.
std::string Le16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    return Bytes({u & 0xFF, u >> 8});
}

// Encodes a signed 32-bit value the same way in four bytes. For example, 16711680 = 0x00FF0000 is
// written as 00 00 FF 00.
std::string Le32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return Bytes({int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
}

TEST_F(Grafikdateien, GrafikParDefaultsGoldenBytes) {
    ASSERT_TRUE(GrafikParSchreiben(GrafikParStandard()));
    const std::string b = Lies("GrafikPar.dat");
    // 98 bytes are twelve 4-byte colours (48), then 24 16-bit values (48), then the 2-byte drawing
    // mode. The 16-bit values are eight widths at byte 48, eight styles at byte 64 and eight
    // check-box states at byte 80.
    ASSERT_EQ(b.size(), 98u);
    std::string erwartet;
    for (std::int32_t c : {16711680, 255, 65280, 65535, 16711680, 255, 65280, 65535})
        erwartet += Le32(c);
    erwartet += Le32(12632256) + Le32(0) + Le32(0) + Le32(16777215);  // grid, axes, text, background
    for (std::int16_t v : {2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0})
        erwartet += Le16(v);
    erwartet += Le16(13);
    EXPECT_EQ(b, erwartet);
    // The check boxes start at byte 48 + 16 + 16 = 80. The first four curves hold 1 and the last
    // four hold 0.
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
    // 58 bytes are eight colours (32), then four widths at byte 32, four styles at byte 40 and
    // four check-box states at byte 48, each 16-bit, and the drawing mode at byte 56.
    ASSERT_EQ(erwartet.size(), 58u);
    EXPECT_EQ(Lies("GrafikOptPar.dat"), erwartet);
}

TEST_F(Grafikdateien, MissingFilesGiveTheDefaults) {
    // With no file in the working folder, reading gives exactly the defaults that the writers use.
    EXPECT_EQ(GrafikParLesen(), GrafikParStandard());
    EXPECT_EQ(GrafikOptParLesen(), GrafikOptParStandard());
}

// Every field set to a value of its range other than its default, so that a
// field written or read at the wrong place shows.
TEST_F(Grafikdateien, NonDefaultSettingsRoundTrip) {
    using LK = LeistungsKurve;
    GrafikParDaten g;
    std::int32_t farbe = 1;
    for (LK k : {LK::SL, LK::LC, LK::OCC, LK::P0, LK::SLErlang, LK::LCErlang, LK::OCCErlang, LK::P0Erlang})
        g.Kurven[k].Color = farbe++ * 0x010203;
    // Grid, axes and text continue the sequence with 9, 10 and 11 times 0x010203.
    for (auto* c : {&g.ColorRaster, &g.ColorKS, &g.ColorSchrift}) *c = farbe++ * 0x010203;
    // 0xFFFFFF is the highest colour still accepted, as the fallback test shows.
    g.ColorHintergrund = 0xFFFFFF;
    // Width, style, check box.
    const std::pair<LK, std::array<std::int16_t, 3>> werte[] = {
        {LK::SL, {5, 6, 0}},       {LK::LC, {4, 5, 1}},       {LK::OCC, {3, 4, 0}},       {LK::P0, {1, 3, 0}},
        {LK::SLErlang, {2, 1, 1}}, {LK::LCErlang, {3, 0, 0}}, {LK::OCCErlang, {4, 6, 1}}, {LK::P0Erlang, {5, 3, 1}}};
    for (const auto& [k, w] : werte) {
        g.Kurven[k].Breite = w[0];
        g.Kurven[k].Style = w[1];
        g.Kurven[k].Zeichne = w[2];
    }
    // 7 lies inside the accepted drawing-mode range of 1 to 16.
    g.DrawModeIndex = 7;
    ASSERT_TRUE(GrafikParSchreiben(g));
    // The size stays 98 whatever the values, because every field has a fixed width.
    EXPECT_EQ(Lies("GrafikPar.dat").size(), 98u);
    EXPECT_EQ(GrafikParLesen(), g);

    using KK = KostenKurve;
    GrafikOptParDaten o;
    // Colour, width, style, check box.
    o.Kurven[KK::OppCost] = {1, 1, 1, 0};
    o.Kurven[KK::KostenTSR] = {2, 3, 2, 1};
    o.Kurven[KK::KostenGesamt] = {3, 4, 5, 0};
    o.Kurven[KK::CCErgebnis] = {4, 5, 6, 0};
    o.ColorRaster = 5, o.ColorKS = 6, o.ColorSchrift = 7, o.ColorHintergrund = 0xFFFFFF;
    // 16 is the top of the drawing-mode range, so the round trip also checks a boundary.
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
    std::int32_t farbe = 1;
    // The curves get colours 1 to 4, width 4, style 3 and check box 0. All of these are in range
    // but off the defaults.
    for (KurvenDarstellung& k : basis.Kurven) k = {farbe++, 4, 3, 0};
    basis.ColorRaster = 5, basis.ColorKS = 6, basis.ColorSchrift = 7;
    basis.ColorHintergrund = 8;
    basis.DrawModeIndex = 7;
    ASSERT_TRUE(GrafikOptParSchreiben(basis));
    // These bytes are the base; each case below patches a copy of them.
    const std::string datei = Lies("GrafikOptPar.dat");
    const D standard = GrafikOptParStandard();

    struct Farbfall {
        std::int32_t wert;
        bool gilt;
    };
    // Colours must lie in 0 to 0xFFFFFF. 0x01000000 and -1 fall back to the default colour of
    // KostenTSR.
    for (const Farbfall f : {Farbfall{0x01000000, false}, {-1, false}, {0xFFFFFF, true}, {0, true}}) {
        // Bytes 4 to 7 are the second curve's colour, which is KostenTSR's colour.
        Schreibe("GrafikOptPar.dat", datei.substr(0, 4) + Le32(f.wert) + datei.substr(8));
        D erwartet = basis;
        erwartet.Kurven[KostenKurve::KostenTSR].Color = f.gilt ? f.wert : standard.Kurven[KostenKurve::KostenTSR].Color;
        EXPECT_EQ(GrafikOptParLesen(), erwartet) << "colour " << f.wert;
    }

    // The fields of the staff cost's curve, and the drawing mode.
    using Feld = std::int16_t& (*)(D&);
    const Feld breite = [](D& d) -> std::int16_t& { return d.Kurven[KostenKurve::KostenTSR].Breite; };
    const Feld style = [](D& d) -> std::int16_t& { return d.Kurven[KostenKurve::KostenTSR].Style; };
    const Feld zeichne = [](D& d) -> std::int16_t& { return d.Kurven[KostenKurve::KostenTSR].Zeichne; };
    const Feld drawMode = [](D& d) -> std::int16_t& { return d.DrawModeIndex; };
    struct Fall {
        const char* was;
        std::size_t offset;
        Feld feld;
        std::int16_t wert;
        bool gilt;
    };
    // The ranges are width 1 to 5, style 0 to 6, check box 0 to 1 and drawing mode 1 to 16.
    // Offsets 34, 42 and 50 are the second curve's slot in each block of four.
    const Fall faelle[] = {
        {"width", 34, breite, 0, false},
        {"width", 34, breite, 6, false},
        {"width", 34, breite, 1, true},
        {"width", 34, breite, 5, true},
        {"style", 42, style, -1, false},
        {"style", 42, style, 7, false},
        {"style", 42, style, 0, true},
        {"style", 42, style, 6, true},
        {"check-box state", 50, zeichne, -1, false},
        {"check-box state", 50, zeichne, 2, false},
        {"check-box state", 50, zeichne, 1, true},
        {"drawing mode", 56, drawMode, 0, false},
        {"drawing mode", 56, drawMode, 17, false},
        {"drawing mode", 56, drawMode, 1, true},
        {"drawing mode", 56, drawMode, 16, true},
    };
    for (const auto& f : faelle) {
        Schreibe("GrafikOptPar.dat", datei.substr(0, f.offset) + Le16(f.wert) + datei.substr(f.offset + 2));
        D erwartet = basis;
        D vorgabe = standard;
        // The expected result is the base with one field replaced: by the written value when it is
        // valid, otherwise by that same field of the defaults.
        f.feld(erwartet) = f.gilt ? f.wert : f.feld(vorgabe);
        // Every other field must still equal the base, which shows that one bad value does not
        // stop the reading.
        EXPECT_EQ(GrafikOptParLesen(), erwartet) << f.was << " " << f.wert;
    }
}

// The performance graph applies the same ranges; one field of each kind.
TEST_F(Grafikdateien, GrafikParOutOfRangeValuesFallBack) {
    // The buffer starts as 98 zero bytes. Zero is a valid colour, style and check box, but not a
    // valid width or drawing mode.
    std::string b(98, '\0');
    b.replace(0, 4, Le32(-5));        // ColorSL
    b.replace(4, 4, Le32(0x123456));  // ColorLC, valid
    b.replace(48, 2, Le16(9));        // BreiteSL
    b.replace(50, 2, Le16(3));        // BreiteLC, valid
    b.replace(64, 2, Le16(100));      // StyleSL; StyleLC 0 is valid
    b.replace(80, 2, Le16(-1));       // ZeichneSL
    // -13 is out of range and becomes the default 13.
    b.replace(96, 2, Le16(-13));      // DrawModeIndex
    Schreibe("GrafikPar.dat", b);
    const GrafikParDaten r = GrafikParLesen();
    const GrafikParDaten s = GrafikParStandard();
    using LK = LeistungsKurve;
    const KurvenDarstellung &sl = r.Kurven[LK::SL], &lc = r.Kurven[LK::LC], &occ = r.Kurven[LK::OCC];
    EXPECT_EQ(sl.Color, s.Kurven[LK::SL].Color);
    EXPECT_EQ(lc.Color, 0x123456);
    EXPECT_EQ(occ.Color, 0);
    EXPECT_EQ(sl.Breite, s.Kurven[LK::SL].Breite);
    EXPECT_EQ(lc.Breite, 3);
    // The third curve's width was left at zero, at offset 52, and falls back like an explicit bad
    // width.
    EXPECT_EQ(occ.Breite, s.Kurven[LK::OCC].Breite);  // 0 is no width
    EXPECT_EQ(sl.Style, s.Kurven[LK::SL].Style);
    EXPECT_EQ(lc.Style, 0);
    EXPECT_EQ(sl.Zeichne, s.Kurven[LK::SL].Zeichne);
    EXPECT_EQ(lc.Zeichne, 0);
    EXPECT_EQ(r.DrawModeIndex, 13);
}

}  // namespace
}  // namespace telidor::datafiles
