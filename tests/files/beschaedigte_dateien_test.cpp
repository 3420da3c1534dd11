// Files cut short, grown, or damaged: every reader keeps what the file fully
// holds and the window's defaults for the rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "params/calcperfpar_file.h"
#include "params/calctsrpar_file.h"
#include "params/estimatepar_file.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "params/grundpar_file.h"
#include "params/optpar_file.h"
#include "params/settings_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using test::Textfeld;
using Felder = std::vector<std::string>;

// The graph records as lists of field texts, in file order: the curve
// colours, the area colours, the curve widths, styles and check-box states,
// the drawing mode; the curves in the order given.
template <typename D, typename K, std::size_t N>
Felder GrafikAlsFelder(const D& d, const K (&kurven)[N]) {
    // The fields follow file order: one colour per curve, the four area colours, then all widths,
    // all styles and all check states, and the draw mode last. For eight curves that is
    // 8+4+8+8+8+1 = 37 fields.
    Felder f;
    for (K k : kurven) f.push_back(std::to_string(d.Kurven[k].Color));
    for (std::int32_t c : {d.ColorRaster, d.ColorKS, d.ColorSchrift, d.ColorHintergrund})
        f.push_back(std::to_string(c));
    for (K k : kurven) f.push_back(std::to_string(d.Kurven[k].Breite));
    for (K k : kurven) f.push_back(std::to_string(d.Kurven[k].Style));
    for (K k : kurven) f.push_back(std::to_string(d.Kurven[k].Zeichne));
    f.push_back(std::to_string(d.DrawModeIndex));
    return f;
}

using LK = LeistungsKurve;
using KK = KostenKurve;
// This order sets the field order, so it must be the order the readers and writers use for the
// byte offsets below to line up.
constexpr LK kLeistungsKurven[] = {LK::SL,       LK::LC,       LK::OCC,       LK::P0,
                                   LK::SLErlang, LK::LCErlang, LK::OCCErlang, LK::P0Erlang};
constexpr KK kKostenKurven[] = {KK::OppCost, KK::KostenTSR, KK::KostenGesamt, KK::CCErgebnis};

Felder AlsFelder(const GrafikParDaten& d) { return GrafikAlsFelder(d, kLeistungsKurven); }
Felder AlsFelder(const GrafikOptParDaten& d) { return GrafikAlsFelder(d, kKostenKurven); }

Felder AlsFelder(const GrundparameterTexte& t) {
    return {t.Anzahl, t.Zeitintervall, t.Talktime, t.Wrapup, t.SLO, t.Sofortaufleger, t.ATA, t.RetryProb};
}

Felder AlsFelder(const SettingsDaten& s) {
    Felder f;
    for (bool b : {s.SaveSettings, s.SaveData, s.ShowDefault, s.Dollar, s.Euro, s.Pound, s.Yen})
        f.push_back(b ? "1" : "0");
    return f;
}

// End offsets of fields of the given byte widths.
std::vector<std::size_t> Enden(const std::vector<std::size_t>& breiten) {
    // Turns widths into running end offsets: {2, 2, 2} gives {2, 4, 6}.
    std::vector<std::size_t> e;
    std::size_t pos = 0;
    for (std::size_t b : breiten) e.push_back(pos += b);
    return e;
}

std::vector<std::size_t> Textenden(const Felder& bytes) {
    std::vector<std::size_t> b;
    // A text field takes a 4-byte count plus its bytes, so {"95", "ASA"} gives {6, 13}.
    for (const auto& t : bytes) b.push_back(4 + t.size());
    return Enden(b);
}

// One data file: how to write it full with values off every default, how to
// read it back as field texts, and what each field reads as when the file
// does not reach it.
struct Datei {
    const char* name;
    std::function<bool()> schreibeVoll;
    std::function<Felder()> lies;
    // voll, standard and enden run in parallel: field i reads as voll[i] only when the file
    // reaches enden[i], and as standard[i] otherwise.
    Felder voll;
    Felder standard;
    std::vector<std::size_t> enden;
};

