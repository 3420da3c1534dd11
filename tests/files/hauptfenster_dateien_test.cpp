// The main window's files: Settings.dat and GrundPar.dat.
#include <gtest/gtest.h>

#include <string>

#include "params/grundpar_file.h"
#include "params/settings_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using test::Textfeld;
using Hauptfenster = test::Arbeitsordner;

// The sample texts are in field order: Anzahl, Zeitintervall, Talktime, Wrapup, SLO,
// Sofortaufleger, ATA, RetryProb.
GrundparameterTexte Beispiel() {
    return {"100", "Stunde", "180", "0", "20", "10", "60", "30"};
}

// Fields are compared one at a time so that a failure names the field that differs.
void ErwarteGleich(const GrundparameterTexte& a, const GrundparameterTexte& b) {
    EXPECT_EQ(a.Anzahl, b.Anzahl);
    EXPECT_EQ(a.Zeitintervall, b.Zeitintervall);
    EXPECT_EQ(a.Talktime, b.Talktime);
    EXPECT_EQ(a.Wrapup, b.Wrapup);
    EXPECT_EQ(a.SLO, b.SLO);
    EXPECT_EQ(a.Sofortaufleger, b.Sofortaufleger);
    EXPECT_EQ(a.ATA, b.ATA);
    EXPECT_EQ(a.RetryProb, b.RetryProb);
}

TEST_F(Hauptfenster, SettingsGoldenBytesAndBack) {
    SettingsDaten s;
    s.SaveSettings = true;
    s.ShowDefault = true;
    s.Euro = true;
    ASSERT_TRUE(SettingsSchreiben(s));
    // Each flag is a 16-bit value written as FF FF when set and 00 00 when cleared. The flags come
    // in the order SaveSettings, SaveData, ShowDefault, Dollar, Euro, Pound, Yen.
    EXPECT_EQ(Lies("Settings.dat"), Bytes({0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}));

    const SettingsDaten r = SettingsLesen();
    EXPECT_TRUE(r.SaveSettings);
    EXPECT_FALSE(r.SaveData);
    EXPECT_TRUE(r.ShowDefault);
    EXPECT_FALSE(r.Dollar);
    EXPECT_TRUE(r.Euro);
    EXPECT_FALSE(r.Pound);
    EXPECT_FALSE(r.Yen);
}

// Which currency wins is the main window's decision; the file hands over
// every flag as it is.
TEST_F(Hauptfenster, SettingsCurrencyFlags) {
    // Euro (bytes 8 and 9) and Yen (bytes 12 and 13, holding 1) are set together, and both come
    // back set.
    Schreibe("Settings.dat", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0x01, 0x00}));
    SettingsDaten r = SettingsLesen();
    EXPECT_FALSE(r.Dollar);
    EXPECT_TRUE(r.Euro);
    EXPECT_FALSE(r.Pound);
    EXPECT_TRUE(r.Yen);  // any non-zero value is set

    // All three save and show flags are set but no currency is, and reading picks none.
    Schreibe("Settings.dat", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
    r = SettingsLesen();
    EXPECT_TRUE(r.SaveSettings && r.SaveData && r.ShowDefault);
    EXPECT_FALSE(r.Dollar || r.Euro || r.Pound || r.Yen);
}

TEST_F(Hauptfenster, SettingsMissingOrShortFileLeavesFlagsCleared) {
    // With no file, every flag reads as cleared.
    SettingsDaten r = SettingsLesen();
    EXPECT_FALSE(r.SaveSettings || r.SaveData || r.ShowDefault || r.Dollar || r.Euro || r.Pound ||
                 r.Yen);

    // Three whole flags and half a fourth.
    Schreibe("Settings.dat", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The seventh byte cannot hold a whole flag, so reading stops there. The three whole flags are
    // set and the rest stay cleared.
    r = SettingsLesen();
    EXPECT_TRUE(r.SaveSettings && r.SaveData && r.ShowDefault);
    EXPECT_FALSE(r.Dollar || r.Euro || r.Pound || r.Yen);
}

TEST_F(Hauptfenster, GrundParExampleGoldenBytes) {
    ASSERT_TRUE(GrundParSchreiben(Beispiel()));
    const std::string bytes = Lies("GrundPar.dat");
    // 53 bytes are eight four-byte counts (32) plus text lengths 3+6+3+1+2+2+2+2 (21).
    ASSERT_EQ(bytes.size(), 53u);
    // The first two fields are spelled out byte by byte, independent of Textfeld, so an error in
    // that helper would still show.
    EXPECT_EQ(bytes.substr(0, 17), Bytes({0x03, 0, 0, 0, 0x31, 0x30, 0x30, 0x06, 0, 0, 0, 0x53, 0x74,
                                          0x75, 0x6E, 0x64, 0x65}));
    EXPECT_EQ(bytes, Textfeld("100") + Textfeld("Stunde") + Textfeld("180") + Textfeld("0") +
                         Textfeld("20") + Textfeld("10") + Textfeld("60") + Textfeld("30"));
    ErwarteGleich(GrundParLesen(), Beispiel());
}

TEST_F(Hauptfenster, GrundParRoundTripKeepsTextsUnchanged) {
    // Empty texts, decimal commas, texts that are not numbers, non-ASCII.
    const GrundparameterTexte t{"", "15 Min.", "180,5", "", "1.000", "12,5", "viele €", "ÄÖü"};
    // Texts are stored and read back as given, with no number parsing, so commas, dots, empty
    // texts and non-ASCII all survive.
    ASSERT_TRUE(GrundParSchreiben(t));
    ErwarteGleich(GrundParLesen(), t);
}

TEST_F(Hauptfenster, GrundParIntervalEndsAsOneOfTheFourItems) {
    struct Fall {
        std::string gespeichert;
        std::string gelesen;
    };
    // Only the four exact items are kept. Any other text, including one that differs only in case
    // or a missing dot, becomes "Stunde".
    const Fall faelle[] = {
        {"Stunde", "Stunde"},   {"30 Min.", "30 Min."}, {"20 Min.", "20 Min."},
        {"15 Min.", "15 Min."}, {"Hour", "Stunde"},     {"", "Stunde"},
        {"45 Min.", "Stunde"},  {"stunde", "Stunde"},   {"30 Min", "Stunde"},
    };
    for (const auto& f : faelle) {
        // Only three fields are written. The fields around the interval read normally, and the
        // five that are missing read as empty texts.
        Schreibe("GrundPar.dat", Textfeld("100") + Textfeld(f.gespeichert) + Textfeld("180"));
        const GrundparameterTexte r = GrundParLesen();
        EXPECT_EQ(r.Zeitintervall, f.gelesen) << f.gespeichert;
        EXPECT_EQ(r.Anzahl, "100");
        EXPECT_EQ(r.Talktime, "180");
        EXPECT_EQ(r.Wrapup, "");
    }
}

TEST_F(Hauptfenster, GrundParMissingFileGivesEmptyTextsAndStunde) {
    // A missing file gives empty texts, with the interval set to "Stunde".
    ErwarteGleich(GrundParLesen(), GrundparameterTexte{"", "Stunde", "", "", "", "", "", ""});
}

}  // namespace
}  // namespace telidor::datafiles
