// Combined targets on the command line: --ziel and --wert in pairs for staff
// and plan, the plan's rows equal to staff with the same targets, and a
// combination no count meets told with exit code 3, never as met.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <sstream>

#include "tests/beispielparameter.h"
#include "tests/tool/dateiordner.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::tool {
namespace {

struct Lauf {
    int code;
    std::string out, err;
};

Lauf Starte(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

QJsonObject Json(const std::string& text) {
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    EXPECT_TRUE(doc.isObject()) << text.substr(0, 300);
    return doc.object();
}

const std::string kBeispiel = std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv";

// The worked example (German notation), then the command and its options.
std::vector<std::string> Mit(std::vector<std::string> befehl, const char* anzahl = "100") {
    std::vector<std::string> a = {"--locale", "de_DE"};
    for (const std::string& o : testdaten::BeispielOptionen()) a.push_back(o);
    if (befehl.front() != "plan") a.insert(a.end(), {"--anzahl", anzahl});
    a.insert(a.end(), befehl.begin(), befehl.end());
    return a;
}

const std::vector<std::string> kDreiZiele = {"--ziel", "Service Level", "--wert", "80",  "--ziel", "Max. Auslastung",
                                             "--wert", "85",            "--ziel", "Lost Calls", "--wert", "5"};
const std::vector<std::string> kWiderspruch = {"--ziel", "Service Level", "--wert", "80", "--ziel", "Auslastung",
                                               "--wert", "95"};

std::vector<std::string> Und(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(MehrereZiele, StaffPrintsEachTargetAfterTheResults) {
    const auto r = Starte(Mit(Und({"staff"}, kDreiZiele)));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Anzahl TSRs: 8\nService Level: 92,5%\nLost Calls: 3,1%\nAuslastung: 60,6%\nTrunk Load: 4,3\n"
              "Durchschittl. Wartezeit: 2,5s\nWahrscheinlichkeit, dass Wartezeit auftritt: 14,6%\n"
              "Ziel Service Level, mindestens 80 Prozent: erfüllt (92,5)\n"
              "Ziel Max. Auslastung, maximal 85 Prozent: erfüllt (60,6)\n"
              "Ziel Lost Calls, maximal 5 Prozent: erfüllt (3,1)\n");

    // The JSON keeps the single target's keys and adds the targets.
    const auto j = Json(Starte(Mit(Und({"--json", "staff"}, kDreiZiele))).out);
    EXPECT_EQ(j["TSR"].toInt(), 8);
    EXPECT_TRUE(j["writeBack"].isNull());
    EXPECT_TRUE(j["alle_erfuellt"].toBool());
    const QJsonArray ziele = j["ziele"].toArray();
    ASSERT_EQ(ziele.size(), 3);
    EXPECT_EQ(ziele[1].toObject()["art"].toString(), "Max. Auslastung");
    EXPECT_EQ(ziele[1].toObject()["wert"].toDouble(), 85);
    EXPECT_EQ(ziele[1].toObject()["erreicht"].toDouble(), j["OCC"].toDouble() * 100);
    EXPECT_EQ(ziele[2].toObject()["erreicht_text"].toString(), "3,1");

    // One target of the new kind alone is searched the same way.
    const auto m = Starte(Mit({"staff", "--ziel", "Max. Auslastung", "--wert", "50"}));
    EXPECT_EQ(m.code, 0);
    EXPECT_NE(m.out.find("Anzahl TSRs: 10\n"), std::string::npos) << m.out;  // 5 Erlangs served at most 50 %
}

// An occupancy minimum no count reaches beside the service level: the count
// of the service level, the miss named on standard output and standard
// error, exit 3; with --erlang the same under Erlang C.
TEST(MehrereZiele, AContradictionExitsWithThree) {
    const auto r = Starte(Mit(Und({"staff"}, kWiderspruch)));
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("Anzahl TSRs: 7\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Ziel Auslastung, mindestens 95 Prozent: verfehlt (66,9)\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "staff: Keine Anzahl TSRs erfüllt alle Ziele zugleich; verfehlt: Auslastung: 66,9\n");
    const auto j = Json(Starte(Mit(Und({"--json", "staff"}, kWiderspruch))).out);
    EXPECT_FALSE(j["alle_erfuellt"].toBool());
    EXPECT_EQ(j["writeBack"].toString(), "Auslastung: 66,9");

    const auto e = Starte(Mit(Und({"staff", "--erlang"}, kWiderspruch)));
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.err.rfind("staff: Keine Anzahl TSRs erfüllt unter Erlang C alle Ziele zugleich", 0), 0u) << e.err;

    // Erlang C compares what it can and passes over lost calls.
    const auto c = Starte(Mit(Und({"staff", "--erlang"}, kDreiZiele)));
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.out.find("Lost Calls, maximal"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("Ziel Max. Auslastung, maximal 85 Prozent: erfüllt"), std::string::npos) << c.out;
}

TEST(MehrereZiele, PairsAreCheckedBeforeTheSearch) {
    struct Fall { std::vector<std::string> args; int code; std::string meldung; };
    const Fall faelle[] = {
        {Mit({"staff", "--ziel", "ASA", "--wert", "20", "--ziel", "P(0)"}), 1,
         "telidor-calc: --ziel ist 2-mal angegeben, --wert 1-mal: zu jedem Ziel gehört ein Wert"},
        {Mit({"staff", "--ziel", "ASA", "--wert", "20", "--wert", "5"}), 1, "--ziel ist 1-mal angegeben, --wert 2-mal"},
        {Mit({"staff", "--ziel", "ASA", "--wert", "20", "--ziel", "Occupancy", "--wert", "5"}), 1,
         "--ziel ist eine der Zielarten"},
        {Mit({"staff", "--ziel", "ASA", "--wert", "20", "--ziel", "Service Level", "--wert", "120"}), 2,
         "Eingabefehler: Der Zielwert \"120\" ist für Service Level nicht zulässig."},
        {Mit({"staff", "--ziel", "ASA", "--wert", "-1", "--ziel", "Service Level", "--wert", "80"}), 2,
         "Eingabefehler: Der Zielwert \"-1\" ist für ASA nicht zulässig."},
        {Mit({"staff", "--ziel", "ASA", "--wert", "x", "--ziel", "Service Level", "--wert", "80"}), 2,
         "Eingabefehler: Der Wert von --wert \"x\" ist keine Zahl."},
        {Mit({"staff", "--ziel", "Max. Auslastung", "--wert", "101"}), 2,
         "Eingabefehler: Der Zielwert \"101\" ist für Max. Auslastung nicht zulässig."},
        {Mit({"staff", "--ziel", "Lost Calls", "--wert", "5", "--ziel", "Lost Calls", "--wert", "3", "--erlang"}), 2,
         "Erlang C kennt keine Lost Calls"},
        {Mit(Und({"plan", "--csv", kBeispiel, "--intervall", "15 Min.", "--ziel", "ASA"}, {"--wert", "5", "--wert", "3"})),
         1, "--ziel ist 1-mal angegeben, --wert 2-mal"},
    };
    for (const Fall& f : faelle) {
        const auto r = Starte(f.args);
        EXPECT_EQ(r.code, f.code) << f.meldung;
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

class MehrereZielePlan : public test::DateiOrdner {};

std::vector<std::string> Plan(const std::vector<std::string>& ziele, std::vector<std::string> weitere = {}) {
    return Mit(Und(Und({"plan", "--csv", kBeispiel, "--intervall", "15 Min."}, ziele), weitere));
}

// Every row equals staff with the same targets for its calls, to the last
// bit; the Erlang C column is that of staff --erlang.
TEST_F(MehrereZielePlan, RowsEqualStaffWithTheSameTargets) {
    for (const auto& ziele : {kDreiZiele, kWiderspruch}) {
        const auto r = Starte(Plan(ziele, {"--json"}));
        const bool widerspruch = ziele == kWiderspruch;
        EXPECT_EQ(r.code, widerspruch ? 3 : 0) << r.err;
        const QJsonObject plan = Json(r.out);
        EXPECT_EQ(plan["ziele"].toArray().size(), static_cast<qsizetype>(ziele.size() / 4));
        const QJsonArray zeilen = plan["rows"].toArray();
        ASSERT_EQ(zeilen.size(), 48);
        int verfehlt = 0;
        for (const auto& v : zeilen) {
            const QJsonObject z = v.toObject();
            SCOPED_TRACE(z["Intervall"].toString().toStdString());
            const auto anzahl = std::to_string(z["Anzahl"].toInteger());
            auto staff = Mit(Und({"--json", "staff", "--intervall", "15 Min."}, ziele), anzahl.c_str());
            const auto einzeln = Json(Starte(staff).out);
            for (const char* k : {"TSR", "Lost", "A", "P0", "SL", "OCC", "TKLD", "ASA", "writeBack", "alle_erfuellt",
                                  "ziele"})
                EXPECT_EQ(z[k], einzeln[k]) << k;
            staff.push_back("--erlang");
            const auto erlang = Json(Starte(staff).out);
            EXPECT_EQ(z["erlang_c_erfuellt"], erlang["alle_erfuellt"]);
            EXPECT_EQ(z["TSRErlangC"], erlang["alle_erfuellt"].toBool() ? erlang["TSR"] : QJsonValue());
            verfehlt += z["alle_erfuellt"].toBool() ? 0 : 1;
        }
        EXPECT_EQ(plan["totals"].toObject()["intervalle_verfehlt"].toInt(), verfehlt);
        EXPECT_EQ(verfehlt > 0, widerspruch);
    }
}

// The CSV names the missed targets in "Erreichter Wert" and leaves the Erlang
// C count empty where no count meets them; the plan is written whole, and the
// exit code and message tell the intervals.
TEST_F(MehrereZielePlan, CsvOfAPlanWithMissedTargets) {
    const std::string aus = Pfad("plan.csv");
    const auto r = Starte(Plan(kWiderspruch, {"--out", aus}));
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err.rfind("plan: In 48 Intervallen erfüllt keine Anzahl TSRs alle Ziele zugleich", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("zuerst Zeile 3 \"Mo 07:00\": Auslastung: 60,2\n"), std::string::npos) << r.err;
    QFile f(QString::fromStdString(aus));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    EXPECT_EQ(zeilen[0], "Intervall;Anzahl;TSR;TSR Erlang C;Service Level;Lost Calls;Auslastung;Trunk Load;ASA;P(0);"
                         "Köpfe;Erreichter Wert\r");
    EXPECT_EQ(zeilen[1], "Mo 07:00;19;6;;87,3%;4,9%;60,2%;3,3;4,5s;19,9%;6;Auslastung: 60,2\r");
    EXPECT_TRUE(zeilen[zeilen.size() - 2].startsWith("Summe;2355;"));

    // Met everywhere: the columns of one target, an empty last column, exit 0.
    const auto m = Starte(Plan(kDreiZiele, {"--shrinkage", "30"}));
    EXPECT_EQ(m.code, 0);
    EXPECT_EQ(m.err, "");
    EXPECT_NE(m.out.find("\r\nMo 07:00;19;6;6;87,3%;4,9%;60,2%;3,3;4,5s;19,9%;9;\r\n"), std::string::npos);
}

}  // namespace
}  // namespace telidor::tool
