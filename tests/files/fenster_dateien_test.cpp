// The files of the performance, staffing, optimisation and estimate windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "params/calcperfpar_file.h"
#include "params/calctsrpar_file.h"
#include "params/estimatepar_file.h"
#include "params/optpar_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using test::Textfeld;
using Fensterdateien = test::Arbeitsordner;

// CalcPerfPar.dat is plain text: the single field followed by CR LF, with no count. An empty text
// gives just "\r\n", and "€" becomes the one Windows-1252 byte 0x80. A comma is written unquoted.
TEST_F(Fensterdateien, CalcPerfParIsOneLineWithCrLf) {
    struct Fall {
        std::string text;
        std::string bytes;
    };
    const Fall faelle[] = {{"12", "12\r\n"}, {"beliebig", "beliebig\r\n"}, {"", "\r\n"},
                           {"12,5", "12,5\r\n"}, {"5 €", "5 \x80\r\n"}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(CalcPerfParSchreiben({f.text}));
        EXPECT_EQ(Lies("CalcPerfPar.dat"), f.bytes) << f.text;
    }
}

// Reading takes the first comma-separated field of the first line. Blanks before the field are
// skipped and blanks after it are kept. A quoted field keeps its commas and blanks, so "\" 1,5
// \",7" gives " 1,5 ". An unclosed quote still stops at the line end.
TEST_F(Fensterdateien, CalcPerfParReadsTheFirstField) {
    struct Fall {
        const char* was;
        std::string datei;
        std::string feld;
    };
    const Fall faelle[] = {
        {"plain", "12\r\n", "12"},
        {"comma ends the field", "12,5\r\n", "12"},
        {"leading blanks skipped", "  \t 12\r\n", "12"},
        {"trailing blanks kept", "12  \r\n", "12  "},
        {"only the first line", "7\r\n8\r\n", "7"},
        {"no line end", "beliebig", "beliebig"},
        {"LF alone ends the line", "9\nx", "9"},
        {"empty line", "\r\n", ""},
        {"empty file", "", ""},
        {"quoted field keeps comma and blanks", "\" 1,5 \",7\r\n", " 1,5 "},
        {"blanks before the quote", "  \"abc\"\r\n", "abc"},
        {"unclosed quote ends with the line", "\"abc\r\ndef\"\r\n", "abc"},
        {"quote inside a field is kept", "1\"2\r\n", "1\"2"},
        {"Windows-1252 text", "\x80 5\r\n", "€ 5"},
    };
    for (const auto& f : faelle) {
        // Each case overwrites the file, so no case depends on what the one before left.
        Schreibe("CalcPerfPar.dat", f.datei);
        EXPECT_EQ(CalcPerfParLesen().txtInTSR, f.feld) << f.was;
    }
}

TEST_F(Fensterdateien, CalcPerfParRoundTripAndMissingFile) {
    // Before any write the file is missing, and reading gives an empty text rather than failing.
    EXPECT_EQ(CalcPerfParLesen().txtInTSR, "");
    for (const char* text : {"12", "beliebig", "", "Zwölf"}) {
        ASSERT_TRUE(CalcPerfParSchreiben({text}));
        EXPECT_EQ(CalcPerfParLesen().txtInTSR, text);
    }
    // A text with a comma does not survive the round trip. "12,5" is written unquoted, and reading
    // stops at the comma, so "12" comes back.
    ASSERT_TRUE(CalcPerfParSchreiben({"12,5"}));
    EXPECT_EQ(CalcPerfParLesen().txtInTSR, "12");
}