std::vector<Datei> AlleBinaerdateien() {
    std::vector<Datei> d;

    // With every flag set, each field differs from a default SettingsDaten; each flag takes 2
    // bytes.
    SettingsDaten s{true, true, true, true, true, true, true};
    d.push_back({"Settings.dat", [s] { return SettingsSchreiben(s); },
                 [] { return AlsFelder(SettingsLesen()); }, AlsFelder(s), AlsFelder(SettingsDaten{}),
                 Enden({2, 2, 2, 2, 2, 2, 2})});

    // The defaults this entry expects are empty texts and "Stunde" for the interval, so every
    // value here differs from them.
    const GrundparameterTexte g{"100", "30 Min.", "180", "5", "20", "10", "60", "30"};
    d.push_back({"GrundPar.dat", [g] { return GrundParSchreiben(g); },
                 [] { return AlsFelder(GrundParLesen()); }, AlsFelder(g),
                 {"", "Stunde", "", "", "", "", "", ""}, Textenden(AlsFelder(g))});

    const CalcTSRParDaten t{"95", "ASA"};
    d.push_back({"CalcTSRPar.dat", [t] { return CalcTSRParSchreiben(t); },
                 [] {
                     const auto r = CalcTSRParLesen();
                     return Felder{r.txtInZielSLLC, r.cmbZielSLLC};
                 },
                 {"95", "ASA"}, {"", "Service Level"}, Textenden({"95", "ASA"})});

    const OptParDaten o{"2,50", "25"};
    d.push_back({"OptPar.dat", [o] { return OptParSchreiben(o); },
                 [] {
                     const auto r = OptParLesen();
                     return Felder{r.txtDeckungsbeitrag, r.txtKostenTSR};
                 },
                 {"2,50", "25"}, {"", ""}, Textenden({"2,50", "25"})});

    const EstimateParDaten e{"12", "45,5"};
    d.push_back({"EstimatePar.dat", [e] { return EstimateParSchreiben(e); },
                 [] {
                     const auto r = EstimateParLesen();
                     return Felder{r.txtLCMeasure, r.txtATAMeasure};
                 },
                 {"12", "45,5"}, {"", ""}, Textenden({"12", "45,5"})});

    // Starts from the defaults and moves every value off them: colours 1 to 8 for the curves and 9
    // to 12 for the areas.
    GrafikParDaten gp = GrafikParStandard();
    std::int32_t farbe = 1;
    for (LK k : kLeistungsKurven) gp.Kurven[k].Color = farbe++;
    gp.ColorRaster = 9, gp.ColorKS = 10, gp.ColorSchrift = 11, gp.ColorHintergrund = 12;
    for (LK k : {LK::SL, LK::LC, LK::OCC, LK::P0}) gp.Kurven[k] = {gp.Kurven[k].Color, 3, 5, 0};
    for (LK k : {LK::SLErlang, LK::LCErlang, LK::OCCErlang, LK::P0Erlang}) gp.Kurven[k] = {gp.Kurven[k].Color, 4, 6, 1};
    gp.DrawModeIndex = 9;
    // 12 colour fields of 4 bytes, then 25 fields of 2 bytes (8 widths, 8 styles, 8 states and the
    // draw mode), for 37 in all, matching GrafikAlsFelder.
    std::vector<std::size_t> gpBreiten(12, 4);
    gpBreiten.resize(37, 2);
    d.push_back({"GrafikPar.dat", [gp] { return GrafikParSchreiben(gp); },
                 [] { return AlsFelder(GrafikParLesen()); }, AlsFelder(gp),
                 AlsFelder(GrafikParStandard()), Enden(gpBreiten)});

    GrafikOptParDaten go;
    farbe = 1;
    for (KK k : kKostenKurven) go.Kurven[k] = {farbe++, 5, 4, 0};
    go.ColorRaster = 5, go.ColorKS = 6, go.ColorSchrift = 7, go.ColorHintergrund = 8;
    go.DrawModeIndex = 2;
    // 8 colour fields of 4 bytes (4 curves and 4 areas), then 13 fields of 2 bytes (4 widths, 4
    // styles, 4 states and the draw mode), for 21 in all.
    std::vector<std::size_t> goBreiten(8, 4);
    goBreiten.resize(21, 2);
    d.push_back({"GrafikOptPar.dat", [go] { return GrafikOptParSchreiben(go); },
                 [] { return AlsFelder(GrafikOptParLesen()); }, AlsFelder(go),
                 AlsFelder(GrafikOptParStandard()), Enden(goBreiten)});
    return d;
}

using BeschaedigteDateien = test::Arbeitsordner;

