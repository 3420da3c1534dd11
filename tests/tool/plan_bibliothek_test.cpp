// The forecast reader and plan writer the day-planning window shares with the
// command line: what a window saves equals what the command line writes.
#include <gtest/gtest.h>

#include <sstream>

#include "plan/plan_csv.h"
#include "plan/prognose.h"
#include "platform/regional.h"
#include "tests/beispielparameter.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::plan {
namespace {

// Gives text defaults for every column except Anzahl, so an empty Anzahl cell has nothing to fall
// back on and LiesZeilen throws "kein Wert, und keine Vorgabe".
GrundparameterTexte Vorgabe() {
    GrundparameterTexte t;
    t.Zeitintervall = "15 Min.";
    t.Talktime = "150";
    t.Wrapup = "30";
    t.SLO = "20";
    t.ATA = "60";
    t.Sofortaufleger = "10";
    t.RetryProb = "30";
    return t;
}

// Pasted cells (tabs, with or without header row) and a file's text give the
// same rows, and the bytes written equal the command line's plan of that file.
TEST(PlanBibliothek, PasteAndFileGiveTheCommandLinesPlan) {
    ASSERT_TRUE(platform::SetzeRegion("de_DE"));
    const Schreibweise s = SchreibweiseFuer(';', true);
    const QByteArray datei = "Intervall;Anzahl;Retry\r\n\"a; früh\";40;12,5\r\nb;55;\r\n";
    const QByteArray paste = "Intervall\tAnzahl\tRetry\na; früh\t40\t12,5\nb\t55\t\n";
    // Without a header the columns are taken by position: 12,5 sits in the eighth tab-separated
    // field, yet it must read as the same RetryProb as the Retry column of the other two texts.
    const QByteArray ohneKopf = "a; früh\t40\t\t\t\t\t\t12,5\nb\t55\n";
    calc::PlanVorgabe v;
    v.ziel = ZielArt::ServiceLevel;
    v.zielwert = 80;

    std::vector<std::vector<PlanZeile>> gelesen;
    for (const QByteArray& text : {datei, paste, ohneKopf}) {
        // The text passed to LiesTabelleAusText decides the separator even when another is
        // suggested, as the tab found in the pasted text below shows.
        const Tabelle t = LiesTabelleAusText(text, ErsatzTrenner(s.format));
        auto zeilen = LiesZeilen(t, Vorgabe(), s.leser);
        ASSERT_EQ(zeilen.size(), 2u);
        Plane(zeilen, v, s.format);
        gelesen.push_back(std::move(zeilen));
    }
    EXPECT_EQ(LiesTabelleAusText(paste, ';').trenner, '\t');
    EXPECT_TRUE(LiesTabelleAusText(ohneKopf, ';').kopf.empty());
    // Each later reading is compared with the file's reading, row by row, on label, planned TSRs
    // and retry.
    for (std::size_t i = 1; i < gelesen.size(); ++i)
        for (std::size_t z = 0; z < 2; ++z) {
            EXPECT_EQ(gelesen[i][z].intervall, gelesen[0][z].intervall);
            EXPECT_EQ(gelesen[i][z].ergebnis.TSR, gelesen[0][z].ergebnis.TSR);
            EXPECT_EQ(gelesen[i][z].gp.RetryProb, gelesen[0][z].gp.RetryProb);
        }

    // Written in binary mode so the command line reads exactly the same CRLF line ends and quoting
    // as the in-memory file text.
    const std::string pfad = testing::TempDir() + "/prognose_bibliothek.csv";
    FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(datei.constData(), 1, static_cast<std::size_t>(datei.size()), f);
    std::fclose(f);
    std::ostringstream out, err;
    std::vector<std::string> args = {"--locale", "de_DE", "--intervall", "15 Min."};
    // The command line's output equals the library's only if these options produce the same values
    // as Vorgabe() plus the 15-minute interval.
    for (const std::string& o : testdaten::BeispielOptionen()) args.push_back(o);
    args.insert(args.end(), {"plan", "--csv", pfad, "--ziel", "Service Level", "--wert", "80"});
    const int code = tool::TelidorCalc(args, out, err);
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(PlanCsvText(gelesen[0], ';', v, s.format, false), out.str());
    // With true, the written text is the same bytes preceded by kBom.
    EXPECT_EQ(PlanCsvText(gelesen[0], ';', v, s.format, true), kBom + out.str());
}

// Each case must throw Fehler; reaching ADD_FAILURE means the text was accepted.
TEST(PlanBibliothek, ErrorsNameLineAndColumn) {
    const Schreibweise s = SchreibweiseFuer(';', false);
    struct Fall { QByteArray text; std::string meldung; };
    const Fall faelle[] = {
        {"Intervall;Anzahl\na;10\nb;x\n", "Zeile 3, Spalte Anzahl: \"x\" ist keine Zahl"},
        {"Intervall;Anzahl\na;\n", "Zeile 2, Spalte Anzahl: kein Wert, und keine Vorgabe"},
        {"Intervall;Talktime\n", "Zeile 1: die Spalte Anzahl fehlt"},
        {"", "keine Kopfzeile"},
    };
    for (const auto& f : faelle) {
        try {
            LiesZeilen(LiesTabelleAusText(f.text, ';'), Vorgabe(), s.leser);
            ADD_FAILURE() << f.meldung;
        } catch (const Fehler& e) {
            EXPECT_EQ(e.Meldung(), f.meldung);
        }
    }
}

}  // namespace
}  // namespace telidor::plan
