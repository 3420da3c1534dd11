// TagesplanungPar.dat: what the day-planning window writes reads back whole,
// paths included that Windows-1252 cannot spell; a damaged line costs only
// its own field.
#include <gtest/gtest.h>

#include "params/tagesplanungpar_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using TagesplanungParDatei = test::Arbeitsordner;

TEST_F(TagesplanungParDatei, WhatIsWrittenReadsBack) {
    TagesplanungParDaten d;
    d.Datei = "/home/анна/prognose ő;1.csv";
    d.Ordner = "/home/анна";
    d.Ziel = kTagesplanungOptimum;
    d.Zielwert = "80";
    d.Deckungsbeitrag = "12,50";
    d.KostenTSR = "30";
    d.Shrinkage = "30";
    d.Spalten = {90, 60, 1};
    d.Breite = 1000;
    d.Hoehe = 640;
    ASSERT_TRUE(TagesplanungParSchreiben(d));
    const TagesplanungParDaten r = TagesplanungParLesen();
    EXPECT_EQ(r.Datei, d.Datei);
    EXPECT_EQ(r.Ordner, d.Ordner);
    EXPECT_EQ(r.Ziel, d.Ziel);
    EXPECT_EQ(r.Deckungsbeitrag, d.Deckungsbeitrag);
    EXPECT_EQ(r.Spalten, d.Spalten);
    EXPECT_EQ(r.Breite, 1000);
    EXPECT_EQ(r.Hoehe, 640);
    // A line break cannot be stored in a line: that field is written empty.
    d.Datei = "a\nZiel=ASA";
    ASSERT_TRUE(TagesplanungParSchreiben(d));
    EXPECT_EQ(TagesplanungParLesen().Datei, "");
    EXPECT_EQ(TagesplanungParLesen().Ziel, kTagesplanungOptimum);
}

// The tab "Schichten": the rules table cell by cell (";" and quotes in a
// cell included), its file and options; a file of before, without them,
// gives an empty table and the default time limit.
TEST_F(TagesplanungParDatei, TheShiftTabReadsBackAndOldFilesLoad) {
    TagesplanungParDaten d;
    d.Regeldatei = "/home/анна/regeln;1.csv";
    d.RegelnGeaendert = true;
    d.Umlaufend = true;
    d.Unterdeckung = "1000";
    d.Zeitlimit = "2,5";
    d.Regeln = {{"Kurz; \"früh\"", "06:00", "25:00", "04:00", "", "", "", "22", "nein"},
                {"", "", "", "", "", "", "", "", ""},
                {"\"", ";", "", "a\nb"}};
    ASSERT_TRUE(TagesplanungParSchreiben(d));
    const TagesplanungParDaten r = TagesplanungParLesen();
    EXPECT_EQ(r.Regeldatei, d.Regeldatei);
    EXPECT_TRUE(r.RegelnGeaendert);
    EXPECT_TRUE(r.Umlaufend);
    EXPECT_EQ(r.Unterdeckung, "1000");
    EXPECT_EQ(r.Zeitlimit, "2,5");
    d.Regeln[2][3].clear();  // a line break cannot be stored in a line
    EXPECT_EQ(r.Regeln, d.Regeln);

    Schreibe("TagesplanungPar.dat", "Datei=/tmp/p.csv\nZiel=ASA\nSpalten=90,60\nFenster=800,600\n");
    const TagesplanungParDaten alt = TagesplanungParLesen();
    EXPECT_EQ(alt.Ziel, "ASA");
    EXPECT_EQ(alt.Zeitlimit, "10");
    EXPECT_FALSE(alt.Umlaufend);
    EXPECT_TRUE(alt.Regeln.empty());
    EXPECT_TRUE(alt.Regeldatei.empty());
}

TEST_F(TagesplanungParDatei, DamagedLinesKeepTheirDefaults) {
    const struct {
        const char* inhalt;
        const char* ziel;
        std::vector<int> spalten;
        int breite;
    } faelle[] = {
        {"Ziel=Umsatz\nSpalten=90,x,60\nFenster=800\n", "Service Level", {}, 0},
        {"Ziel=ASA\nSpalten=90,0\nFenster=0,600\n", "ASA", {}, 0},
        {"Ziel=P(0)\nSpalten=90,,60\nFenster=800,600,1\n", "P(0)", {}, 0},
        {"Ziel=Lost Calls\r\nSpalten=70,80\r\nFenster=800,600", "Lost Calls", {70, 80}, 800},
        {"ohne Gleichheitszeichen\nSpalten=999999999999\nunbekannt=1\n", "Service Level", {}, 0},
    };
    for (const auto& f : faelle) {
        Schreibe("TagesplanungPar.dat", f.inhalt);
        const TagesplanungParDaten d = TagesplanungParLesen();
        EXPECT_EQ(d.Ziel, f.ziel) << f.inhalt;
        EXPECT_EQ(d.Spalten, f.spalten) << f.inhalt;
        EXPECT_EQ(d.Breite, f.breite) << f.inhalt;
    }
}

// Further target rows: written by number after the first, read back in
// order; a file of one target (as every earlier one) reads with none, and a
// row without a known kind, or numbered beyond the last, is passed over.
TEST_F(TagesplanungParDatei, FurtherTargetRows) {
    TagesplanungParDaten d;
    d.Ziel = "Max. Auslastung";
    d.Zielwert = "85";
    d.WeitereZiele = {{"Service Level", "80"}, {"Lost Calls", "5,5"}, {"Auslastung", ""}};
    ASSERT_TRUE(TagesplanungParSchreiben(d));
    const TagesplanungParDaten r = TagesplanungParLesen();
    EXPECT_EQ(r.Ziel, d.Ziel);
    EXPECT_EQ(r.Zielwert, d.Zielwert);
    EXPECT_EQ(r.WeitereZiele, d.WeitereZiele);

    const struct {
        const char* inhalt;
        std::vector<TagesplanungZiel> weitere;
    } faelle[] = {
        {"Ziel=Service Level\nZielwert=80\n", {}},
        {"Ziel=ASA\nZiel3=P(0)\nZielwert3=20\nZiel2=Lost Calls\nZielwert2=5\n", {{"Lost Calls", "5"}, {"P(0)", "20"}}},
        {"Ziel2=Umsatz\nZielwert2=5\nZielwert3=7\nZiel4=ASA\nZiel9=ASA\nZielwert9=3\nZiel02=x\n", {{"ASA", ""}}},
        {"Ziel2=Optimum\nZiel8=Trunk Load\nZielwert8=4\n", {{"Trunk Load", "4"}}},
    };
    for (const auto& f : faelle) {
        Schreibe("TagesplanungPar.dat", f.inhalt);
        EXPECT_EQ(TagesplanungParLesen().WeitereZiele, f.weitere) << f.inhalt;
    }
}

}  // namespace
}  // namespace telidor::datafiles
