// telidor-calc plan: a forecast planned interval by interval.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "calc/tagesplanung.h"
#include "platform/regional.h"
#include "tests/beispielparameter.h"
#include "tests/tool/dateiordner.h"
#include "tools/telidor-calc/aufruf.h"
#include "tools/telidor-calc/cli.h"
#include "tools/telidor-calc/plan.h"

namespace telidor::tool {
namespace {

// One in-process run of the calculator: exit code plus everything written to standard output and
// standard error.
struct Lauf {
    int code;
    std::string out, err;
};

Lauf Starte(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

const std::string kBeispiel = std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv";

// The base parameters of the worked example, 15-minute intervals.
std::vector<std::string> Basis(const char* locale = "de_DE") {
    // Each option is a flag followed by its value; later tests find a flag in this vector and
    // overwrite the element after it.
    std::vector<std::string> a = {"--locale", locale, "--intervall", "15 Min."};
    for (const std::string& o : testdaten::BeispielOptionen()) a.push_back(o);
    return a;
}

// Global options come before "plan", and the plan's own options after it, in the order the command
// line expects.
std::vector<std::string> Plan(const std::string& csv, std::vector<std::string> weitere, const char* locale = "de_DE") {
    auto a = Basis(locale);
    a.insert(a.end(), {"plan", "--csv", csv});
    a.insert(a.end(), weitere.begin(), weitere.end());
    return a;
}

// On a parse error the first 300 characters are printed and an empty object is returned, so the
// later lookups fail instead of crashing.
QJsonObject Json(const std::string& text) {
    QJsonParseError fehler;
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << text.substr(0, 300);
    return doc.object();
}

// Splits output CSV on the separator without handling quotes, so it suits only unquoted output.
std::vector<std::vector<std::string>> Zeilen(const std::string& csv, char trenner = ';') {
    std::vector<std::vector<std::string>> z;
    std::istringstream in(csv);
    for (std::string zeile; std::getline(in, zeile);) {
        // Strips the CR of a CRLF line end so the last field compares cleanly.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        std::vector<std::string> felder;
        std::string feld;
        std::istringstream zs(zeile);
        while (std::getline(zs, feld, trenner)) felder.push_back(feld);
        // getline drops a trailing empty field: "x;" yields only "x", so an empty field is
        // appended, making "x;" give {"x", ""}. An empty line stays an empty vector.
        if (!zeile.empty() && zeile.back() == trenner) felder.emplace_back();
        z.push_back(felder);
    }
    return z;
}

// Datei, Pfad, Inhalt and ordner used below come from test::DateiOrdner.
class PlanTest : public test::DateiOrdner {};

// Every row of the example equals the staffing command for the same interval,
// to the last bit of every value and in every text.
TEST_F(PlanTest, RowsOfTheExampleEqualTheStaffingCommand) {
    // Every row is checked against a separate staff run with the same Anzahl and the same base
    // options.
    const auto r = Starte(Plan(kBeispiel, {"--ziel", "Service Level", "--wert", "80", "--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto plan = Json(r.out);
    const QJsonArray zeilen = plan["rows"].toArray();
    ASSERT_EQ(zeilen.size(), 48);
    for (const auto& v : zeilen) {
        const QJsonObject z = v.toObject();
        auto args = Basis();
        args.insert(args.end(), {"--json", "staff", "--ziel", "Service Level", "--wert", "80", "--anzahl",
                                 std::to_string(z["Anzahl"].toInteger())});
        const auto einzeln = Json(Starte(args).out);
        SCOPED_TRACE(z["Intervall"].toString().toStdString());
        // QJsonValue equality compares the doubles exactly, so any rounding difference between
        // plan and staff fails here.
        for (const char* k : {"TSR", "Lost", "LostSofortAnteil", "A", "P0", "b", "SL", "OCC", "overloaded", "TKLD",
                              "ASA", "writeBack"})
            EXPECT_EQ(z[k], einzeln[k]) << k;
        for (const char* k : {"SL", "LC", "OCC", "TKLD", "ASA", "P0"}) EXPECT_EQ(z["texts"].toObject()[k], einzeln["texts"].toObject()[k]) << k;
        // The same staff run with --erlang yields the Erlang C count the plan reports as
        // TSRErlangC.
        args.push_back("--erlang");
        EXPECT_EQ(z["TSRErlangC"], Json(Starte(args).out)["TSR"]);
        EXPECT_EQ(z["Koepfe"], z["TSR"]);  // no shrinkage
    }
    EXPECT_EQ(zeilen[0].toObject()["Intervall"].toString(), "Mo 07:00");
    EXPECT_EQ(zeilen[0].toObject()["line"].toInteger(), 3);  // after the comment and the header
}

TEST_F(PlanTest, CsvOutputWithTotals) {
    const auto r = Starte(Plan(kBeispiel, {"--ziel", "Service Level", "--wert", "80", "--shrinkage", "30"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto z = Zeilen(r.out);
    // One header, 48 rows, then an empty line and two lines of totals.
    ASSERT_EQ(z.size(), 1 + 48 + 3u);
    EXPECT_EQ(z[0], (std::vector<std::string>{"Intervall", "Anzahl", "TSR", "TSR Erlang C", "Service Level",
                                              "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Köpfe",
                                              "Erreichter Wert"}));
    // Row 15 is the fifteenth interval: 07:00 plus 14 × 15 minutes is 10:30. The final empty field
    // comes from the trailing separator.
    EXPECT_EQ(z[15], (std::vector<std::string>{"Mo 10:30", "88", "20", "22", "85,7%", "6,4%", "82,4%", "15,2", "4,8s",
                                               "31,3%", "29", ""}));
    long long tsr = 0, koepfe = 0, anrufe = 0;
    for (std::size_t i = 1; i <= 48; ++i) {
        const long long n = std::stoll(z[i][2]), k = std::stoll(z[i][10]);
        // With 30 % shrinkage the heads are TSR ÷ 0.7, rounded up: for 20 TSRs, (200 + 6) ÷ 7 =
        // 29, matching row 15.
        EXPECT_EQ(k, (n * 10 + 6) / 7) << z[i][0];  // ⌈TSR ÷ 0,7⌉ in whole numbers
        tsr += n;
        koepfe += k;
        anrufe += std::stoll(z[i][1]);
    }
    EXPECT_TRUE(z[49].empty());
    EXPECT_EQ(z[50][1], "Anrufe");
    EXPECT_EQ(z[51][0], "Summe");
    EXPECT_EQ(z[51][1], std::to_string(anrufe));
    // TSR hours are the sum over quarter hours divided by 4.
    EXPECT_EQ(z[51][4], calc::FestKomma(tsr / 4.0, 2, false, {}));  // quarter hours
    EXPECT_EQ(z[51][5], calc::FestKomma(koepfe / 4.0, 2, false, {}));
    EXPECT_EQ(z[51][6], "Mo 10:30");
    EXPECT_EQ(z[51][7], "20");
}

TEST_F(PlanTest, ShrinkageGivesHeads) {
    struct Case { const char* prozent; std::int32_t tsr; std::int64_t koepfe; };
    // Worked: 15 ÷ 0.7 = 21.4 → 22 heads; 7 ÷ 0.875 = 8 at 12.5 %; 1 ÷ 0.5 = 2 at 50 %.
    const Case cases[] = {{"0", 7, 7}, {"30", 7, 10}, {"30", 14, 20}, {"30", 15, 22}, {"12,5", 7, 8}, {"50", 1, 2}};
    platform::SetzeRegion("de_DE");
    for (const auto& c : cases) {
        // Under de_DE, "12,5" reads as 12.5.
        const auto s = calc::ShrinkageAusProzent(*platform::LiesZahl(c.prozent));
        ASSERT_TRUE(s);
        EXPECT_EQ(calc::Koepfe(c.tsr, *s), c.koepfe) << c.prozent << " " << c.tsr;
    }
    // 100 % and negative shares are rejected.
    EXPECT_FALSE(calc::ShrinkageAusProzent(100));
    EXPECT_FALSE(calc::ShrinkageAusProzent(-1));
    const auto r = Starte(Plan(kBeispiel, {"--ziel", "ASA", "--wert", "20", "--shrinkage", "100"}));
    // Exit code 2 marks an input error, as opposed to 1 for misuse of the command line.
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "Eingabefehler: Der Anteil Shrinkage muss mindestens 0 und kleiner als 100% sein.\n");
}

// ";" with decimal comma and "," with decimal point read the same numbers.
TEST_F(PlanTest, BothRegionalNotations) {
    // The same two rows in both notations, each label holding its file's separator and therefore
    // quoted.
    const auto deutsch = Datei("de.csv",
                               "Intervall;Anzahl;Sofortaufleger;Retry\n\"Di 08:00; früh\";40;12,5;\nDi 08:15;55;;33,3\n");
    const auto englisch = Datei("en.csv",
                                "Intervall,Anzahl,Sofortaufleger,Retry\n\"Di 08:00, früh\",40,12.5,\nDi 08:15,55,,33.3\n");
    const auto de = Starte(Plan(deutsch, {"--ziel", "Trunk Load", "--wert", "9,5", "--json"}));
    const auto en = Starte(Plan(englisch, {"--ziel", "Trunk Load", "--wert", "9.5", "--json"}, "en_US"));
    ASSERT_EQ(de.code, 0) << de.err;
    ASSERT_EQ(en.code, 0) << en.err;
    auto a = Json(de.out), b = Json(en.out);
    // The texts are formatted in each locale's notation and the labels differ in their separator,
    // so both are left out of the comparison.
    for (int i = 0; i < 2; ++i) {
        auto za = a["rows"][i].toObject(), zb = b["rows"][i].toObject();
        for (const char* k : {"texts", "Intervall"}) {
            za.remove(k);
            zb.remove(k);
        }
        EXPECT_EQ(za, zb);
    }
    // Apart from the decimal comma, the service level text is identical.
    EXPECT_EQ(a["rows"][0].toObject()["texts"].toObject()["SL"].toString().replace(',', '.'), b["rows"][0].toObject()["texts"].toObject()["SL"].toString());
    EXPECT_EQ(a["totals"], b["totals"]);

    // The CSV keeps each file's notation, and quotes the label holding the separator.
    const auto csvDe = Starte(Plan(deutsch, {"--ziel", "Trunk Load", "--wert", "9,5"}));
    const auto csvEn = Starte(Plan(englisch, {"--ziel", "Trunk Load", "--wert", "9.5"}, "en_US"));
    // Twenty bytes after the header reach the end of "40", because the ü takes two bytes in UTF-8.
    EXPECT_EQ(csvDe.out.substr(csvDe.out.find('\n') + 1, 20), "\"Di 08:00; früh\";40");
    EXPECT_EQ(csvEn.out.substr(csvEn.out.find('\n') + 1, 20), "\"Di 08:00, früh\",40");
    // The German CSV has a percent cell followed directly by ';'.
    EXPECT_NE(csvDe.out.find("%;"), std::string::npos);
    EXPECT_NE(csvEn.out.find(".") , std::string::npos);
}

// A cell overrides its option for its row; an empty cell keeps the option.
TEST_F(PlanTest, PerRowOverrides) {
    // Row a takes every option, b overrides each one, and c overrides only talktime, in
    // decimal-comma notation, and retry.
    const auto csv = Datei("f.csv",
                           "Intervall;Anzahl;Talktime;Wrapup;SLO;ATA;Sofortaufleger;Retry\n"
                           "a;60;;;;;;\n"
                           "b;60;200;10;15;90;5;0\n"
                           "c;60;120,4;;;;;100\n");
    const auto r = Starte(Plan(csv, {"--ziel", "Service Level", "--wert", "80", "--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto zeilen = Json(r.out)["rows"].toArray();
    const std::vector<std::vector<std::string>> einzeln = {
        {},
        {"--talktime", "200", "--wrapup", "10", "--slo", "15", "--ata", "90", "--sofortaufleger", "5", "--retry", "0"},
        {"--talktime", "120,4", "--retry", "100"},
    };
    for (std::size_t i = 0; i < einzeln.size(); ++i) {
        auto args = Basis();
        for (std::size_t k = 0; k < einzeln[i].size(); k += 2) {
            // Overwrites the value that follows the flag in Basis(); this works only because
            // Basis() contains each flag once.
            const auto it = std::find(args.begin(), args.end(), einzeln[i][k]);
            *(it + 1) = einzeln[i][k + 1];
        }
        args.insert(args.end(), {"--json", "staff", "--anzahl", "60", "--ziel", "Service Level", "--wert", "80"});
        const auto s = Json(Starte(args).out);
        const auto z = zeilen[static_cast<qsizetype>(i)].toObject();
        for (const char* k : {"TSR", "Lost", "SL", "TKLD", "ASA", "b"}) EXPECT_EQ(z[k], s[k]) << i << " " << k;
    }
    // The overrides in row b lead to a different TSR count than row a, so the cells did take
    // effect.
    EXPECT_NE(zeilen[0].toObject()["TSR"], zeilen[1].toObject()["TSR"]);
}

TEST_F(PlanTest, OptimumPerInterval) {
    // Giving --deckungsbeitrag and --kosten without --ziel plans for the optimum.
    const auto r = Starte(Plan(kBeispiel, {"--deckungsbeitrag", "5", "--kosten", "20", "--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto plan = Json(r.out);
    EXPECT_EQ(plan["mode"], "optimize");
    const auto z = plan["rows"][14].toObject();
    auto args = Basis();
    args.insert(args.end(), {"--json", "optimize", "--deckungsbeitrag", "5", "--kosten", "20", "--anzahl",
                             std::to_string(z["Anzahl"].toInteger())});
    const auto o = Json(Starte(args).out);
    EXPECT_EQ(z["TSR"], o["TSROpt"]);
    EXPECT_EQ(z["netto"], o["CCErgebnis"]);
    // The optimum has no Erlang C count, so the field is null.
    EXPECT_TRUE(z["TSRErlangC"].isNull());
    for (const char* k : {"SL", "P0", "TKLD", "ASA"}) EXPECT_EQ(z[k], o[k]) << k;
    for (const char* k : {"SL", "LC", "OCC", "TKLD", "ASA", "P0"}) EXPECT_EQ(z["texts"].toObject()[k], o["texts"].toObject()[k]) << k;

    const auto csv = Zeilen(Starte(Plan(kBeispiel, {"--deckungsbeitrag", "5", "--kosten", "20"})).out);
    // The optimum's CSV has 11 columns, the last one being the net contribution per hour.
    EXPECT_EQ(csv[0].size(), 11u);  // no Erlang C count for the optimum
    EXPECT_EQ(csv[0].back(), "Deckungsbeitrag netto /h");
    // The totals' value line has 9 fields in this mode.
    EXPECT_EQ(csv[51].size(), 9u);
    EXPECT_EQ(csv[50].back(), "Deckungsbeitrag netto");
}

TEST_F(PlanTest, LostCallsTargetHasNoErlangCCount) {
    const auto r = Starte(Plan(kBeispiel, {"--ziel", "Lost Calls", "--wert", "5"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto z = Zeilen(r.out);
    // A Lost Calls target gets no Erlang C column, and the data rows still have as many fields as
    // the header.
    EXPECT_EQ(std::count(z[0].begin(), z[0].end(), "TSR Erlang C"), 0);
    EXPECT_EQ(z[1].size(), z[0].size());
}

// Comments, empty lines and rows of empty fields are skipped; the line numbers
// of messages count them. A Windows-1252 label reads as its characters.
TEST_F(PlanTest, SkippedLinesAndEncodings) {
    // Lines: 1 is the BOM and a comment, 2 is empty, 3 the header, 4 only separators, 5 März, 6 a
    // comment, 7 empty, 8 the bad row; hence "Zeile 8". The lone byte \xE4 is not valid UTF-8 and
    // reads as Windows-1252 ä.
    const auto csv = Datei("k.csv", "\xEF\xBB\xBF# Kommentar\r\n\r\nIntervall;Anzahl\r\n;;\r\nM\xE4rz;30\r\n"
                                    "# noch einer\r\n\r\nx;12x\r\n");
    const auto r = Starte(Plan(csv, {"--ziel", "ASA", "--wert", "20"}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "plan: Zeile 8, Spalte Anzahl: \"12x\" ist keine Zahl\n");
    const auto gut = Datei("g.csv", "Intervall;Anzahl\r\n\"M\xE4rz\";30\r\n");
    const auto g = Starte(Plan(gut, {"--ziel", "ASA", "--wert", "20", "--json"}));
    ASSERT_EQ(g.code, 0) << g.err;
    EXPECT_EQ(Json(g.out)["rows"][0].toObject()["Intervall"].toString(), QStringLiteral("März"));
}

// Each bad input must exit with 2, print nothing to standard output and leave no output file: the
// folder keeps only in.csv.
TEST_F(PlanTest, BadInputIsRefusedAndLeavesNoFile) {
    struct Case { const char* was; std::string inhalt; std::string meldung; };
    const Case cases[] = {
        {"count not a number", "Intervall;Anzahl\na;10\nb;12x\n", "plan: Zeile 3, Spalte Anzahl: \"12x\" ist keine Zahl"},
        {"count not whole", "Intervall;Anzahl\na;1,5\n", "plan: Zeile 2, Spalte Anzahl: \"1,5\" ist keine ganze Zahl"},
        {"value under an empty header", "Intervall;;Anzahl\na;;10\nb;x;10\n",
         "plan: Zeile 3, Spalte 2: \"x\" steht in einer Spalte ohne Namen in der Kopfzeile"},
        {"header without rows", "Intervall;Anzahl\n\n", "plan: \"IN\" enthält keine Zeilen, nur die Kopfzeile"},
        {"lines ended by CR alone", "Intervall;Anzahl\ra;10\r\rb;x\r", "plan: Zeile 4, Spalte Anzahl: \"x\" ist keine Zahl"},
        {"long cell echoed cut, control characters escaped",
         "Intervall;Anzahl\na;\"1\t\x01" + std::string(80, '2') + "\"\n",
         "plan: Zeile 2, Spalte Anzahl: \"1\\t\\x01" + std::string(57, '2') + "…\" ist keine Zahl"},
        {"line longer than 1 MiB", "Intervall;Anzahl\na;10\n" + std::string(1 << 20, 'x') + ";1\n",
         "plan: Zeile 3: die Zeile ist länger als 1 MiB"},
        {"UTF-16", std::string("\xFF\xFEI\0n\0", 6),
         "plan: Zeile 1: die Datei ist in UTF-16 gespeichert; bitte als UTF-8 oder Windows-1252 (CSV) speichern"},
        {"no Anzahl column", "Intervall;Talktime\na;100\n", "plan: Zeile 1: die Spalte Anzahl fehlt"},
        {"column twice", "Anzahl;Intervall;anzahl\n", "plan: Zeile 1, Spalte Anzahl: kommt zweimal vor"},
        {"negative count", "Intervall;Anzahl\na;10\n\nb;-1\n", "plan: Zeile 4, Spalte Anzahl: \"-1\" ist negativ: 0 Anrufe oder mehr"},
        {"refused by the check", "Intervall;Anzahl;Talktime\na;10;\n\nb;0;0\n",
         "plan: Zeile 4: Die durchschnittliche Gesprächsdauer muss größer als Null sein."},
        {"labels closer than an interval", "Intervall;Anzahl\n07:00;10\n07:05;10\n",
         "plan: Zeile 3, Spalte Intervall: \"07:05\" folgt 5 Minuten auf \"07:00\", ein Intervall ist aber 15 Minuten "
         "lang: die Beschriftungen passen nicht zum Intervall"},
        {"labels all farther apart", "Intervall;Anzahl\nMo 07:00;10\nMo 08:00;10\nMo 09:00;10\n",
         "plan: Zeile 3, Spalte Intervall: \"Mo 08:00\" folgt 60 Minuten auf \"Mo 07:00\", ein Intervall ist aber 15 "
         "Minuten lang: die Beschriftungen passen nicht zum Intervall"},
        {"load too high", "Intervall;Anzahl\na;3600\n",
         "plan: Zeile 2: Die eingegebenen Parameter für das Gesprächsaufkommen sind zu hoch. Bitte kleinere Werte "
         "eingeben."},
        {"empty file", "", "plan: \"IN\" ist leer: die Kopfzeile fehlt"},
        {"only comments", "# nichts\n\n", "plan: \"IN\" ist leer: die Kopfzeile fehlt"},
        {"quote left open", "Intervall;Anzahl\n\"a;10\nb;20\n", "plan: Zeile 2: Anführungszeichen nicht geschlossen"},
        {"too many fields", "Intervall;Anzahl\na;10;7\n", "plan: Zeile 2: mehr Felder als Spalten in der Kopfzeile"},
        {"cell empty, no option", "Intervall;Anzahl\na;\n",
         "plan: Zeile 2, Spalte Anzahl: kein Wert, und --anzahl ist nicht angegeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        const auto in = Datei("in.csv", c.inhalt);
        const auto out = Pfad("out.csv");
        const auto r = Starte(Plan(in, {"--ziel", "Service Level", "--wert", "80", "--out", out}));
        EXPECT_EQ(r.code, 2);
        std::string meldung = c.meldung;
        if (const auto p = meldung.find("IN"); p != std::string::npos) meldung.replace(p, 2, in);
        EXPECT_EQ(r.err, meldung + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Inhalt(), QStringList{"in.csv"});
    }
    // A directory, and a file that is not there.
    const auto r = Starte(Plan(ordner.Ordner().string(), {"--ziel", "ASA", "--wert", "20", "--out", Pfad("o.csv")}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "plan: \"" + ordner.Ordner().string() + "\" ist ein Verzeichnis, keine CSV-Datei\n");
    const auto fehlt = Starte(Plan(Pfad("fehlt.csv"), {"--ziel", "ASA", "--wert", "20", "--out", Pfad("o.csv")}));
    EXPECT_EQ(fehlt.code, 2);
    // rfind(..., 0) == 0 tests for a prefix, since the reason appended after the colon comes from
    // the system.
    EXPECT_EQ(fehlt.err.rfind("plan: \"" + Pfad("fehlt.csv") + "\" lässt sich nicht lesen: ", 0), 0u) << fehlt.err;
    EXPECT_EQ(Inhalt(), QStringList{"in.csv"});
}

// A quiet interval (0 calls) is planned with 0 TSRs and 0 heads and weighs
// nothing in the totals; labels may skip closed hours and days.
TEST_F(PlanTest, QuietIntervalsAndGapsBetweenLabels) {
    // "ohne" is "mit" without the two quiet rows at indexes 1 and 3; the jump from 07:30 to 19:00
    // and then to Tuesday is accepted.
    const std::string mit = "Intervall;Anzahl\nMo 07:00;40\nMo 07:15;0\nMo 07:30;60\nMo 19:00;0\nDi 07:00;50\n";
    const std::string ohne = "Intervall;Anzahl\nMo 07:00;40\nMo 07:30;60\nDi 07:00;50\n";
    for (const auto& ziel : std::vector<std::vector<std::string>>{{"--ziel", "Service Level", "--wert", "80"},
                                                                   {"--ziel", "Lost Calls", "--wert", "5"},
                                                                   {"--deckungsbeitrag", "5", "--kosten", "20"}}) {
        SCOPED_TRACE(ziel[1]);
        auto args = ziel;
        args.insert(args.end(), {"--json", "--shrinkage", "30"});
        const auto r = Starte(Plan(Datei("mit.csv", mit), args));
        ASSERT_EQ(r.code, 0) << r.err;
        const QJsonObject o = Json(r.out);
        const QJsonArray zeilen = o["rows"].toArray();
        ASSERT_EQ(zeilen.size(), 5);
        for (const int i : {1, 3}) {
            const QJsonObject z = zeilen[i].toObject();
            EXPECT_EQ(z["TSR"], 0);
            EXPECT_EQ(z["Koepfe"], 0);
            // Quiet rows report an Erlang C count of 0 only for --ziel targets other than Lost
            // Calls, and null otherwise.
            EXPECT_EQ(z["TSRErlangC"], ziel[0] == "--ziel" && ziel[1] != "Lost Calls" ? QJsonValue(0) : QJsonValue());
            EXPECT_EQ(z["texts"]["SL"], "100,0%");
            EXPECT_EQ(z["texts"]["LC"], "0,0%");
            EXPECT_EQ(z["texts"]["ASA"], "0,0s");
        }
        // The totals of the busy intervals alone, bit for bit.
        const QJsonObject summe = Json(Starte(Plan(Datei("ohne.csv", ohne), args)).out)["totals"].toObject();
        const QJsonObject mitSumme = o["totals"].toObject();
        // The quiet intervals are still counted in Intervalle, even though they add nothing to the
        // other totals.
        EXPECT_EQ(mitSumme.value("Intervalle"), 5);
        for (const char* k : {"Anrufe", "VerloreneAnrufe", "ServiceLevel", "TSRStunden", "KopfStunden", "Netto"})
            EXPECT_EQ(mitSumme.value(k), summe.value(k)) << k;
    }
}

TEST_F(PlanTest, OutFileAndUsageErrors) {
    const auto out = Pfad("plan.csv");
    // With --out nothing goes to standard output, and the file holds exactly what standard output
    // gets without --out.
    const auto r = Starte(Plan(kBeispiel, {"--ziel", "P(0)", "--wert", "20", "--out", out}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    QFile f(QString::fromStdString(out));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), Starte(Plan(kBeispiel, {"--ziel", "P(0)", "--wert", "20"})).out);

    // Each of these exits with 1: no target, a target without a value, a target combined with
    // costs, an unknown target, and plan without --csv or base options.
    const std::vector<std::string> nutzung[] = {
        Plan(kBeispiel, {}),
        Plan(kBeispiel, {"--ziel", "ASA"}),
        Plan(kBeispiel, {"--ziel", "ASA", "--wert", "20", "--kosten", "3"}),
        Plan(kBeispiel, {"--ziel", "Wartezeit", "--wert", "20"}),
        {"plan", "--ziel", "ASA", "--wert", "20"},
    };
    for (const auto& args : nutzung) EXPECT_EQ(Starte(args).code, 1);
    // A negative cost is an input error (2), not a usage error.
    const auto geld = Starte(Plan(kBeispiel, {"--deckungsbeitrag", "5", "--kosten", "-1"}));
    EXPECT_EQ(geld.code, 2);
    EXPECT_EQ(geld.err, "Überlauf: Die Kosten eines TSR /h dürfen nicht negativ sein. Bitte Eingabe ändern.\n");
}

// Files as spreadsheets export them: the separator named in a first line
// "sep=;", columns of their own, German notation of a ";" file whatever the
// regional settings, lines ended by CR alone, and the byte order mark.
TEST_F(PlanTest, SpreadsheetExports) {
    // Without --locale the en_US region is in effect, so the talktime option is written with a
    // decimal point.
    ASSERT_TRUE(platform::SetzeRegion("en_US"));
    const auto ohneRegion = [](const std::string& csv, std::vector<std::string> weitere) {
        std::vector<std::string> a = {"--intervall", "15 Min.", "--talktime", "150.5", "--wrapup", "30", "--slo", "20",
                                      "--ata", "60", "--sofortaufleger", "10", "--retry", "30", "plan", "--csv", csv,
                                      "--ziel", "ASA", "--wert", "20"};
        a.insert(a.end(), weitere.begin(), weitere.end());
        return a;
    };
    // The first line names the separator; Datum and Bemerkung are ignored with a notice, and in
    // this ';' file "1.200" reads as 1200 calls.
    const auto excel = Datei("excel.csv", "sep=;\r\nDatum;Intervall;Anzahl;Bemerkung;Retry\r\n"
                                          "13.12.;Mo 08:00;1.200;ruhig;12,5\r\n13.12.;Mo 08:15;90;;\r\n");
    const auto r = Starte(ohneRegion(excel, {"--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "plan: Hinweis: Zeile 2: die Spalten \"Datum\", \"Bemerkung\" werden nicht gelesen\n");
    const auto zeilen = Json(r.out)["rows"].toArray();
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].toObject()["Anzahl"].toInteger(), 1200);
    EXPECT_EQ(zeilen[0].toObject()["line"].toInteger(), 3);
    // The same plan as under German settings given explicitly, the option read as the user wrote it.
    auto deutsch = Plan(excel, {"--ziel", "ASA", "--wert", "20", "--json"});
    *(std::find(deutsch.begin(), deutsch.end(), "--talktime") + 1) = "150,5";
    EXPECT_EQ(Starte(deutsch).out, r.out);
    // Chosen regional settings apply to the file as well: there "1.200" is 1.2 calls.
    const auto englisch = Starte(Plan(excel, {"--ziel", "ASA", "--wert", "20"}, "en_US"));
    EXPECT_EQ(englisch.code, 2);
    // The notice takes the first line of the error output, so the comparison starts after it.
    EXPECT_EQ(englisch.err.substr(englisch.err.find('\n') + 1),
              "plan: Zeile 3, Spalte Anzahl: \"1.200\" ist keine ganze Zahl\n");

    const auto cr = Datei("cr.csv", "\xEF\xBB\xBFIntervall;Anzahl\r\ra;10\rb;20\r");
    const auto j = Json(Starte(ohneRegion(cr, {"--json"})).out)["rows"].toArray();
    ASSERT_EQ(j.size(), 2);
    EXPECT_EQ(j[1].toObject()["line"].toInteger(), 4);
    // The byte order mark is passed on to the plan, or asked for with --bom; never in JSON.
    const auto mitBom = Starte(ohneRegion(cr, {}));
    EXPECT_EQ(mitBom.out.rfind("\xEF\xBB\xBFIntervall;Anzahl;TSR", 0), 0u) << mitBom.out.substr(0, 20);
    const auto verlangt = Starte(ohneRegion(excel, {"--bom"}));
    EXPECT_EQ(verlangt.out.rfind("\xEF\xBB\xBFIntervall;Anzahl;TSR", 0), 0u);
    EXPECT_EQ(Starte(ohneRegion(excel, {})).out.rfind("Intervall;Anzahl;TSR", 0), 0u);
    EXPECT_EQ(Starte(ohneRegion(excel, {"--bom", "--json"})).out.front(), '{');
}

// --out naming the forecast, by its path, another path, a link or a second
// name, is refused before anything is written.
TEST_F(PlanTest, OutNeverReplacesTheForecast) {
    const std::string inhalt = "Intervall;Anzahl\na;10\n";
    const auto in = Datei("in.csv", inhalt);
    // A symbolic link and a hard link both lead to the forecast, as does the path with "/./"
    // added.
    ASSERT_EQ(symlink(in.c_str(), Pfad("verweis.csv").c_str()), 0);
    ASSERT_EQ(link(in.c_str(), Pfad("zweitname.csv").c_str()), 0);
    for (const std::string& out : {in, ordner.Ordner().string() + "/./in.csv", Pfad("verweis.csv"),
                                   Pfad("zweitname.csv")}) {
        const auto r = Starte(Plan(in, {"--ziel", "ASA", "--wert", "20", "--out", out}));
        EXPECT_EQ(r.code, 2) << out;
        EXPECT_EQ(r.err, "plan: \"" + out + "\" ist die Prognose selbst und wird nicht überschrieben\n");
    }
    QFile f(QString::fromStdString(in));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), inhalt);
    // After every refusal the forecast is unchanged and no extra file has appeared beyond the two
    // links.
    EXPECT_EQ(Inhalt(), (QStringList{"in.csv", "verweis.csv", "zweitname.csv"}));
}

// Blocks computed in parallel give what one interval after another gives, bit
// for bit (the JSON carries every double exactly), in input order.
TEST_F(PlanTest, ParallelEqualsSerial) {
    // 150 rows with counts 5 + (i·37) mod 400 (for example 42 for i = 1) and retry cycling through
    // 0, 50 and 100.
    std::string text = "Intervall;Anzahl;Retry\n";
    for (int i = 0; i < 150; ++i)
        text += "i" + std::to_string(i) + ";" + std::to_string(5 + (i * 37) % 400) + ";" + std::to_string(i % 3 * 50) + "\n";
    const auto csv = Datei("p.csv", text);
    platform::SetzeRegion("de_DE");
    for (const auto& ziel : std::vector<std::vector<std::string>>{{"--ziel", "Service Level", "--wert", "80"},
                                                                  {"--deckungsbeitrag", "3", "--kosten", "15"}}) {
        Aufruf a;
        a.befehl = "plan";
        a.json = true;
        const auto args = Plan(csv, ziel);
        // Flags and values are copied in pairs into a.werte; "plan" has no value, so --i followed
        // by i += 2 moves just one step and keeps the pairing.
        for (std::size_t i = 0; i < args.size(); i += 2)
            if (args[i] != "plan") a.werte[args[i]] = args[i + 1];
            else --i;
        std::ostringstream seriell, parallel, err;
        Umgebung u1{seriell, err, false, platform::Zahlformat()}, u2{parallel, err, false, platform::Zahlformat()};
        // The two runs differ only in Plane's last two arguments; their outputs must match byte
        // for byte.
        ASSERT_EQ(Plane(a, u1, 4096, false), 0);
        ASSERT_EQ(Plane(a, u2, 7, true), 0);
        EXPECT_EQ(parallel.str(), seriell.str());
        EXPECT_EQ(Json(seriell.str())["rows"].toArray().size(), 150);
    }
}

}  // namespace
}  // namespace telidor::tool
