// telidor-calc dienstplan: files in, the roster out as text, JSON and CSV;
// the JSON roster read back and handed to the independent checker; refusals
// naming file, line and column; Ctrl+C on the running program.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/dienstplan/fall.h"
#include "tests/dienstplan/pruefer.h"
#include "tests/tool/dateiordner.h"
#include "tests/tool/lauf.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::dienstplan::test {
namespace {

using tool::test::Json;
using tool::test::Lauf;

// Reads the whole file in binary, so the comparison of its bytes is exact.
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string kArten = "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\nF;06:00;08:00;;\nS;14:00;08:00;F;\nN;22:00;08:00;F|S;Nacht\n";
// Anna may work no N and has no Nacht skill. Dirk may work at most 3 F.
const std::string kPersonal =
    "Mitarbeiter;Max_Schichten;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden;Faehigkeiten\n"
    "Anna;N=0;16:00;40:00;5;2;2;1;\nBernd;;16:00;40:00;5;2;2;1;Nacht\nClara;;;40:00;5;;2;;Nacht\nDirk;F=3;;32:00;4;;;1;\n";
const std::string kWuensche = "Mitarbeiter;Tag;Schicht;Art;Gewicht\nAnna;2027-01-06;;frei;\nBernd;2027-01-05;F;an;5\n"
                              "Clara;2027-01-09;;aus;10\n";

// One head of each type per day from 2027-01-04, with under-weight 100 and over-weight 1.
std::string Bedarf(int tage) {
    std::string s = "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n";
    for (int d = 0; d < tage; ++d)
        for (const char* a : {"F", "S", "N"}) s += DatumText(*LiesDatum("2027-01-04") + d) + ";" + a + ";1;100;1\n";
    return s;
}

// The roster of the JSON in the checker's terms, with the problem read as the command reads it.
Zuteilung AusJson(const QJsonObject& o, const Problem& p) {
    // Starts from all days off, and each JSON entry sets one cell. An unknown name or shift leaves
    // q or s at -1 and fails the expectation. A day outside the horizon is dropped.
    Zuteilung z(p.personal.size(), std::vector<int>(static_cast<std::size_t>(p.tage), -1));
    for (const auto& v : o["zuteilungen"].toArray()) {
        const QJsonObject x = v.toObject();
        int q = -1, s = -1;
        for (std::size_t i = 0; i < p.personal.size(); ++i)
            if (p.personal[i].name == x["mitarbeiter"].toString().toStdString()) q = static_cast<int>(i);
        for (std::size_t i = 0; i < p.arten.size(); ++i)
            if (p.arten[i].name == x["schicht"].toString().toStdString()) s = static_cast<int>(i);
        const int d = *LiesDatum(x["tag"].toString().toStdString()) - p.beginn;
        EXPECT_TRUE(q >= 0 && s >= 0 && d >= 0 && d < p.tage);
        if (q >= 0 && d >= 0 && d < p.tage) z[static_cast<std::size_t>(q)][static_cast<std::size_t>(d)] = s;
    }
    return z;
}

class DienstplanBefehl : public tool::test::DateiOrdner {
protected:
    // The order matters: index 6 is the personal path, which some tests replace before cutting
    // args at 7.
    std::vector<std::string> Dateien(int tage = 7) {
        return {"dienstplan", "--schichtarten", Datei("arten.csv", kArten), "--bedarf", Datei("bedarf.csv", Bedarf(tage)),
                "--personal", Datei("personal.csv", kPersonal), "--wuensche", Datei("wuensche.csv", kWuensche),
                "--zeitlimit", "20", "--threads", "1"};
    }
    Problem AlsProblem(int tage = 7) {
        Texte t;
        t.arten = kArten;
        t.personal = kPersonal;
        // Texte takes bedarf and wuensche without their header line, so the first line is cut off.
        t.bedarf = Bedarf(tage).substr(Bedarf(tage).find('\n') + 1);
        t.wuensche = kWuensche.substr(kWuensche.find('\n') + 1);
        return Baue(t);
    }
};

TEST_F(DienstplanBefehl, JsonHaeltDieRegelnUndNenntDieKosten) {
    auto args = Dateien();
    args.insert(args.begin(), "--json");
    const Lauf l = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(l.code, 0) << l.err;
    const QJsonObject o = Json(l.out);
    // QJsonObject returns its keys sorted, so they are compared as a sorted list.
    EXPECT_EQ(o.keys(), (QStringList{"abdeckung", "luecke_prozent", "schranke", "status", "verletzungen", "zielwert",
                                     "zuteilungen"}));
    EXPECT_EQ(o["status"].toString(), "optimal");
    const Problem p = AlsProblem();
    const Befund b = Pruefe(p, AusJson(o, p));
    EXPECT_TRUE(b.fehler.empty()) << b.fehler.front();
    EXPECT_EQ(o["zielwert"].toInteger(), b.zielwert);
    long long summe = 0;
    for (const auto& v : o["verletzungen"].toArray()) {
        const QJsonObject x = v.toObject();
        EXPECT_EQ(x.keys(), (QStringList{"art", "kosten", "menge", "mitarbeiter", "schicht", "tag"}));
        summe += x["kosten"].toInteger();
    }
    // The per-violation costs must add up to the objective.
    EXPECT_EQ(summe, b.zielwert);
    // 7 days × 3 types = 21 cover rows.
    EXPECT_EQ(o["abdeckung"].toArray().size(), 21);
    EXPECT_EQ(o["abdeckung"].toArray()[0].toObject().keys(), (QStringList{"bedarf", "geplant", "schicht", "tag"}));
}

TEST_F(DienstplanBefehl, TextRasterUndCsvFuerDieNaechsteWoche) {
    auto args = Dateien();
    const std::string csv = Pfad("plan.csv");
    args.insert(args.end(), {"--out", csv});
    const Lauf l = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(l.code, 0) << l.err;
    // rfind(…, 0) == 0 tests for a prefix.
    EXPECT_EQ(l.out.rfind("Mitarbeiter  Mo 04.01.  Di 05.01.", 0), 0u) << l.out;
    for (const char* teil : {"\nTag;Schicht;Bedarf;Geplant\n2027-01-04;F;1;", "\nNicht erfüllte Wünsche:\n", "\nStatus: optimal\n",
                             "\nZielwert: ", "\nSchranke: ", "\nLücke: 0,00 %\n"})
        EXPECT_NE(l.out.find(teil), std::string::npos) << teil << "\n" << l.out;
    const std::string geschrieben = Lies(csv);
    EXPECT_EQ(geschrieben.rfind("Mitarbeiter;2027-01-04;2027-01-05;", 0), 0u) << geschrieben;

    // The next week starts from this one: its runs, rest and weekend carry over.
    std::string naechste = "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n";
    // Days 7 to 13 are 2027-01-11 to 2027-01-17, the week after.
    for (int d = 7; d < 14; ++d)
        for (const char* a : {"F", "S", "N"}) naechste += DatumText(*LiesDatum("2027-01-04") + d) + ";" + a + ";1;100;1\n";
    const Lauf weiter = tool::test::StarteAufDeutsch({"--json", "dienstplan", "--schichtarten", Pfad("arten.csv"), "--bedarf",
                                Datei("naechste.csv", naechste), "--personal", Pfad("personal.csv"), "--vorher", csv,
                                "--zeitlimit", "20", "--threads", "1"});
    ASSERT_EQ(weiter.code, 0) << weiter.err;
    Texte t;
    t.arten = kArten;
    t.personal = kPersonal;
    t.bedarf = naechste.substr(naechste.find('\n') + 1);
    t.beginn = "2027-01-11";
    // The CSV just written becomes the vorher table, as the command received it.
    t.vorher = geschrieben;
    const Problem p = Baue(t);
    const Befund b = Pruefe(p, AusJson(Json(weiter.out), p));
    EXPECT_TRUE(b.fehler.empty()) << b.fehler.front();
    EXPECT_EQ(Json(weiter.out)["zielwert"].toInteger(), b.zielwert);
}

TEST_F(DienstplanBefehl, SchlechteDateienMitDateiZeileUndSpalte) {
    struct Fall {
        const char* option;
        std::string inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"--schichtarten", "Schicht;Beginn;Dauer\r\nF;06:00;08:00\r\nS;14:00;8\r\n", "arten.csv: Zeile 3, Spalte Dauer: \"8\""},
        {"--personal", "\xEF\xBB\xBFMitarbeiter;Min_Zeit\nAnna;viel\n", "personal.csv: Zeile 2, Spalte Min_Zeit: \"viel\""},
        {"--wuensche", "sep=;\nMitarbeiter;Tag;Schicht;Art;Gewicht\nAnna;2027-01-04;F;an;1,5\n",
         "wuensche.csv: Zeile 3, Spalte Gewicht: \"1,5\""},
        {"--bedarf", "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n2027-01-04;X;1;1;1\n", "bedarf.csv: Zeile 2, Spalte Schicht: \"X\""},
        {"--vorher", "Mitarbeiter;2027-01-03\nAnna;\"F\n", "vorher.csv: Zeile 2:"},
        {"--fest", "Mitarbeiter;Tag;Schicht\nNiemand;2027-01-04;F\n", "fest.csv: Zeile 2, Spalte Mitarbeiter: \"Niemand\""},
        {"--vorlage", "Mitarbeiter;2027-01-04\nAnna;Q\n", "vorlage.csv: Zeile 2, Spalte 2027-01-04: \"Q\""},
    };
    for (const Fall& f : faelle) {
        auto args = Dateien();
        // The --schichtarten file is written as arten.csv, as in Dateien; the others are named
        // after their option.
        const std::string name = std::string(f.option).substr(2) == "schichtarten" ? "arten.csv" : std::string(f.option).substr(2) + ".csv";
        const auto stelle = std::find(args.begin(), args.end(), f.option);
        // The path replaces the one already given for the option, or the option is appended.
        if (stelle == args.end())
            args.insert(args.end(), {f.option, Datei(name, f.inhalt)});
        else
            *(stelle + 1) = Datei(name, f.inhalt);
        args.insert(args.end(), {"--out", Pfad("plan.csv")});
        const Lauf l = tool::test::StarteAufDeutsch(args);
        EXPECT_EQ(l.code, 2) << f.option;
        // The error starts with "dienstplan: " followed by the folder part of the file's path.
        EXPECT_NE(l.err.find(std::string("dienstplan: ") + Pfad(name).substr(0, Pfad(name).size() - name.size())), std::string::npos) << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        // A refused input must leave no plan.csv behind.
        EXPECT_FALSE(Inhalt().contains("plan.csv"));
    }
}

