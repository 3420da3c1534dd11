// telidor-calc schichten: files in, the plan out as text or JSON; the JSON
// plan read back and handed to the independent checker.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "cli.h"
#include "tests/tool/dateiordner.h"
#include "pruefer.h"

namespace telidor::schichten {
namespace {

struct Lauf {
    int code;
    std::string out, err;
};

Lauf Starte(std::vector<std::string> args) {
    args.insert(args.begin(), {"--locale", "de_DE"});
    std::ostringstream out, err;
    const int code = tool::TelidorCalc(args, out, err, false);
    return {code, out.str(), err.str()};
}

QJsonObject Json(const std::string& text) {
    QJsonParseError fehler;
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << text.substr(0, 300);
    return doc.object();
}

// The plan as the JSON states it, in the terms of the checker: rules found by
// name, times by the requirement's labels.
Plan AusJson(const QJsonObject& o, const Bedarf& b, const std::vector<Regel>& regeln) {
    // Ends may lie one interval past the requirement; label() writes those out.
    const auto stelle = [&](const QString& label) {
        for (int i = 0; i <= b.intervalle(); ++i)
            if (b.label(i) == label.toStdString()) return i;
        ADD_FAILURE() << "kein Intervall " << label.toStdString();
        return -1;
    };
    Plan p;
    p.status = o["status"] == "optimal" ? Status::optimal : Status::zeitlimit;
    p.kosten = o["kosten"].toDouble();
    p.schranke = p.lpSchranke = o["schranke"].toDouble();
    for (const auto& v : o["schichten"].toArray()) {
        const QJsonObject s = v.toObject();
        Schicht x;
        for (std::size_t r = 0; r < regeln.size(); ++r)
            if (regeln[r].name == s["schicht"].toString().toStdString()) x.regel = static_cast<int>(r);
        x.beginn = stelle(s["beginn"].toString());
        x.anzahl = s["anzahl"].toInt();
        const QJsonArray pausen = s["pausen"].toArray();
        if (!pausen.isEmpty()) {
            const int n = b.intervalle();
            x.pause = (stelle(pausen[0]["beginn"].toString()) - x.beginn + n) % n;
            EXPECT_EQ((stelle(pausen[0]["ende"].toString()) - x.beginn + n) % n,
                      x.pause + regeln[static_cast<std::size_t>(x.regel)].pause / b.minuten);
        }
        EXPECT_EQ((stelle(s["ende"].toString()) - x.beginn + b.intervalle()) % b.intervalle(),
                  regeln[static_cast<std::size_t>(x.regel)].dauer / b.minuten % b.intervalle());
        p.schichten.push_back(x);
    }
    for (const auto& v : o["abdeckung"].toArray()) p.geplant.push_back(v.toObject()["geplant"].toInt());
    return p;
}

class SchichtBefehl : public tool::test::DateiOrdner {};

const std::string kRegeln =
    "Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n"
    "Spät;16:00;20:00;08:00;30;03:00;04:00;18,5;nein\n"
    "Früh;00:00;12:00;06:00;30;02:00;03:00;20;ja\n";

// A 24-hour day of half hours wrapping round: the JSON keys, a plan the
// checker accepts, and the text form with the same cost.
TEST_F(SchichtBefehl, JsonPlanBestehtDiePruefung) {
    std::string text = "Intervall;TSR;Köpfe\n";
    for (int t = 0; t < 48; ++t) text += Uhrzeit(t * 30) + ";0;" + std::to_string(2 + (t * 7) % 5) + "\n";
    const auto bedarf = Datei("bedarf.csv", text);
    const auto regeln = Datei("regeln.csv", kRegeln);
    const Lauf r = Starte({"--json", "schichten", "--bedarf", bedarf, "--regeln", regeln, "--umlaufend"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    QStringList schluessel = o.keys();
    schluessel.sort();
    EXPECT_EQ(schluessel.join(','), "abdeckung,bezahlte_stunden,effizienz,kosten,luecke_prozent,schichten,schranke,status");
    EXPECT_EQ(o["status"], "optimal");
    EXPECT_EQ(o["luecke_prozent"].toDouble(), 0.0);
    const Bedarf b = LiesBedarf(test::Datensaetze(text), 0);
    const auto rs = LiesRegeln(test::Datensaetze(kRegeln));
    EXPECT_EQ(test::PruefePlan(b, rs, AusJson(o, b, rs), true, std::nullopt), std::vector<std::string>{});
    EXPECT_GT(o["effizienz"].toDouble(), 0.5);
    EXPECT_LE(o["effizienz"].toDouble(), 1.0);

    const Lauf t = Starte({"schichten", "--bedarf", bedarf, "--regeln", regeln, "--umlaufend", "--out", Pfad("plan.txt")});
    ASSERT_EQ(t.code, 0) << t.err;
    std::ifstream gelesen(Pfad("plan.txt"), std::ios::binary);
    const std::string plan((std::istreambuf_iterator<char>(gelesen)), std::istreambuf_iterator<char>());
    std::ostringstream kosten;
    kosten.precision(2);
    kosten << std::fixed << o["kosten"].toDouble();
    std::string erwartet = "Kosten: " + kosten.str() + "\n";
    erwartet.replace(erwartet.find('.'), 1, ",");
    EXPECT_NE(plan.find("Status: optimal\n" + erwartet), std::string::npos) << plan;
}

// From a forecast: the requirement is the heads column of the day plan for
// the same options, and the plan for it passes the check.
TEST_F(SchichtBefehl, BedarfAusDerPrognose) {
    const std::vector<std::string> basis = {"--intervall", "15 Min.", "--talktime", "150", "--wrapup", "30",
                                            "--slo", "20", "--ata", "60", "--sofortaufleger", "10", "--retry", "30"};
    const std::string prognose = std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv";
    const std::vector<std::string> ziel = {"--csv", prognose, "--ziel", "Service Level", "--wert", "80"};
    auto planArgs = basis;
    planArgs.insert(planArgs.end(), {"--json", "plan"});
    planArgs.insert(planArgs.end(), ziel.begin(), ziel.end());
    const Lauf tagesplan = Starte(planArgs);
    ASSERT_EQ(tagesplan.code, 0) << tagesplan.err;
    std::string bedarfText = "Intervall;Köpfe\n";
    for (const auto& z : Json(tagesplan.out)["rows"].toArray())
        bedarfText += z.toObject()["Intervall"].toString().toStdString() + ";" + std::to_string(z.toObject()["Koepfe"].toInt()) + "\n";

    const std::string regelText = kRegeln + "Kurz;00:00;23:45;03:00;;;;25;\n";
    auto args = basis;
    args.insert(args.end(), {"--json", "schichten", "--regeln", Datei("regeln.csv", regelText)});
    args.insert(args.end(), ziel.begin(), ziel.end());
    const Lauf r = Starte(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    const Bedarf b = LiesBedarf(test::Datensaetze(bedarfText), 15);
    const QJsonArray abdeckung = o["abdeckung"].toArray();
    ASSERT_EQ(abdeckung.size(), b.intervalle());
    for (int t = 0; t < b.intervalle(); ++t) {
        EXPECT_EQ(abdeckung[t]["intervall"].toString().toStdString(), b.labels[static_cast<std::size_t>(t)]);
        EXPECT_EQ(abdeckung[t]["bedarf"].toInt(), b.koepfe[static_cast<std::size_t>(t)]);
    }
    const auto rs = LiesRegeln(test::Datensaetze(regelText));
    EXPECT_EQ(test::PruefePlan(b, rs, AusJson(o, b, rs), false, std::nullopt), std::vector<std::string>{});
}

// Refusals and plans that cannot be made: exit 2, the file, line and column,
// and no output file left behind.
TEST_F(SchichtBefehl, AbgelehntMitDateiUndZeile) {
    const auto bedarf = Datei("bedarf.csv", "Intervall;Köpfe\n06:00;1\n07:00;1\n08:00;2\n");
    struct Fall {
        std::string regeln;
        std::vector<std::string> optionen;
        std::string meldung;
        const char* json;
    };
    const Fall faelle[] = {
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;-3\n", {},
         "regeln.csv: Zeile 2, Spalte Kosten: die Kosten sind negativ\n", nullptr},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;3\n", {"--json"},
         "bedarf.csv: Zeile 4: das Intervall \"08:00\" braucht 2 Köpfe, aber keine Schicht der Regeln deckt es ab\n",
         "unloesbar"},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;3\n",
         {"--umlaufend"}, "umlaufend geht nur über einen ganzen Tag oder eine ganze Woche; der Bedarf umfasst 180 Minuten (auch über zwei bis vier ganze Wochen)\n",
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        std::vector<std::string> args = {"schichten", "--bedarf", bedarf, "--regeln", Datei("regeln.csv", f.regeln),
                                         "--out", Pfad("plan.json")};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const Lauf r = Starte(args);
        EXPECT_EQ(r.code, 2);
        const std::string ende = r.err.substr(r.err.size() - std::min(r.err.size(), f.meldung.size()));
        EXPECT_EQ(ende, f.meldung) << r.err;
        EXPECT_EQ(r.err.rfind("schichten: ", 0), 0u);
        if (f.json) {
            std::ifstream gelesen(Pfad("plan.json"), std::ios::binary);
            const std::string j((std::istreambuf_iterator<char>(gelesen)), std::istreambuf_iterator<char>());
            EXPECT_EQ(Json(j)["status"], f.json);
            QFile::remove(QString::fromStdString(Pfad("plan.json")));
        }
        EXPECT_EQ(Inhalt(), (QStringList{"bedarf.csv", "regeln.csv"}));
    }
    // A folder where the plan should go is told, and nothing is written.
    QDir(ordner.path()).mkdir("ziel");
    const Lauf r = Starte({"schichten", "--bedarf", bedarf, "--regeln", Datei("regeln.csv", "Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;06:00;03:00;3\n"), "--out", Pfad("ziel")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("lässt sich nicht schreiben"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace telidor::schichten
