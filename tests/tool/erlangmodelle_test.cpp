// telidor-calc erlang-a and erlang-b as a script calls them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <sstream>

#include "calc/erlang_a.h"
#include "model/erlang_b.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::tool {
namespace {

// The outcome of one in-process run: the exit code and all text written to standard output and
// standard error.
struct Lauf {
    int code;
    std::string out, err;
};

// Runs the calculator inside this test process, with string streams in place of the two standard
// streams, so each case sees only what its own run wrote.
Lauf Starte(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

// 100 calls per hour of 150 s talk and 30 s wrap-up (5 Erlangs), 20 s
// acceptable wait, 60 s patience; German notation.
std::vector<std::string> ErlangA(std::vector<std::string> befehl) {
    // The command's own options come after these base ones. The offered load is 100 calls × (150 +
    // 30) s / 3600 s = 5 Erlangs, the "angebot" the JSON test expects.
    std::vector<std::string> a = {"--locale", "de_DE", "erlang-a", "--anzahl", "100", "--talktime", "150",
                                  "--wrapup", "30", "--slo", "20", "--ata", "60"};
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

// Only the locale and the command; erlang-b takes none of the base parameters and refuses --anzahl
// with a usage error, as the last refusal case shows.
std::vector<std::string> ErlangB(std::vector<std::string> befehl) {
    std::vector<std::string> a = {"--locale", "de_DE", "erlang-b"};
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

// Checks for success and exactly one line of output, one JSON document ending in a newline, before
// parsing it. The checks do not stop the test, so a failed run yields an empty object and every
// later lookup fails on its own.
QJsonObject Json(const Lauf& r) {
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

// Each case must exit with 0, print exactly the expected text with decimal commas and write
// nothing to standard error.
TEST(ErlangModelle, TextOutput) {
    struct Fall { std::vector<std::string> args; std::string erwartet; };
    // A target picks the smallest count that meets it: Service Level 80 gives 7 TSRs, since 6 give
    // only 77,6%. An occupancy of at least 100 cannot be met, so the result names the miss. Erlang
    // B with a 0,5% target needs 19 lines, because 18 lines block 0,7%.
    const Fall faelle[] = {
        {ErlangA({"--tsr", "6"}),
         "Anzahl TSRs: 6\nService Level: 77,6%\nLost Calls: 13,5%\nAuslastung: 72,1%\nWarteschlange: 0,2\n"
         "Durchschnittl. Wartezeit: 8,1s\nWahrscheinlichkeit, dass Wartezeit auftritt: 31,0%\n"},
        // Immediate hang-ups and retries of 0 are the same as none.
        {ErlangA({"--tsr", "7", "--sofortaufleger", "0", "--retry", "0"}),
         "Anzahl TSRs: 7\nService Level: 86,9%\nLost Calls: 7,6%\nAuslastung: 66,0%\nWarteschlange: 0,1\n"
         "Durchschnittl. Wartezeit: 4,6s\nWahrscheinlichkeit, dass Wartezeit auftritt: 19,5%\n"},
        {ErlangA({"--ziel", "Service Level", "--wert", "80"}),
         "Anzahl TSRs: 7\nService Level: 86,9%\nLost Calls: 7,6%\nAuslastung: 66,0%\nWarteschlange: 0,1\n"
         "Durchschnittl. Wartezeit: 4,6s\nWahrscheinlichkeit, dass Wartezeit auftritt: 19,5%\n"},
        {ErlangA({"--ziel", "Auslastung", "--wert", "100"}),
         "Anzahl TSRs: 1\nService Level: 7,8%\nLost Calls: 81,0%\nAuslastung: 95,0%\nWarteschlange: 1,3\n"
         "Durchschnittl. Wartezeit: 48,6s\nWahrscheinlichkeit, dass Wartezeit auftritt: 95,0%\n"
         "Zielvorgabe für Auslastung: nicht erreicht\n"},
        {ErlangB({"--last", "10", "--leitungen", "18"}),
         "Angebotene Last: 10,0 Erlang\nLeitungen: 18\nBlockierung: 0,7%\nGetragene Last: 9,9 Erlang\n"
         "Auslastung: 55,2%\n"},
        {ErlangB({"--last", "10", "--ziel-blockierung", "0,5"}),
         "Angebotene Last: 10,0 Erlang\nLeitungen: 19\nBlockierung: 0,4%\nGetragene Last: 10,0 Erlang\n"
         "Auslastung: 52,4%\n"},
    };
    for (const auto& f : faelle) {
        const auto r = Starte(f.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, f.erwartet);
        EXPECT_EQ(r.err, "");
    }
    // "alle" prints a table instead: one header line and one row per count, 13 newlines in all, so
    // counts 1 to 12. The row for 6 repeats the single-count figures of the first case.
    const auto liste = Starte(ErlangA({"--tsr", "alle"}));
    EXPECT_EQ(liste.out.substr(0, liste.out.find('\n')), "TSRs      SL      LC     OCC     ASA   Schl.    P(0)");
    EXPECT_NE(liste.out.find("\n   6   77,6%   13,5%   72,1%    8,1s     0,2   31,0%\n"), std::string::npos);
    EXPECT_EQ(std::count(liste.out.begin(), liste.out.end(), '\n'), 13);
}

// The JSON values read back as the very doubles computed, the list's rows as
// those of the single counts.
TEST(ErlangModelle, JsonAtFullPrecision) {
    // The same worked example as the base options, built directly for the library calls; AHT is
    // talk time plus wrap-up, 150 + 30 = 180.
    Grundparameter gp;
    gp.Anzahl = 100;
    gp.Laenge = 60;
    gp.Talktime = 150;
    gp.Wrapup = 30;
    gp.AHT = 180;
    gp.SLO = 20;
    gp.ATA = 60;
    // Compares each JSON number with EXPECT_EQ, not a tolerance, so the command must write doubles
    // that read back bit for bit as the library computed them, not rounded to the printed text.
    const auto pruefe = [&](const QJsonObject& j, std::int32_t N) {
        const calc::ErlangAWerte w = calc::ErlangA(gp, N);
        EXPECT_EQ(j["tsr"].toInteger(), N);
        EXPECT_EQ(j["wartewahrscheinlichkeit"].toDouble(), w.Wartewahrscheinlichkeit);
        EXPECT_EQ(j["abbruchwahrscheinlichkeit"].toDouble(), w.Abbruchwahrscheinlichkeit);
        EXPECT_EQ(j["service_level"].toDouble(), w.ServiceLevel);
        EXPECT_EQ(j["asa"].toDouble(), w.ASA);
        EXPECT_EQ(j["warteschlange"].toDouble(), w.Warteschlange);
        EXPECT_EQ(j["auslastung"].toDouble(), w.Auslastung);
    };
    // For a single count, "texte" carries the same values formatted for the locale, like "77,6%",
    // beside the raw numbers.
    auto j = Json(Starte(ErlangA({"--json", "--tsr", "6"})));
    EXPECT_EQ(j["befehl"].toString(), "erlang-a");
    EXPECT_EQ(j["angebot"].toDouble(), 5.0);
    EXPECT_EQ(j["texte"].toObject()["service_level"].toString(), "77,6%");
    pruefe(j, 6);

    // An empty --tsr value yields the list here: 12 entries under "werte" and 12 text rows under
    // "zeilen".
    const auto liste = Json(Starte(ErlangA({"--json", "--tsr", ""})));
    const QJsonArray werte = liste["werte"].toArray();
    ASSERT_EQ(werte.size(), 12);
    ASSERT_EQ(liste["zeilen"].toArray().size(), 12);
    // Entry i holds count i + 1, so index 0 is checked against one TSR.
    for (qsizetype i = 0; i < werte.size(); ++i) pruefe(werte[i].toObject(), static_cast<std::int32_t>(i + 1));

    // A Lost Calls target of 5 ends at 8 TSRs, because 7 still lose 7,6% as the text test shows;
    // the target is reported as met.
    j = Json(Starte(ErlangA({"--json", "--ziel", "Lost Calls", "--wert", "5"})));
    EXPECT_EQ(j["ziel"].toString(), "Lost Calls");
    EXPECT_EQ(j["wert"].toDouble(), 5.0);
    EXPECT_EQ(j["ziel_erreicht"], QJsonValue(true));
    pruefe(j, 8);

    // "700,5" is read with the German comma and a target of "1" percent becomes the fraction 0.01;
    // the line count is taken from the library rather than written out, so the test holds whatever
    // count it finds.
    j = Json(Starte(ErlangB({"--json", "--last", "700,5", "--ziel-blockierung", "1"})));
    const auto n = LeitungenFuerBlockierung(700.5, 0.01);
    const ErlangBWerte b = telidor::ErlangB(700.5, n);
    EXPECT_EQ(j["leitungen"].toInteger(), n);
    EXPECT_EQ(j["last"].toDouble(), 700.5);
    EXPECT_EQ(j["blockierung"].toDouble(), b.Blockierung);
    EXPECT_EQ(j["getragene_last"].toDouble(), b.Getragen);
    EXPECT_EQ(j["auslastung"].toDouble(), b.Auslastung);
    EXPECT_EQ(j["ziel_blockierung"].toDouble(), 0.01);
}

// Usage errors exit with 1, name the program and point to --help; refused values exit with 2 and
// begin with "Eingabefehler:". Either way nothing may reach standard output.
TEST(ErlangModelle, RefusalsAndUsageErrors) {
    struct Fall { std::vector<std::string> args; int code; std::string err; };
    // 3000000000 is a whole number above the 32-bit range, so it is refused as too large, while
    // "2,5" and "0" fail the "at least 1" rule. Non-zero hang-ups or retries are refused because
    // Erlang A has no place for them, and Trunk Load is no target kind of erlang-a.
    const Fall faelle[] = {
        {ErlangA({"--tsr", "6", "--sofortaufleger", "10"}), 2,
         "Eingabefehler: Erlang A kennt weder Sofortaufleger noch erneute Anrufe: --sofortaufleger und --retry sind 0 "
         "oder fehlen.\n"},
        {ErlangA({"--tsr", "6", "--retry", "30"}), 2,
         "Eingabefehler: Erlang A kennt weder Sofortaufleger noch erneute Anrufe: --sofortaufleger und --retry sind 0 "
         "oder fehlen.\n"},
        {ErlangA({"--tsr", "2,5"}), 2, "Eingabefehler: Die Anzahl TSRs \"2,5\" ist keine ganze Zahl von mindestens 1.\n"},
        {ErlangA({"--tsr", "3000000000"}), 2, "Eingabefehler: Die Anzahl TSRs \"3000000000\" ist zu groß.\n"},
        {ErlangA({"--tsr", "0"}), 2, "Eingabefehler: Die Anzahl TSRs \"0\" ist keine ganze Zahl von mindestens 1.\n"},
        {{"--locale", "de_DE", "erlang-a", "--anzahl", "100", "--talktime", "150", "--wrapup", "30", "--slo", "20",
          "--ata", "-1", "--tsr", "6"},
         2,
         "Eingabefehler: Die durchschnittliche Wartezeit bis Abbruch darf nicht negativ sein. Bitte Eingabe ändern.\n"},
        {ErlangA({"--ziel", "Service Level", "--wert", "120"}), 2,
         "Eingabefehler: Die Zielvorgabe \"120\" muss zwischen 0 und 100 Prozent liegen.\n"},
        {ErlangA({"--ziel", "ASA", "--wert", "-1"}), 2, "Eingabefehler: Die Zielvorgabe \"-1\" darf nicht negativ sein.\n"},
        {ErlangA({"--ziel", "Trunk Load", "--wert", "5"}), 1,
         "telidor-calc: --ziel ist für erlang-a eine der Zielarten \"Service Level\", \"Lost Calls\", \"Auslastung\", "
         "\"ASA\", \"P(0)\", \"Max. Auslastung\"\n(siehe telidor-calc --help)\n"},
        {ErlangA({"--ziel", "ASA", "--wert", "5", "--tsr", "6"}), 1,
         "telidor-calc: der Befehl erlang-a nimmt --tsr oder --ziel, nicht beide\n(siehe telidor-calc --help)\n"},
        {ErlangA({}), 1, "telidor-calc: der Befehl erlang-a braucht die Option --tsr oder --ziel\n(siehe telidor-calc --help)\n"},
        {ErlangB({"--last", "10"}), 1,
         "telidor-calc: der Befehl erlang-b braucht entweder --leitungen oder --ziel-blockierung\n(siehe telidor-calc --help)\n"},
        {ErlangB({"--last", "10", "--leitungen", "5", "--ziel-blockierung", "1"}), 1,
         "telidor-calc: der Befehl erlang-b braucht entweder --leitungen oder --ziel-blockierung\n(siehe telidor-calc --help)\n"},
        {ErlangB({"--leitungen", "5"}), 1, "telidor-calc: der Befehl erlang-b braucht die Option --last\n(siehe telidor-calc --help)\n"},
        {ErlangB({"--last", "0", "--leitungen", "5"}), 2,
         "Eingabefehler: Die angebotene Last \"0\" muss größer als 0 und höchstens 1000000 Erlang sein.\n"},
        {ErlangB({"--last", "10", "--leitungen", "1,5"}), 2,
         "Eingabefehler: Die Anzahl Leitungen \"1,5\" ist keine ganze Zahl von 1 bis 10000000.\n"},
        {ErlangB({"--last", "10", "--ziel-blockierung", "100"}), 2,
         "Eingabefehler: Die Zielblockierung \"100\" muss größer als 0 und kleiner als 100 Prozent sein.\n"},
        {ErlangB({"--last", "10", "--leitungen", "5", "--anzahl", "100"}), 1,
         "telidor-calc: der Befehl erlang-b kennt die Option --anzahl nicht\n(siehe telidor-calc --help)\n"},
    };
    for (const auto& f : faelle) {
        const auto r = Starte(f.args);
        EXPECT_EQ(r.code, f.code) << f.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, f.err);
    }
}

// Help needs no locale or parameters. erlang-b's help must not mention the base parameters, and
// the general help lists each command indented by two spaces.
TEST(ErlangModelle, Help) {
    const auto a = Starte({"erlang-a", "--help"});
    EXPECT_EQ(a.code, 0);
    EXPECT_NE(a.out.find("--ziel <ART>"), std::string::npos);
    EXPECT_NE(a.out.find("--ata <T>"), std::string::npos);
    const auto b = Starte({"erlang-b", "--help"});
    EXPECT_NE(b.out.find("--ziel-blockierung <P>"), std::string::npos);
    EXPECT_EQ(b.out.find("Grundparameter"), std::string::npos);
    const auto h = Starte({"--help"});
    EXPECT_NE(h.out.find("  erlang-a "), std::string::npos);
    EXPECT_NE(h.out.find("  erlang-b "), std::string::npos);
}

}  // namespace
}  // namespace telidor::tool