// Planned again from its own CSV with a pin: the pin holds, the rest stays
// as close as the cover lets it; a pin the rules forbid is refused with its
// line before searching.
TEST_F(DienstplanBefehl, FestUndVorlage) {
    auto args = Dateien();
    const std::string csv = Pfad("plan.csv");
    args.insert(args.end(), {"--out", csv});
    // This first run writes the CSV that serves as the vorlage.
    ASSERT_EQ(tool::test::StarteAufDeutsch(args).code, 0);
    const Problem p = AlsProblem();
    args = Dateien();
    args.insert(args.begin(), "--json");
    args.insert(args.end(), {"--vorlage", csv, "--aenderungsgewicht", "2", "--fest",
                             Datei("fest.csv", "Mitarbeiter;Tag;Schicht\nDirk;2027-01-07;\nClara;2027-01-08;N\n")});
    const Lauf l = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(l.code, 0) << l.err;
    const Zuteilung z = AusJson(Json(l.out), p);
    // Dirk is index 3 and 2027-01-07 is day 3. Clara is index 2, and on day 4 she has N, which is
    // index 2.
    EXPECT_EQ(z[3][3], -1);
    EXPECT_EQ(z[2][4], 2);
    long long aenderungen = 0;
    for (const auto& v : Json(l.out)["verletzungen"].toArray())
        if (v.toObject()["art"] == "aenderung") aenderungen += v.toObject()["kosten"].toInteger();
    args.erase(args.begin());
    const Lauf text = tool::test::StarteAufDeutsch(args);
    // Each change costs the weight 2, so the text's count equals the summed change costs divided
    // by 2.
    EXPECT_NE(text.out.find("\nÄnderungen zur Vorlage: " + std::to_string(aenderungen / 2) + "\n"), std::string::npos) << text.out;

    args = Dateien();
    // Anna is pinned to S and then N. The N row forbids following S, and Anna has N=0 and no Nacht
    // skill; the second pin line is named.
    args.insert(args.end(), {"--fest", Datei("fest.csv", "Mitarbeiter;Tag;Schicht\nAnna;2027-01-05;S\nAnna;2027-01-06;N\n")});
    const Lauf nein = tool::test::StarteAufDeutsch(args);
    EXPECT_EQ(nein.code, 2);
    EXPECT_NE(nein.err.find("Festlegung in Zeile 3: \"Anna\" darf am 2027-01-06 keine Schicht N arbeiten"), std::string::npos)
        << nein.err;
    args = Dateien();
    args.insert(args.end(), {"--aenderungsgewicht", "2"});
    // --aenderungsgewicht without --vorlage ends with exit code 1.
    EXPECT_EQ(tool::test::StarteAufDeutsch(args).code, 1);
}

