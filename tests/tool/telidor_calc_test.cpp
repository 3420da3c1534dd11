#include <gtest/gtest.h>

#include <sstream>

#include "cli.h"

namespace telidor::tool {
namespace {

struct Lauf {
    int code;
    std::string out, err;
};

Lauf Starte(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

// The worked example, German notation; options given in `befehl` come later
// and take precedence.
std::vector<std::string> Mit(std::vector<std::string> befehl) {
    std::vector<std::string> a = {"--locale", "de_DE"};
    for (const char* s : {"--anzahl", "100", "--intervall", "Stunde", "--talktime", "150", "--wrapup", "30", "--slo",
                          "20", "--ata", "60", "--sofortaufleger", "10", "--retry", "30"})
        a.push_back(s);
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

TEST(TelidorCalc, CommandsPrintWhatTheWindowsShow) {
    struct Case { std::vector<std::string> befehl; std::string erwartet; };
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
        const auto r = Starte(Mit(c.befehl));
        EXPECT_EQ(r.code, 0) << c.befehl[0] << r.err;
        EXPECT_EQ(r.out, c.erwartet);
        EXPECT_EQ(r.err, "");
    }
}

TEST(TelidorCalc, ListsWhenTheCountIsNoNumber) {
    for (const char* befehl : {"perf", "erlang"}) {
        const auto r = Starte(Mit({befehl, "--tsr", "beliebig"}));
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "TSRs      SL      LC     OCC     ASA    TKLD    P(0)");
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 13) << befehl;
    }
}

TEST(TelidorCalc, Json) {
    auto r = Starte(Mit({"--json", "perf", "--tsr", "12,6"}));
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("\"TSR\":13,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"rewrittenTSR\":\"13\""), std::string::npos);
    EXPECT_NE(r.out.find("\"overloaded\":false"), std::string::npos);
    EXPECT_NE(r.out.find("\"texts\":{\"SL\":\"100,0%\""), std::string::npos);

    r = Starte(Mit({"--json", "perf", "--tsr", "0"}));
    EXPECT_NE(r.out.find("\"TKLD\":null,\"ASA\":null"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Lost\":0.99999994039535522"), std::string::npos);

    r = Starte(Mit({"--json", "staff", "--ziel", "Service Level", "--wert", "80"}));
    EXPECT_NE(r.out.find("\"writeBack\":null"), std::string::npos) << r.out;

    r = Starte(Mit({"--json", "optimize", "--deckungsbeitrag", "5", "--kosten", "20"}));
    EXPECT_NE(r.out.find("\"TSROpt\":7"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"KostenTSR\":\"20.0000\""), std::string::npos);

    r = Starte(Mit({"--json", "optimize", "--deckungsbeitrag", "0", "--kosten", "1"}));
    EXPECT_NE(r.out.find("\"OppCostPreviousPrevious\":null"), std::string::npos) << r.out;

    r = Starte({"--json", "--locale", "en_US", "estimate", "--lc", "1", "--wartezeit", "100"});
    EXPECT_NE(r.out.find("\"texts\":{\"ATAEstimate\":\"19933\"}"), std::string::npos) << r.out;

    r = Starte(Mit({"--json", "perf", "--tsr", ""}));
    EXPECT_NE(r.out.find("\"header\":\"TSRs      SL"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"rows\":[\"   1    1,3%"), std::string::npos);
}

TEST(TelidorCalc, RefusedInputsExitWithTheirMessage) {
    struct Case { std::vector<std::string> args; std::string err; };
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
         "Eingabefehler: Der Grundparameter --anzahl \"9e9\" ist keine Zahl.\n"},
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
    const std::vector<std::string> cases[] = {
        {},
        {"rechne"},
        {"perf", "--tsr"},
        {"perf", "--unbekannt", "1"},
        {"--locale", "xx_NOWHERE", "estimate", "--lc", "1", "--wartezeit", "1"},
        Mit({"staff", "--ziel", "Servicelevel", "--wert", "80"}),
        Mit({"perf", "--tsr", "6", "--intervall", "Hour"}),
    };
    for (const auto& args : cases) {
        const auto r = Starte(args);
        EXPECT_EQ(r.code, 1) << (args.empty() ? "" : args[0]);
        EXPECT_NE(r.err.find("telidor-calc:"), std::string::npos);
    }
    const auto hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_NE(hilfe.out.find("telidor-calc [--locale NAME] [--json] COMMAND"), std::string::npos);
}

}  // namespace
}  // namespace telidor::tool