TEST_F(Fensterdateien, CalcTSRParGoldenBytesAndRoundTrip) {
    ASSERT_TRUE(CalcTSRParSchreiben({"", ""}));
    // Each of the two empty texts is a four-byte count of zero with nothing after it, so the file
    // is eight zero bytes.
    EXPECT_EQ(Lies("CalcTSRPar.dat"), std::string(8, '\0'));

    ASSERT_TRUE(CalcTSRParSchreiben({"80", "Service Level"}));
    EXPECT_EQ(Lies("CalcTSRPar.dat"), Textfeld("80") + Textfeld("Service Level"));

    // Every entry of kZielArten must come back unchanged as the kind, next to a target text that
    // has a decimal comma.
    for (std::string_view art : kZielArten) {
        const CalcTSRParDaten d{"2,5", std::string(art)};
        ASSERT_TRUE(CalcTSRParSchreiben(d));
        const CalcTSRParDaten r = CalcTSRParLesen();
        EXPECT_EQ(r.txtInZielSLLC, "2,5");
        EXPECT_EQ(r.cmbZielSLLC, art);
    }
}

TEST_F(Fensterdateien, CalcTSRParKindEndsAsOneOfTheSix) {
    struct Fall {
        const char* was;
        std::string datei;
        std::string ziel;
        std::string art;
    };
    // A missing, empty or unknown kind reads as "Service Level", and the target text is still
    // read. In "kind cut short", the count says 3 but only one byte follows. That field is not
    // fully held, so only the kind falls back and "20" stays.
    const Fall faelle[] = {
        {"missing file", "", "", "Service Level"},
        {"empty kind", Textfeld("80") + Textfeld(""), "80", "Service Level"},
        {"unknown kind", Textfeld("3") + Textfeld("Warteschlange"), "3", "Service Level"},
        {"kind cut short", Textfeld("20") + Textfeld("ASA").substr(0, 5), "20", "Service Level"},
        {"known kind", Textfeld("20") + Textfeld("ASA"), "20", "ASA"},
    };
    for (const auto& f : faelle) {
        // The file is removed first so that the "missing file" case does not see the previous
        // case's file. A failed remove of an absent file is ignored.
        std::remove("CalcTSRPar.dat");
        if (!f.datei.empty()) Schreibe("CalcTSRPar.dat", f.datei);
        const CalcTSRParDaten r = CalcTSRParLesen();
        EXPECT_EQ(r.txtInZielSLLC, f.ziel) << f.was;
        EXPECT_EQ(r.cmbZielSLLC, f.art) << f.was;
    }
}

TEST_F(Fensterdateien, OptParGoldenBytesAndRoundTrip) {
    // A default-constructed OptParDaten writes two empty texts, and reading them back gives two
    // empty texts.
    ASSERT_TRUE(OptParSchreiben({}));
    EXPECT_EQ(Lies("OptPar.dat"), std::string(8, '\0'));
    const OptParDaten leer = OptParLesen();
    EXPECT_EQ(leer.txtDeckungsbeitrag, "");
    EXPECT_EQ(leer.txtKostenTSR, "");

    ASSERT_TRUE(OptParSchreiben({"2,50", "25"}));
    EXPECT_EQ(Lies("OptPar.dat"), Textfeld("2,50") + Textfeld("25"));
    const OptParDaten r = OptParLesen();
    EXPECT_EQ(r.txtDeckungsbeitrag, "2,50");
    EXPECT_EQ(r.txtKostenTSR, "25");
}

TEST_F(Fensterdateien, EstimateParGoldenBytesAndRoundTrip) {
    ASSERT_TRUE(EstimateParSchreiben({"12,3", "45"}));
    EXPECT_EQ(Lies("EstimatePar.dat"), Textfeld("12,3") + Textfeld("45"));
    const EstimateParDaten r = EstimateParLesen();
    EXPECT_EQ(r.txtLCMeasure, "12,3");
    EXPECT_EQ(r.txtATAMeasure, "45");

    // Empty texts give the same eight zero bytes as CalcTSRPar and OptPar do.
    ASSERT_TRUE(EstimateParSchreiben({}));
    EXPECT_EQ(Lies("EstimatePar.dat"), std::string(8, '\0'));
}

}  // namespace
}  // namespace telidor::datafiles