TEST_F(DienstplanBefehl, Windows1252UndUmlauteImNamen) {
    auto args = Dateien();
    // \xFC is ü in Windows-1252, and the output must show it as UTF-8.
    args[6] = Datei("personal.csv", "Mitarbeiter;Faehigkeiten\nJ\xFCrgen;Nacht\n");
    // Cuts off the wishes, which name people not in this file, along with zeitlimit and threads.
    args.resize(7);
    args.insert(args.end(), {"--zeitlimit", "20"});
    const Lauf l = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(l.code, 0) << l.err;
    EXPECT_NE(l.out.find("\nJürgen "), std::string::npos) << l.out;
}

TEST_F(DienstplanBefehl, AusgabeNieUeberEineEingabe) {
    auto args = Dateien();
    args.insert(args.end(), {"--out", Pfad("personal.csv")});
    const Lauf l = tool::test::StarteAufDeutsch(args);
    EXPECT_EQ(l.code, 2);
    EXPECT_NE(l.err.find("wird nicht überschrieben"), std::string::npos) << l.err;
    // The input is byte for byte unchanged.
    EXPECT_EQ(Lies(Pfad("personal.csv")), kPersonal);
}

TEST_F(DienstplanBefehl, UnloesbarMitGrundUndExit2) {
    // Over 2 days, one shift per day gives at most 2 × 8 = 16 hours, below the 40 required.
    auto args = Dateien(2);
    args[6] = Datei("personal.csv", "Mitarbeiter;Min_Zeit\nAnna;40:00\n");
    args.resize(7);
    args.insert(args.begin(), "--json");
    const Lauf l = tool::test::StarteAufDeutsch(args);
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(Json(l.out)["status"].toString(), "unloesbar");
    EXPECT_TRUE(Json(l.out)["zielwert"].isNull());
    EXPECT_NE(l.err.find("Mitarbeiter \"Anna\" (Zeile 2): Min_Zeit 40:00 ist nicht erreichbar"), std::string::npos) << l.err;
}