TEST_F(BeschaedigteDateien, EveryBinaryFileCutAtEveryLength) {
    for (const Datei& d : AlleBinaerdateien()) {
        SCOPED_TRACE(d.name);
        // The tables must line up, and the full values must differ from the defaults, or a field
        // falling back to its default would pass unnoticed.
        ASSERT_EQ(d.voll.size(), d.standard.size());
        ASSERT_EQ(d.voll.size(), d.enden.size());
        ASSERT_NE(d.voll, d.standard);
        // Removes any leftover file so that the first read finds no file at all.
        std::remove(d.name);
        EXPECT_EQ(d.lies(), d.standard) << "missing file";

        ASSERT_TRUE(d.schreibeVoll());
        const std::string voll = Lies(d.name);
        // The written size must equal the last end offset, which checks the assumed widths against
        // the writer.
        ASSERT_EQ(voll.size(), d.enden.back());
        EXPECT_EQ(d.lies(), d.voll) << "complete file";

        for (std::size_t laenge = 0; laenge < voll.size(); ++laenge) {
            Schreibe(d.name, voll.substr(0, laenge));
            Felder erwartet = d.standard;
            // Fields come from the file only up to the first one the cut leaves incomplete.
            // Settings.dat cut to 5 bytes keeps its first two flags (ends 2 and 4) and gives
            // defaults for the other five.
            for (std::size_t i = 0; i < d.enden.size() && d.enden[i] <= laenge; ++i)
                erwartet[i] = d.voll[i];
            EXPECT_EQ(d.lies(), erwartet) << "cut to " << laenge << " bytes";
        }

        // Bytes behind the last field are never looked at.
        Schreibe(d.name, voll + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x81}) + std::string(1000, 'x'));
        EXPECT_EQ(d.lies(), d.voll) << "longer file";
    }
}

TEST_F(BeschaedigteDateien, GrundParWithADamagedCountKeepsTheFieldsBefore) {
    // Each count is far above the 14 bytes that follow it: "180" plus text fields of 5 and 6
    // bytes. Read little-endian, 0x40 is 64 and the others are 4294967295, 2147483647 and
    // 2147483648 unsigned. The first two fields are kept, and the third and every later field fall
    // back to defaults.
    for (const std::string& zaehler : {Bytes({0xFF, 0xFF, 0xFF, 0xFF}), Bytes({0xFF, 0xFF, 0xFF, 0x7F}),
                                      Bytes({0x00, 0x00, 0x00, 0x80}), Bytes({0x40, 0, 0, 0})}) {
        Schreibe("GrundPar.dat", Textfeld("100") + Textfeld("20 Min.") + zaehler + "180" +
                                     Textfeld("0") + Textfeld("20"));
        EXPECT_EQ(AlsFelder(GrundParLesen()),
                  (Felder{"100", "20 Min.", "", "", "", "", "", ""}));
    }
}

// Whatever bytes a text holds, reading and writing back reproduces them.
TEST_F(BeschaedigteDateien, ArbitraryTextBytesSurviveReadAndWrite) {
    std::string alle;
    // One field holds all 256 byte values, highest first. The seven fields after it hold control
    // characters and a quote, an empty text, a few high bytes, a NUL and 0x80, giving eight
    // fields, one per GrundPar field.
    for (int b = 255; b >= 0; --b) alle.push_back(static_cast<char>(b));
    const std::string datei = Textfeld(alle) + Textfeld("15 Min.") + Textfeld("\r\n\t\"") +
                              Textfeld("") + Textfeld("\x81\x8D\x8F\x90\x9D") + Textfeld("x") +
                              Textfeld(std::string(1, '\0')) + Textfeld("\x80");
    Schreibe("GrundPar.dat", datei);
    // Writing back what was read must give the file byte for byte, so no text may change on the
    // way.
    ASSERT_TRUE(GrundParSchreiben(GrundParLesen()));
    EXPECT_EQ(Lies("GrundPar.dat"), datei);
}

// A file far larger than any the program writes is read only as far as its
// fields go, without holding all of it in memory.
TEST_F(BeschaedigteDateien, HugeFileIsReadFromItsBeginning) {
    Schreibe("GrundPar.dat", Textfeld("100") + Textfeld("15 Min.") + Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
    // resize_file pads with zero bytes, and on file systems with sparse files the padding takes no
    // real space. The third count, 2147483647, lies within the file's size, yet the expectation is
    // defaults from the third field on.
    std::filesystem::resize_file("GrundPar.dat", std::uintmax_t{64} << 30);  // sparse, 64 GiB
    EXPECT_EQ(AlsFelder(GrundParLesen()), (Felder{"100", "15 Min.", "", "", "", "", "", ""}));
}

TEST_F(BeschaedigteDateien, CalcPerfParWithBinaryContent) {
    // Seven bytes with no count prefix: NUL, 0x81, 0xFF, then ",7\r\n". The expected txtInTSR
    // keeps the NUL, holds 0x81 and 0xFF as the UTF-8 forms of U+0081 and U+00FF, and contains
    // nothing from the comma on.
    Schreibe("CalcPerfPar.dat", std::string("\0\x81\xFF,7\r\n", 7));
    EXPECT_EQ(CalcPerfParLesen().txtInTSR, std::string("\0\xC2\x81\xC3\xBF", 5));
}

}  // namespace
}  // namespace telidor::datafiles
