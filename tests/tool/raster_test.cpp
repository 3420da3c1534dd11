// Scenario grids: every row equals the single run of its parameters, bad
// lists and ranges are refused with their option named, long grids run in
// blocks.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <fstream>
#include <sstream>

#include "tests/beispielparameter.h"
#include "tests/tool/dateiordner.h"
#include "tests/tool/lauf.h"

namespace telidor::tool {
namespace {

using test::Json;
using test::Starte;

// Splits one CSV line at semicolons. std::getline yields no field after a final separator, so a
// trailing one is added back: "a;b;" gives "a", "b" and "", three fields, and an empty line gives
// none.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::istringstream s(zeile);
    for (std::string feld; std::getline(s, feld, ';');) f.push_back(feld);
    if (!zeile.empty() && zeile.back() == ';') f.emplace_back();
    return f;
}

// Splits output into lines and strips a carriage return at each line's end, so CRLF output
// compares as LF output does. A final newline adds no empty line, so 72 rows and a header give 73
// entries.
std::vector<std::string> CsvZeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// One kind of grid run: the model passed to --modell, whether rows are driven by a target instead
// of a TSR count, the arguments that start the equivalent single command, and the key pairs whose
// values must agree between grid row and single run.
struct Art {
    const char* modell;
    bool ziel;
    std::vector<std::string> einzeln;  // the single command and its switch
    std::vector<std::pair<const char*, const char*>> schluessel;  // raster key, single run's key
};

// The grid's axes, in the order the rows run through them (the last fastest).
const std::vector<std::string> kAnzahl{"80", "100", "120"}, kTalktime{"150", "180"}, kSofort{"10,5", "12"},
    kRetry{"29,5", "30,0"};

// Runs each kind of grid twice, as CSV and with --json, then starts the single command once per
// row with that row's parameters and compares both the JSON values and the CSV texts.
TEST(Raster, EveryRowEqualsTheSingleRunOfItsParameters) {
    // Pairs of grid key and single-run key that every kind compares.
    const std::vector<std::pair<const char*, const char*>> gemeinsam = {
        {"service_level", "SL"}, {"verloren", "Lost"}, {"auslastung", "OCC"}, {"trunk_load", "TKLD"},
        {"asa", "ASA"},          {"wartewahrscheinlichkeit", "P0"},           {"last", "A"},
        {"zeitkonstante", "b"}};
    // Takes the kind's own pairs by value and puts the common ones in front, so each kind lists
    // only what differs.
    const auto mit = [&](std::vector<std::pair<const char*, const char*>> mehr) {
        mehr.insert(mehr.begin(), gemeinsam.begin(), gemeinsam.end());
        return mehr;
    };
    // Count runs use perf for abandonment and erlang for Erlang C; target runs use staff, which
    // switches to Erlang C with --erlang.
    const Art arten[] = {
        {"abandonment", false, {"perf"}, mit({{"sofort_verloren", "LostSofortAnteil"}, {"ueberlastet", "overloaded"}})},
        {"erlang-c", false, {"erlang"}, mit({{"stabil", "stable"}})},
        {"abandonment", true, {"staff"},
         mit({{"sofort_verloren", "LostSofortAnteil"}, {"tsr", "TSR"}, {"erreichter_wert", "writeBack"}})},
        {"erlang-c", true, {"staff", "--erlang"}, mit({{"tsr", "TSR"}, {"erreichter_wert", "writeBack"}})},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(std::string(art.modell) + (art.ziel ? " (Ziel)" : ""));
        // The fastest axis: TSR counts from "5:7" or the three target values of "80;90;99,5", in
        // the order the grid expands them.
        const std::vector<std::string> letzte = art.ziel ? std::vector<std::string>{"80", "90", "99,5"}
                                                         : std::vector<std::string>{"5", "6", "7"};
        // In de_DE the comma is the decimal sign and a semicolon separates list entries:
        // "80:120:20" expands to 80, 100 and 120, "10,5;12" to 10,5 and 12, and "29,5:30:0,5;" to
        // 29,5 and 30,0. The trailing semicolon marks the value as a list, since a bare "29,5" is
        // refused as ambiguous.
        std::vector<std::string> args = {"--locale", "de_DE", "raster", "--modell", art.modell, "--anzahl",
                                         "80:120:20", "--talktime", "150,180", "--wrapup", "30", "--slo", "20",
                                         "--ata", "60", "--sofortaufleger", "10,5;12", "--retry", "29,5:30:0,5;"};
        if (art.ziel)
            args.insert(args.end(), {"--ziel", "Service Level", "--wert", "80;90;99,5"});
        else
            args.insert(args.end(), {"--tsr", "5:7"});
        // The CSV run comes first; the same arguments plus --json then give the values as numbers.
        const auto csv = Starte(args);
        ASSERT_EQ(csv.code, 0) << csv.err;
        args.push_back("--json");
        const auto json = Starte(args);
        ASSERT_EQ(json.code, 0) << json.err;
        const QJsonArray zeilen = Json(json.out)["zeilen"].toArray();
        const auto csvZeilen = CsvZeilen(csv.out);
        // 3 counts × 2 talk times × 2 Sofortaufleger values × 2 retry values × 3 last values = 72
        // rows; the CSV adds one header line.
        ASSERT_EQ(zeilen.size(), 72);
        ASSERT_EQ(csvZeilen.size(), 73u);
        const std::size_t erste = art.ziel ? 11 : 9;  // the first metric's column
        // The header must name Service Level at that column, so a shift in the CSV layout fails
        // here before any row is compared.
        EXPECT_EQ(Felder(csvZeilen[0]).at(erste), "Service Level");
        // Row index into both outputs; the nested loops below run the axes in grid order, last
        // axis fastest, so k matches the row each loop body rebuilds.
        qsizetype k = 0;
        for (const auto& anzahl : kAnzahl)
            for (const auto& talktime : kTalktime)
                for (const auto& sofort : kSofort)
                    for (const auto& retry : kRetry)
                        for (const auto& wert : letzte) {
                            // Rebuilds the row's parameters as a single run in the same locale;
                            // each value goes in as the grid listed it, e.g. "10,5" or "30,0".
                            std::vector<std::string> e = {"--locale", "de_DE", "--json"};
                            e.insert(e.end(), art.einzeln.begin(), art.einzeln.end());
                            e.insert(e.end(), {"--anzahl", anzahl, "--talktime", talktime, "--wrapup", "30", "--slo",
                                               "20", "--ata", "60", "--sofortaufleger", sofort, "--retry", retry});
                            if (art.ziel)
                                e.insert(e.end(), {"--ziel", "Service Level", "--wert", wert});
                            else
                                e.insert(e.end(), {"--tsr", wert});
                            // One single run per row: 72 per kind, 288 in the whole test.
                            const auto einzeln = Json(Starte(e).out);
                            SCOPED_TRACE(anzahl + " " + talktime + " " + sofort + " " + retry + " " + wert);
                            const QJsonObject z = zeilen[k].toObject();
                            EXPECT_EQ(z["anzahl"].toInt(), std::stoi(anzahl));
                            EXPECT_EQ(z["talktime"].toInt(), std::stoi(talktime));
                            // Each pair compares the raw JSON values, so numbers must match
                            // exactly and null must meet null.
                            for (const auto& [raster, single] : art.schluessel) EXPECT_EQ(z[raster], einzeln[single]) << raster;
                            // The CSV row shows the texts the single run prints.
                            const auto f = Felder(csvZeilen[static_cast<std::size_t>(k) + 1]);
                            const QJsonObject t = einzeln["texts"].toObject();
                            std::size_t s = erste;
                            // The six metric texts stand in consecutive columns from erste, in
                            // this order.
                            for (const char* text : {"SL", "LC", "OCC", "TKLD", "ASA", "P0"})
                                EXPECT_EQ(f.at(s++), t[text].toString().toStdString()) << text;
                            // Target rows also carry the reached TSR text in the column before the
                            // metrics and the write-back text as the row's last field.
                            if (art.ziel) {
                                EXPECT_EQ(f.at(erste - 1), t["TSR"].toString().toStdString());
                                EXPECT_EQ(f.back(), einzeln["writeBack"].toString().toStdString());
                            }
                            ++k;
                        }
    }
}

// Erlang A in the grid: each row, for a count and for a target, equals the
// single erlang-a run, values and texts; base parameters it does not know are
// refused before the first row.
TEST(Raster, ErlangARowsEqualTheSingleRun) {
    // The same names serve as keys of the grid row, of the single erlang-a result and of its texte
    // object, and fix the order of the six text columns.
    const char* schluessel[] = {"service_level", "abbruchwahrscheinlichkeit", "auslastung",
                                "warteschlange", "asa",                       "wartewahrscheinlichkeit"};
    for (const bool ziel : {false, true}) {
        SCOPED_TRACE(ziel ? "Ziel" : "Anzahl");
        const std::vector<std::string> letzte = ziel ? std::vector<std::string>{"80", "95"}
                                                     : std::vector<std::string>{"5", "8"};
        // Two counts and two ATA values; Sofortaufleger and retry are fixed at 0, and the single
        // run below leaves them out.
        std::vector<std::string> args = {"--locale", "de_DE", "raster", "--modell", "erlang-a", "--anzahl",
                                         "80,200", "--talktime", "150", "--wrapup", "30", "--slo", "20",
                                         "--ata", "60,5;3600", "--sofortaufleger", "0", "--retry", "0"};
        if (ziel)
            args.insert(args.end(), {"--ziel", "Service Level", "--wert", "80;95"});
        else
            args.insert(args.end(), {"--tsr", "5;8"});
        const auto csv = Starte(args);
        ASSERT_EQ(csv.code, 0) << csv.err;
        args.push_back("--json");
        const auto json = Starte(args);
        ASSERT_EQ(json.code, 0) << json.err;
        const QJsonArray zeilen = Json(json.out)["zeilen"].toArray();
        const auto csvZeilen = CsvZeilen(csv.out);
        // 2 counts × 2 ATA values × 2 last values = 8 rows, plus the CSV header.
        ASSERT_EQ(zeilen.size(), 8);
        ASSERT_EQ(csvZeilen.size(), 9u);
        qsizetype k = 0;
        for (const std::string anzahl : {"80", "200"})
            for (const std::string ata : {"60,5", "3600"})
                for (const auto& wert : letzte) {
                    std::vector<std::string> e = {"--locale", "de_DE", "--json", "erlang-a", "--anzahl", anzahl,
                                                  "--talktime", "150", "--wrapup", "30", "--slo", "20", "--ata", ata};
                    if (ziel)
                        e.insert(e.end(), {"--ziel", "Service Level", "--wert", wert});
                    else
                        e.insert(e.end(), {"--tsr", wert});
                    const auto einzeln = Json(Starte(e).out);
                    SCOPED_TRACE(anzahl + " " + ata + " " + wert);
                    const QJsonObject z = zeilen[k].toObject();
                    for (const char* s : schluessel) EXPECT_EQ(z[s], einzeln[s]) << s;
                    const auto f = Felder(csvZeilen[static_cast<std::size_t>(k) + 1]);
                    const QJsonObject t = einzeln["texte"].toObject();
                    // Metrics start at column 9 for count rows and 11 for target rows, whose TSR
                    // text sits at column 10.
                    std::size_t spalte = ziel ? 11 : 9;
                    for (const char* s : schluessel) EXPECT_EQ(f.at(spalte++), t[s].toString().toStdString()) << s;
                    if (ziel) {
                        EXPECT_EQ(z["tsr"], einzeln["tsr"]);
                        EXPECT_EQ(z["ziel_erreicht"], einzeln["ziel_erreicht"]);
                        EXPECT_EQ(f.at(10), t["tsr"].toString().toStdString());
                    }
                    ++k;
                }
    }
    // A list for a base parameter erlang-a does not use ends with exit code 2 before anything is
    // written to standard output.
    const auto abgelehnt = Starte({"raster", "--modell", "erlang-a", "--anzahl", "80", "--talktime", "150",
                                   "--wrapup", "30", "--slo", "20", "--ata", "60", "--sofortaufleger", "0;10",
                                   "--retry", "0", "--tsr", "5"});
    EXPECT_EQ(abgelehnt.code, 2);
    EXPECT_NE(abgelehnt.err.find("Sofortaufleger"), std::string::npos) << abgelehnt.err;
    EXPECT_TRUE(abgelehnt.out.empty()) << abgelehnt.out;
}

TEST(Raster, RefusesBadListsAndRangesNamingTheOption) {
    struct Fall {
        std::vector<std::string> args;
        int code;
        const char* meldung;
    };
    // Exit code 1 for usage errors such as an unknown option value or both --tsr and --ziel, 2 for
    // refused values and ranges; meldung is a fragment that must appear in standard error.
    const Fall faelle[] = {
        {{"--tsr", "7:5"}, 2, "--tsr \"7:5\" ist ein leerer Bereich"},
        {{"--tsr", "5:7:0"}, 2, "--tsr \"5:7:0\": der Schritt muss größer als 0 sein"},
        {{"--tsr", "5,-1"}, 2, "--tsr \"-1\" ist keine ganze Zahl von 0 an"},
        {{"--tsr", "5", "--talktime", "150,,180"}, 2, "--talktime \"150,,180\" enthält einen leeren Eintrag"},
        {{"--tsr", "5", "--anzahl", "80:1x"}, 2, "--anzahl \"80:1x\": \"1x\" ist keine Bereichsgrenze"},
        {{"--tsr", "5", "--talktime", "150:180:7,5;"}, 2, "--talktime \"150:180:7,5\" braucht ganze Zahlen"},
        {{"--tsr", "5", "--retry", "29,5"}, 2, "--retry \"29,5\" ist mehrdeutig"},
        {{"--ziel", "ASA", "--wert", "20;;30"}, 2, "--wert \"20;;30\" enthält einen leeren Eintrag"},
        {{"--tsr", "5", "--retry", "1e1:2e1"}, 2, "--retry \"1e1:2e1\": \"1e1\" ist keine Bereichsgrenze"},
        {{"--tsr", "5", "--slo", "20:10:5"}, 2, "--slo \"20:10:5\" ist ein leerer Bereich"},
        {{"--ziel", "ASA", "--wert", "20:"}, 2, "--wert \"20:\": \"\" ist keine Bereichsgrenze"},
        {{"--tsr", "5", "--intervall", "Stunde,Tag"}, 1, "--intervall ist Stunde"},
        // A combination the base-parameter check refuses is named.
        {{"--tsr", "5", "--anzahl", "100,20000"}, 2, "(bei --anzahl 20000)"},
        {{"--tsr", "5:7000", "--wrapup", "0,30"}, 2, "(bei --tsr 7000, --wrapup 0)"},
        {{"--tsr", "5", "--ziel", "ASA", "--wert", "20"}, 1, "nicht beides"},
        {{"--ziel", "Lost Calls", "--wert", "5", "--modell", "erlang-c"}, 2, "Erlang C kennt keine Lost Calls"},
        {{"--tsr", "5", "--modell", "erlang-x"}, 1, "--modell ist eines von abandonment, erlang-c"},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> args = {"--locale", "de_DE", "raster"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        args.insert(args.end(), {"--anzahl", testdaten::kAnzahlText});
        for (const std::string& o : testdaten::BeispielOptionen()) args.push_back(o);
        // An option of the case given twice: the case's value stands first, the default is left out.
        for (std::size_t i = 3; i + 1 < args.size(); ++i)
            for (std::size_t j = i + 2; j + 1 < args.size(); j += 2)
                if (args[i].starts_with("--") && args[i] == args[j]) args.erase(args.begin() + static_cast<long>(j), args.begin() + static_cast<long>(j) + 2);
        const auto r = Starte(args);
        SCOPED_TRACE(f.meldung);
        EXPECT_EQ(r.code, f.code);
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        // A refusal writes nothing to standard output.
        EXPECT_EQ(r.out, "");
    }
}

class RasterDatei : public test::DateiOrdner {};

// More rows than a block: written in order, the same to a file as to
// standard output.
TEST_F(RasterDatei, LongGridsRunInBlocksInOrder) {
    // 50 counts × 100 TSR values from "0:99" give 5000 rows, and the CSV has one header line more.
    std::vector<std::string> args = {"--locale", "de_DE", "raster", "--anzahl", "1:50", "--talktime", "150",
                                     "--wrapup", "30", "--slo", "20", "--ata", "60", "--sofortaufleger", "10",
                                     "--retry", "30", "--tsr", "0:99"};
    const auto r = Starte(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto z = CsvZeilen(r.out);
    ASSERT_EQ(z.size(), 5001u);
    // Row i holds count (i - 1) / 100 + 1 and TSR (i - 1) % 100 in column 8: row 4097 gives 41 and
    // 96, row 5000 gives 50 and 99.
    for (std::size_t i : {1u, 4096u, 4097u, 5000u}) {
        const auto f = Felder(z[i]);
        EXPECT_EQ(f.at(0), std::to_string((i - 1) / 100 + 1));
        EXPECT_EQ(f.at(8), std::to_string((i - 1) % 100));
    }
    const auto pfad = Pfad("raster.csv");
    // With --out the same rows go to the file and standard output stays empty; the file is read in
    // binary so line endings compare byte for byte.
    args.insert(args.end(), {"--out", pfad});
    const auto d = Starte(args);
    ASSERT_EQ(d.code, 0) << d.err;
    EXPECT_EQ(d.out, "");
    std::ifstream in(pfad, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), r.out);
    EXPECT_EQ(Inhalt(), QStringList{"raster.csv"});  // no temporary file left
}

}  // namespace
}  // namespace telidor::tool