TEST_F(DienstplanBefehl, AusEinemSchichtplan) {
    // The shifts of a week as `schichten --json` writes them: Monday's early
    // shift twice, Sunday's night running into Monday.
    const std::string plan =
        R"({"status":"optimal","schichten":[{"schicht":"Lang","beginn":"Mo 06:00","ende":"Mo 14:00","pausen":[],"anzahl":2},)"
        R"({"schicht":"Lang","beginn":"So 22:00","ende":"Mo 06:00","pausen":[],"anzahl":1}]})";
    const Lauf l = tool::test::StarteAufDeutsch({"--json", "dienstplan", "--schichtplan", Datei("plan.json", plan), "--personal",
                           Datei("personal.csv", "Mitarbeiter\nA\nB\nC\n"), "--beginn", "04.01.2027", "--zeitlimit", "20"});
    ASSERT_EQ(l.code, 0) << l.err;
    const QJsonObject o = Json(l.out);
    EXPECT_EQ(o["status"].toString(), "optimal");
    EXPECT_EQ(o["zielwert"].toInteger(), 0);
    QStringList zellen;
    for (const auto& v : o["abdeckung"].toArray())
        if (const QJsonObject x = v.toObject(); x["bedarf"].toInt() > 0)
            zellen << x["tag"].toString() + " " + x["schicht"].toString() + " " + QString::number(x["bedarf"].toInt());
    // The night from Sunday into Monday lands on Sunday 2027-01-10, the last day of that week.
    EXPECT_EQ(zellen, (QStringList{"2027-01-04 06:00-14:00 2", "2027-01-10 22:00-06:00 1"}));
    // The same two files without --beginn, --json and --zeitlimit end with exit code 1.
    EXPECT_EQ(tool::test::StarteAufDeutsch({"dienstplan", "--schichtplan", Pfad("plan.json"), "--personal", Pfad("personal.csv")}).code, 1);
}

