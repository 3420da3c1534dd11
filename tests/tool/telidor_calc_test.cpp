/*
 * Drives the telidor-calc command line in-process: Starte hands an argument list to TelidorCalc
 * with two string streams and returns exit code, standard output and standard error. Mit prefixes
 * a command with the German locale and the worked example's base parameters, letting the command's
 * own value of a base parameter take the example's place, and Json parses an output that must be
 * one JSON object on one line. Tests check printed texts, JSON values at full precision, help and
 * version, and refusals: exit code 2 for refused inputs with their exact message, 1 for usage
 * errors, which start with "telidor-calc: " and leave standard output empty.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "telidor_version.h"
#include "tests/beispielparameter.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::tool {
namespace {

// Result of one call: exit code and everything written to each stream.
struct Lauf {
    int code;
    std::string out, err;
};

// No process is started; TelidorCalc writes into the two string streams, which are read back once
// it returns.
Lauf Starte(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

// The worked example, German notation; a base parameter given in `befehl`
// replaces the example's value.
std::vector<std::string> Mit(std::vector<std::string> befehl) {
    // Pairs of option and value from index 2 on; the locale pair at index 0 is never replaced.
    std::vector<std::string> a = {"--locale", "de_DE", "--anzahl", testdaten::kAnzahlText, "--intervall", "Stunde"};
    for (const std::string& s : testdaten::BeispielOptionen()) a.push_back(s);
    // For each example option the command also names, its value moves into the example's slot and
    // the pair leaves befehl, so the option appears once: Mit({"perf", "--tsr", "6", "--anzahl",
    // "0"}) sets --anzahl to 0 and keeps {"perf", "--tsr", "6"}. An option given last, without a
    // value, stays in befehl.
    for (std::size_t i = 2; i + 1 < a.size(); i += 2) {
        const auto eigen = std::find(befehl.begin(), befehl.end(), a[i]);
        if (eigen != befehl.end() && eigen + 1 != befehl.end()) {
            a[i + 1] = *(eigen + 1);
            befehl.erase(eigen, eigen + 2);
        }
    }
    // The command and its remaining options come after the base parameters.
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

TEST(TelidorCalc, CommandsPrintWhatTheWindowsShow) {
    struct Case { std::vector<std::string> befehl; std::string erwartet; };
    // Each expected text is compared in full, wording and German number format included, and
    // nothing may reach standard error.
    const Case cases[] = {
        {{"perf", "--tsr", "6"},
         "Anzahl TSRs: 6\nService Level: 70,9%\nLost Calls: 11,5%\nAuslastung: 73,8%\nTrunk Load: 4,8\n"
         "Durchschnittl. Wartezeit: 11,4s\nWahrscheinlichkeit, dass Wartezeit auftritt: 40,0%\n"},
        {{"erlang", "--tsr", "5"},
         "Anzahl TSRs: 5\nService Level: 0,0%\nLost Calls: nicht def.\nAuslastung: 100,0%\nTrunk Load: unendlich\n"
         "Durchschittl. Wartezeit: unendlich\nWahrscheinlichkeit, dass Wartezeit auftritt: 100,0%\n"},
        {{"staff", "--ziel", "P(0)", "--wert", "0,5"},
         "Anzahl TSRs: 12\nService Level: 99,9%\nLost Calls: 0,1%\nAuslastung: 41,6%\nTrunk Load: 4,2\n"
         "Durchschittl. Wartezeit: 0,0s\nWahrscheinlichkeit, dass Wartezeit auftritt: 0,6%\n"
         "Zielvorgabe für P(0): 0,6\n"},
        {{"staff", "--ziel", "Service Level", "--wert", "80", "--erlang"},
         "Anzahl TSRs: 8\nService Level: 88,0%\nLost Calls: 0,0%\nAuslastung: 62,5%\nTrunk Load: 4,4\n"
         "Durchschittl. Wartezeit: 10,0s\nWahrscheinlichkeit, dass Wartezeit auftritt: 16,7%\n"},
        {{"optimize", "--deckungsbeitrag", "0", "--kosten", "1", "--waehrung", "€"},
         "Anzahl TSRs: 0\nService Level: 0,0%\nLost Calls: 100,0%\nAuslastung: nicht def.\nTrunk Load: unendlich\n"
         "Durchschittl. Wartezeit: unendlich\nWahrscheinlichkeit, dass Wartezeit auftritt: 100,0%\n"
         "Durchschnittl. erwirtschafteter Deckungsbeitrag in € /h\n...des 0. TSR* (wirtschaftlich): nicht def.\n"
         "...eines 1. TSR* (nicht wirtschaftlich): -1,00\n...im Optimum insgesamt*: 0,00\n"},
        {{"estimate", "--lc", "20", "--wartezeit", "10"},
         "Geschätzte durchschnittl. Wartezeit bis Abbruch aller Anrufer: 93,1 Sekunden\n"},
    };
    for (const auto& c : cases) {
        // estimate works from measured values alone: the base parameters are not its options.
        auto args = c.befehl;
        // Only estimate uses this list directly; Mit adds the locale itself.
        args.insert(args.begin(), {"--locale", "de_DE"});
        const auto r = Starte(c.befehl[0] == "estimate" ? args : Mit(c.befehl));
        EXPECT_EQ(r.code, 0) << c.befehl[0] << r.err;
        EXPECT_EQ(r.out, c.erwartet);
        EXPECT_EQ(r.err, "");
    }
}

TEST(TelidorCalc, ListsWhenTheCountIsNoNumber) {
    for (const char* befehl : {"perf", "erlang"}) {
        // A count that is no number prints a table instead of one result: header plus 12 rows, 13
        // newlines.
        const auto r = Starte(Mit({befehl, "--tsr", "beliebig"}));
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "TSRs      SL      LC     OCC     ASA    TKLD    P(0)");
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 13) << befehl;
    }
}

// The JSON output read back as JSON: one object on one line.
QJsonObject Json(const Lauf& r) {
    EXPECT_EQ(r.code, 0) << r.err;
    // Exactly one newline: the whole object on one line, ended by it.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    QJsonParseError fehler;
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << r.out;
    EXPECT_TRUE(doc.isObject()) << r.out;
    return doc.object();
}

// QJsonValue::toString gives an empty string for a value that is not a string.
std::string Text(const QJsonValue& v) { return v.toString().toStdString(); }

TEST(TelidorCalc, Json) {
    auto j = Json(Starte(Mit({"--json", "perf", "--tsr", "12,6"})));
    EXPECT_EQ(Text(j["command"]), "perf");
    // 12,6 is rounded up to 13, both as number and as rewritten text.
    EXPECT_EQ(j["TSR"].toInteger(), 13);
    EXPECT_EQ(Text(j["rewrittenTSR"]), "13");
    EXPECT_EQ(j["overloaded"], QJsonValue(false));
    EXPECT_EQ(Text(j["texts"].toObject()["SL"]), "100,0%");

    // Values at full precision: they read back as the very doubles computed.
    j = Json(Starte(Mit({"--json", "perf", "--tsr", "0"})));
    EXPECT_TRUE(j["TKLD"].isNull());
    EXPECT_TRUE(j["ASA"].isNull());
    // Compared with ==, so the JSON must carry every bit of the double, not a rounded print.
    EXPECT_EQ(j["Lost"].toDouble(), 1 - std::ldexp(1.0, -24));
    EXPECT_EQ(j["Talkanteil"].toDouble(), 150.0 / 180);

    j = Json(Starte(Mit({"--json", "staff", "--ziel", "Service Level", "--wert", "80"})));
    // No write-back value in this run; the TSR text matches the number.
    EXPECT_TRUE(j["writeBack"].isNull());
    EXPECT_EQ(j["TSR"].toInteger(), 7);
    EXPECT_EQ(Text(j["texts"].toObject()["TSR"]), "7");

    j = Json(Starte(Mit({"--json", "optimize", "--deckungsbeitrag", "5", "--kosten", "20"})));
    EXPECT_EQ(j["TSROpt"].toInteger(), 7);
    // KostenTSR is a text with a point and four decimals, not in the de_DE format.
    EXPECT_EQ(Text(j["KostenTSR"]), "20.0000");

    j = Json(Starte(Mit({"--json", "optimize", "--deckungsbeitrag", "0", "--kosten", "1"})));
    // With zero contribution, undefined values are null in JSON and "nicht def." in the texts.
    EXPECT_TRUE(j["OppCostPreviousPrevious"].isNull());
    EXPECT_TRUE(j["OCC"].isNull());
    EXPECT_EQ(Text(j["texts"].toObject()["OCC"]), "nicht def.");

    // estimate needs no base parameters, so it is started without Mit.
    j = Json(Starte({"--json", "--locale", "en_US", "estimate", "--lc", "1", "--wartezeit", "100"}));
    EXPECT_EQ(Text(j["texts"].toObject()["ATAEstimate"]), "19933");

    // An empty --tsr also gives the list: header text and 12 row texts, the first for one TSR.
    j = Json(Starte(Mit({"--json", "perf", "--tsr", ""})));
    EXPECT_EQ(Text(j["header"]).substr(0, 10), "TSRs      ");
    ASSERT_TRUE(j["rows"].isArray());
    EXPECT_EQ(j["rows"].toArray().size(), 12);
    EXPECT_EQ(Text(j["rows"][0]).substr(0, 12), "   1    1,3%");

    // An unstable Erlang C run at 5 TSRs: Lost is null and its text is "nicht def.".
    j = Json(Starte(Mit({"--json", "erlang", "--tsr", "5"})));
    EXPECT_EQ(j["stable"], QJsonValue(false));
    EXPECT_TRUE(j["Lost"].isNull());
    EXPECT_EQ(Text(j["texts"].toObject()["LC"]), "nicht def.");
}

// Every row of the lists carries its values as numbers, bit for bit those of
// the single count (but the performance list's Trunk Load, which keeps the
// whole lost fraction, as the list window does).
TEST(TelidorCalc, JsonListValuesEqualTheSingleCount) {
    for (const char* befehl : {"perf", "erlang"}) {
        // The list's values array must hold one entry per printed row.
        const auto liste = Json(Starte(Mit({"--json", befehl, "--tsr", "beliebig"})));
        const QJsonArray werte = liste["values"].toArray();
        ASSERT_EQ(werte.size(), liste["rows"].toArray().size()) << befehl;
        for (const auto& v : werte) {
            const QJsonObject zeile = v.toObject();
            const auto n = std::to_string(zeile["TSR"].toInteger());
            // Each row's TSR count starts its own single run, whose values must equal the row's
            // exactly.
            const auto einzeln = Json(Starte(Mit({"--json", befehl, "--tsr", n})));
            for (const std::string k : {"SL", "Lost", "OCC", "A", "P0", "b", "ASA", "TKLD"})
                if (k != "TKLD" || std::string(befehl) == "erlang") {
                    const QString s = QString::fromStdString(k);
                    EXPECT_EQ(zeile[s], einzeln[s]) << befehl << " " << n << " " << k;
                }
        }
    }
}

// The currency symbol as a terminal under Windows-1252 passes it: one byte
// 0xA3 for "£". The JSON stays UTF-8 and carries the character.
TEST(TelidorCalc, JsonOfAWindows1252Argument) {
    for (const std::string symbol : {"\xA3", "£"}) {
        const auto j = Json(Starte(Mit({"--json", "optimize", "--deckungsbeitrag", "5", "--kosten", "20",
                                        "--waehrung", symbol})));
        EXPECT_EQ(Text(j["texts"].toObject()["Frame1"]), "Durchschnittl. erwirtschafteter Deckungsbeitrag in £ /h");
    }
}

TEST(TelidorCalc, OptionsWithEqualsSignAndRepeated) {
    // --tsr=6 is split into option and value and gives the same output as --tsr 6.
    EXPECT_EQ(Starte(Mit({"perf", "--tsr=6"})).out, Starte(Mit({"perf", "--tsr", "6"})).out);
    EXPECT_EQ(Starte(Mit({"perf", "--tsr=6"})).code, 0);

    // A repeated option is refused and named, whichever value came last.
    struct Case { std::vector<std::string> args; std::string option; };
    const Case cases[] = {
        {Mit({"perf", "--tsr", "5", "--tsr", "6"}), "--tsr"},
        {[] {
             auto a = Mit({"perf", "--tsr", "6"});
             a.insert(a.end(), {"--anzahl", "90"});
             return a;
         }(),
         "--anzahl"},
        {Mit({"--json", "--json", "perf", "--tsr", "6"}), "--json"},
    };
    for (const auto& c : cases) {
        const auto r = Starte(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        // A repeated option is a usage error: code 1, empty output, and the message ends with the
        // help hint.
        EXPECT_EQ(r.err, "telidor-calc: die Option " + c.option + " ist mehrfach angegeben\n(siehe telidor-calc --help)\n");
    }
}

TEST(TelidorCalc, HelpForEachCommandAndVersion) {
    for (const char* befehl : {"perf", "erlang", "staff", "optimize", "estimate", "plan"}) {
        // rfind with position 0 checks that the help text begins with the command's usage line.
        const auto r = Starte({befehl, "--help"});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out.rfind(std::string("telidor-calc [--locale NAME] [--json] ") + befehl + " [OPTIONEN]", 0), 0u)
            << r.out;
    }
    // --shrinkage is documented only for plan, matching its refusal under staff in UsageErrors.
    EXPECT_NE(Starte({"plan", "--help"}).out.find("--shrinkage <PROZENT>"), std::string::npos);
    EXPECT_EQ(Starte({"staff", "--help"}).out.find("--shrinkage"), std::string::npos);
    const auto v = Starte({"--version"});
    EXPECT_EQ(v.code, 0);
    // The version macro is joined to the literal at compile time.
    EXPECT_EQ(v.out, "telidor-calc " TELIDOR_VERSION "\n");
}

// A count with a fraction is written back before it is checked, as the
// performance window writes it into its box; a refusal follows the rewrite.
TEST(TelidorCalc, RewrittenCountBeforeARefusal) {
    // 6300,6 is rewritten to 6301 and printed before the check refuses it, so output and error are
    // both filled, with exit code 2.
    const auto r = Starte(Mit({"perf", "--tsr", "6300,6"}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "Anzahl TSRs: 6301\n");
    EXPECT_EQ(r.err,
              "Überlauf: Die Anzahl TSRs im Verhältnis zu den eingegebenen Grundparametern ist zu hoch. Bitte "
              "kleineren Wert eingeben.\n");
}

TEST(TelidorCalc, RefusedInputsExitWithTheirMessage) {
    struct Case { std::vector<std::string> args; std::string err; };
    // Each message is compared in full, trailing newline included; estimate again runs without
    // Mit.
    const Case cases[] = {
        {Mit({"perf", "--tsr", "-3"}), "Überlauf: Die Anzahl TSRs darf nicht negativ sein. Bitte Eingabe ändern.\n"},
        {Mit({"perf", "--tsr", "6301"}),
         "Überlauf: Die Anzahl TSRs im Verhältnis zu den eingegebenen Grundparametern ist zu hoch. Bitte kleineren "
         "Wert eingeben.\n"},
        {Mit({"perf", "--tsr", "6", "--anzahl", "0"}),
         "Überlauf: Die durchschnittliche Anzahl eingehender Gespräche muss mindestens 1 sein.\n"},
        {Mit({"perf", "--tsr", "6", "--talktime", "abc"}),
         "Eingabefehler: Der Grundparameter --talktime \"abc\" ist keine Zahl.\n"},
        {Mit({"perf", "--tsr", "6", "--anzahl", "9e9"}),
         "Eingabefehler: Der Grundparameter --anzahl \"9e9\" ist zu groß.\n"},
        {Mit({"perf", "--tsr", "6", "--talktime", "-9e9"}),
         "Eingabefehler: Der Grundparameter --talktime \"-9e9\" ist zu klein.\n"},
        {Mit({"optimize", "--deckungsbeitrag", "1E6", "--kosten", "1"}),
         "Überlauf: Der durchschnittliche Deckungsbeitrag pro Anruf ist zu hoch. Bitte kleineren Wert eingeben.\n"},
        {Mit({"optimize", "--deckungsbeitrag", "5", "--kosten", "x"}),
         "Eingabefehler: Der Wert von --kosten \"x\" ist keine Zahl.\n"},
        {Mit({"staff", "--ziel", "Lost Calls", "--wert", "5", "--erlang"}),
         "Eingabefehler: Erlang C kennt keine Lost Calls: für diese Zielvorgabe gibt es keinen Vergleich.\n"},
        {{"estimate", "--lc", "0", "--wartezeit", "3"},
         "Eingabefehler: Bitte geben Sie eine Prozentzahl größer als Null und von maximal 100 ein.\n"},
    };
    for (const auto& c : cases) {
        const auto r = Starte(c.args);
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(TelidorCalc, UsageErrors) {
    struct Case { std::vector<std::string> args; std::string meldung; };
    // Options alone still count as no command, as the "--tsr 6" case shows; --version accepts
    // nothing beside it.
    const Case cases[] = {
        {{}, "kein Befehl angegeben"},
        {{"rechne"}, "unbekannter Befehl \"rechne\""},
        {{"perf", "--tsr"}, "--tsr"},
        {{"perf", "--unbekannt", "1"}, "unbekannt"},
        {{"perf", "6"}, "unerwartetes Argument \"6\""},
        {{"--tsr", "6"}, "kein Befehl angegeben"},
        {{"--locale", "xx_NOWHERE", "estimate", "--lc", "1", "--wartezeit", "1"},
         "unbekannte Ländereinstellung \"xx_NOWHERE\""},
        {Mit({"staff", "--ziel", "Servicelevel", "--wert", "80"}), "--ziel ist eine der Zielarten"},
        {Mit({"perf", "--tsr", "6", "--intervall", "Hour"}), "--intervall ist Stunde"},
        // An option of another command, or one a command needs but did not get, is named.
        {Mit({"staff", "--ziel", "ASA", "--wert", "20", "--shrinkage", "30"}),
         "der Befehl staff kennt die Option --shrinkage nicht"},
        {{"estimate", "--lc", "20", "--wartezeit", "10", "--anzahl", "foo"},
         "der Befehl estimate kennt die Option --anzahl nicht"},
        {{"perf", "--tsr", "6", "--talktime", "150"}, "der Befehl perf braucht die Option --anzahl"},
        {Mit({"staff", "--wert", "80"}), "der Befehl staff braucht die Option --ziel"},
        {Mit({"staff", "--ziel", "ASA"}), "der Befehl staff braucht die Option --wert"},
        {{"estimate", "--lc", "20"}, "der Befehl estimate braucht die Option --wartezeit"},
        {{"--version", "extra"}, "--version steht allein"},
        {{"--version", "--json"}, "--version steht allein"},
    };
    for (const auto& c : cases) {
        const auto r = Starte(c.args);
        EXPECT_EQ(r.code, 1) << c.meldung;
        EXPECT_EQ(r.err.rfind("telidor-calc: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.meldung), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // General help with no command exits 0 and shows the usage line with BEFEHL.
    const auto hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_NE(hilfe.out.find("telidor-calc [--locale NAME] [--json] BEFEHL"), std::string::npos);
}

}  // namespace
}  // namespace telidor::tool