// Ctrl+C on the running calculator: it ends soon with the best roster found.
TEST_F(DienstplanBefehl, StrgCGibtDenBestenPlan) {
    std::string personal = "Mitarbeiter;Min_Zeit;Max_Zeit;Max_Folgetage;Min_Folgetage;Min_Folgefrei;Max_Wochenenden\n";
    for (int i = 0; i < 24; ++i) personal += "P" + std::to_string(i) + ";120:00;180:00;5;2;2;2\n";
    std::string bedarf = "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n";
    for (int d = 0; d < 28; ++d)
        for (const char* a : {"F", "S", "N"})
            bedarf += DatumText(*LiesDatum("2027-01-04") + d) + ";" + a + ";" + std::to_string(2 + (d * 7 + a[0]) % 4) + ";100;3\n";
    QProcess p;
    p.start(QStringLiteral(TELIDOR_CALC_PROGRAMM),
            {"--json", "dienstplan", "--schichtarten", QString::fromStdString(Datei("arten.csv", kArten)), "--bedarf",
             QString::fromStdString(Datei("bedarf.csv", bedarf)), "--personal",
             QString::fromStdString(Datei("personal.csv", personal)), "--zeitlimit", "600"});
    ASSERT_TRUE(p.waitForStarted());
    // Wait up to 4 seconds, then send SIGINT only if the process is still running.
    p.waitForFinished(4000);
    if (p.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    // A roster found optimal within the first seconds has ended already: then
    // there is nothing to wait for (waiting on an ended process fails).
    ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(120000)) << "läuft nach Strg+C weiter";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // After Ctrl+C the program must still exit normally with code 0 and print its best roster.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = Json(p.readAllStandardOutput().toStdString());
    EXPECT_FALSE(o["zuteilungen"].toArray().isEmpty());
    EXPECT_TRUE(o["status"] == "zeitlimit" || o["status"] == "optimal");
}

}  // namespace
}  // namespace telidor::dienstplan::test
