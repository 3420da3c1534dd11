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

#include "tests/schichten/pruefer.h"
#include "tests/tool/dateiordner.h"
#include "tests/tool/lauf.h"
#include "tests/wochenprognose.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::schichten {
namespace {

using tool::test::Json;
using tool::test::Lauf;

// The plan as the JSON states it, in the terms of the checker: rules found by
// name, times by the requirement's labels.
Plan AusJson(const QJsonObject& o, const Bedarf& b, const std::vector<Regel>& regeln) {
    // Ends may lie one interval past the requirement; label() writes those out.
    const auto stelle = [&](const QString& label) {
        for (int i = 0; i <= b.Intervalle(); ++i)
            if (b.Label(i) == label.toStdString()) return i;
        // On no match the failure is recorded and −1 returned, so the test goes on and the checker
        // then reports the start as outside the requirement.
        ADD_FAILURE() << "kein Intervall " << label.toStdString();
        return -1;
    };
    Plan p;
    // Any status other than "optimal", "kein_startplan" included, is read as zeitlimit.
    p.status = o["status"] == "optimal" ? Status::optimal : Status::zeitlimit;
    p.kosten = o["kosten"].toDouble();
    // The JSON holds one bound, so it serves as both; the checker's order test then reduces to
    // schranke ≤ kosten.
    p.schranke = p.lpSchranke = o["schranke"].toDouble();
    for (const auto& v : o["schichten"].toArray()) {
        const QJsonObject s = v.toObject();
        Schicht x;
        // If names repeat, the last rule with the name wins.
        for (std::size_t r = 0; r < regeln.size(); ++r)
            if (regeln[r].name == s["schicht"].toString().toStdString()) x.regel = static_cast<int>(r);
        x.beginn = stelle(s["beginn"].toString());
        x.anzahl = s["anzahl"].toInt();
        const QJsonArray pausen = s["pausen"].toArray();
        if (!pausen.isEmpty()) {
            const int n = b.Intervalle();
            // Offset in intervals from the shift start, taken modulo n so a break past midnight
            // stays positive: n = 48, start 46, break at 1 → (1 − 46 + 48) % 48 = 3.
            x.pause = (stelle(pausen[0]["beginn"].toString()) - x.beginn + n) % n;
            // The break must end its rule's length later in intervals, e.g. 30 minutes on half
            // hours is one interval.
            EXPECT_EQ((stelle(pausen[0]["ende"].toString()) - x.beginn + n) % n,
                      x.pause + regeln[static_cast<std::size_t>(x.regel)].pause / b.minuten);
        }
        // The end lies the rule's duration after the start, both modulo n: 8 hours on half hours
        // is 16 intervals, and a shift ending past midnight still matches.
        EXPECT_EQ((stelle(s["ende"].toString()) - x.beginn + b.Intervalle()) % b.Intervalle(),
                  regeln[static_cast<std::size_t>(x.regel)].dauer / b.minuten % b.Intervalle());
        p.schichten.push_back(x);
    }
    for (const auto& v : o["abdeckung"].toArray()) p.geplant.push_back(v.toObject()["geplant"].toInt());
    return p;
}

class SchichtBefehl : public tool::test::DateiOrdner {};

// Spät starts 16:00–20:00 and runs 8 hours, so it ends after midnight; the cost 18,5 uses the
// decimal comma, and Früh's break is paid.
const std::string kRegeln =
    "Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n"
    "Spät;16:00;20:00;08:00;30;03:00;04:00;18,5;nein\n"
    "Früh;00:00;12:00;06:00;30;02:00;03:00;20;ja\n";

// A 24-hour day of half hours wrapping round: the JSON keys, a plan the
// checker accepts, and the text form with the same cost.
TEST_F(SchichtBefehl, JsonPlanBestehtDiePruefung) {
    std::string text = "Intervall;TSR;Köpfe\n";
    // Heads run 2 to 6 in a cycle, e.g. t = 1 → 2 + 7 % 5 = 4; the TSR column of zeros stands
    // beside them.
    for (int t = 0; t < 48; ++t) text += Uhrzeit(t * 30) + ";0;" + std::to_string(2 + (t * 7) % 5) + "\n";
    const auto bedarf = Datei("bedarf.csv", text);
    const auto regeln = Datei("regeln.csv", kRegeln);
    const Lauf r = tool::test::StarteAufDeutsch({"--json", "schichten", "--bedarf", bedarf, "--regeln", regeln, "--umlaufend"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    QStringList schluessel = o.keys();
    schluessel.sort();
    // The keys are sorted so the JSON's order does not matter; without --unterdeckung none of the
    // under-cover keys may appear.
    EXPECT_EQ(schluessel.join(','), "abdeckung,bezahlte_stunden,effizienz,kosten,luecke_prozent,schichten,schranke,status");
    EXPECT_EQ(o["status"], "optimal");
    EXPECT_EQ(o["luecke_prozent"].toDouble(), 0.0);
    const Bedarf b = LiesBedarf(test::Datensaetze(text), 0);
    const auto rs = LiesRegeln(test::Datensaetze(kRegeln));
    // Wrapping and no under-cover price, so any interval short of its heads is a fault.
    EXPECT_EQ(test::PruefePlan(b, rs, AusJson(o, b, rs), true, std::nullopt), std::vector<std::string>{});
    EXPECT_GT(o["effizienz"].toDouble(), 0.5);
    EXPECT_LE(o["effizienz"].toDouble(), 1.0);

    const Lauf t = tool::test::StarteAufDeutsch({"schichten", "--bedarf", bedarf, "--regeln", regeln, "--umlaufend", "--out", Pfad("plan.txt")});
    ASSERT_EQ(t.code, 0) << t.err;
    std::ifstream gelesen(Pfad("plan.txt"), std::ios::binary);
    const std::string plan((std::istreambuf_iterator<char>(gelesen)), std::istreambuf_iterator<char>());
    // Two places with the comma as decimal sign: 123.45 becomes "Kosten: 123,45".
    std::ostringstream kosten;
    kosten.precision(2);
    kosten << std::fixed << o["kosten"].toDouble();
    std::string erwartet = "Kosten: " + kosten.str() + "\n";
    erwartet.replace(erwartet.find('.'), 1, ",");
    // The cost line must follow the status line directly.
    EXPECT_NE(plan.find("Status: optimal\n" + erwartet), std::string::npos) << plan;
}

// From a forecast: the requirement is the heads column of the day plan for
// the same options, and the plan for it passes the check.
TEST_F(SchichtBefehl, BedarfAusDerPrognose) {
    // The same options go to plan and to schichten, so both derive the same requirement from the
    // forecast.
    const std::vector<std::string> basis = {"--intervall", "15 Min.", "--talktime", "150", "--wrapup", "30",
                                            "--slo", "20", "--ata", "60", "--sofortaufleger", "10", "--retry", "30"};
    const std::string prognose = std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv";
    const std::vector<std::string> ziel = {"--csv", prognose, "--ziel", "Service Level", "--wert", "80"};
    auto planArgs = basis;
    planArgs.insert(planArgs.end(), {"--json", "plan"});
    planArgs.insert(planArgs.end(), ziel.begin(), ziel.end());
    const Lauf tagesplan = tool::test::StarteAufDeutsch(planArgs);
    ASSERT_EQ(tagesplan.code, 0) << tagesplan.err;
    std::string bedarfText = "Intervall;Köpfe\n";
    // The day plan's rows become a requirement of interval label and heads.
    for (const auto& z : Json(tagesplan.out)["rows"].toArray())
        bedarfText += z.toObject()["Intervall"].toString().toStdString() + ";" + std::to_string(z.toObject()["Koepfe"].toInt()) + "\n";

    // A rule that may start at any quarter hour, 3 hours, no break, with an empty last field.
    const std::string regelText = kRegeln + "Kurz;00:00;23:45;03:00;;;;25;\n";
    auto args = basis;
    args.insert(args.end(), {"--json", "schichten", "--regeln", Datei("regeln.csv", regelText)});
    args.insert(args.end(), ziel.begin(), ziel.end());
    // Here schichten reads the forecast itself with --csv; its coverage must list the day plan's
    // intervals and heads.
    const Lauf r = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    const Bedarf b = LiesBedarf(test::Datensaetze(bedarfText), 15);
    const QJsonArray abdeckung = o["abdeckung"].toArray();
    ASSERT_EQ(abdeckung.size(), b.Intervalle());
    for (int t = 0; t < b.Intervalle(); ++t) {
        EXPECT_EQ(abdeckung[t]["intervall"].toString().toStdString(), b.labels[static_cast<std::size_t>(t)]);
        EXPECT_EQ(abdeckung[t]["bedarf"].toInt(), b.koepfe[static_cast<std::size_t>(t)]);
    }
    const auto rs = LiesRegeln(test::Datensaetze(regelText));
    // Not wrapping: the checker also reports any shift that ends after the requirement.
    EXPECT_EQ(test::PruefePlan(b, rs, AusJson(o, b, rs), false, std::nullopt), std::vector<std::string>{});
}

// Refusals and plans that cannot be made: exit 2, the file, line and column,
// and no output left behind, with --json too.
TEST_F(SchichtBefehl, AbgelehntMitDateiUndZeile) {
    // Three hourly intervals, 06:00 to 08:00, needing 1, 1 and 2 heads.
    const auto bedarf = Datei("bedarf.csv", "Intervall;Köpfe\n06:00;1\n07:00;1\n08:00;2\n");
    struct Fall {
        std::string regeln;
        std::vector<std::string> optionen;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;-3\n", {},
         "regeln.csv: Zeile 2, Spalte Kosten: die Kosten sind negativ\n"},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;3\n", {"--json"},
         "bedarf.csv: Zeile 4: das Intervall \"08:00\" braucht 2 Köpfe, aber keine Schicht der Regeln deckt es ab\n"},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;06:00;02:00;3\n", {"--unterdeckung", "1e25"},
         "--unterdeckung 1e25: die Kosten sind höher als 10^15, die höchsten Kosten, mit denen die Planung rechnet\n"},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\nA;06:00;06:00;02:00;;;;3\n",
         {"--umlaufend"}, "umlaufend geht nur über einen ganzen Tag oder eine ganze Woche; der Bedarf umfasst 180 Minuten (auch über zwei bis vier ganze Wochen)\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        std::vector<std::string> args = {"schichten", "--bedarf", bedarf, "--regeln", Datei("regeln.csv", f.regeln),
                                         "--out", Pfad("plan.json")};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const Lauf r = tool::test::StarteAufDeutsch(args);
        EXPECT_EQ(r.code, 2);
        // Only the tail is compared, since the message may follow the file's path; the min keeps
        // the offset valid when err is shorter.
        const std::string ende = r.err.substr(r.err.size() - std::min(r.err.size(), f.meldung.size()));
        EXPECT_EQ(ende, f.meldung) << r.err;
        // rfind at position 0 tests that err starts with the prefix.
        EXPECT_EQ(r.err.rfind("schichten: ", 0), 0u);
        EXPECT_EQ(r.out, "");
        // Only the two inputs remain, so plan.json was never created.
        EXPECT_EQ(Inhalt(), (QStringList{"bedarf.csv", "regeln.csv"}));
    }
    // Without --out, standard output stays empty too.
    const Lauf ohneOut = tool::test::StarteAufDeutsch({"--json", "schichten", "--bedarf", bedarf, "--regeln", Pfad("regeln.csv")});
    EXPECT_EQ(ohneOut.code, 2);
    EXPECT_EQ(ohneOut.out, "");
    // A folder where the plan should go is told, and nothing is written.
    QDir(QtPfad()).mkdir("ziel");
    const Lauf r = tool::test::StarteAufDeutsch({"schichten", "--bedarf", bedarf, "--regeln", Datei("regeln.csv", "Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;06:00;03:00;3\n"), "--out", Pfad("ziel")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("lässt sich nicht schreiben"), std::string::npos) << r.err;
}

// The file plan --out writes is a requirement as it stands: its blank line
// and totals end the rows. A day and a week of quarter hours, each planned
// for exactly the heads of the day plan's rows.
TEST_F(SchichtBefehl, BedarfAusDemTagesplan) {
    const std::vector<std::string> basis = {"--intervall", "15 Min.", "--talktime", "150", "--wrapup", "30",
                                            "--slo", "20", "--ata", "60", "--sofortaufleger", "10", "--retry", "30"};
    const std::string regeln = std::string(TELIDOR_QUELLEN) + "/examples/schichtregeln.csv";
    const struct {
        std::string prognose;
        std::vector<std::string> optionen;
    } faelle[] = {
        {std::string(TELIDOR_QUELLEN) + "/examples/prognose_montag.csv", {}},
        {Datei("woche.csv", testdaten::Wochenprognose()), {"--umlaufend", "--zeitlimit", "3"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.prognose);
        auto planArgs = basis;
        planArgs.insert(planArgs.end(), {"plan", "--csv", f.prognose, "--ziel", "Service Level", "--wert", "80",
                                         "--shrinkage", "30", "--out", Pfad("tagesplan.csv")});
        ASSERT_EQ(tool::test::StarteAufDeutsch(planArgs).code, 0);
        std::ifstream gelesen(Pfad("tagesplan.csv"), std::ios::binary);
        const std::string tagesplan((std::istreambuf_iterator<char>(gelesen)), std::istreambuf_iterator<char>());
        // The day plan's lines end in CRLF, and a blank line comes before the totals row.
        ASSERT_NE(tagesplan.find("\r\n\r\n;Anrufe;"), std::string::npos);

        std::vector<std::string> args = {"--json", "schichten", "--bedarf", Pfad("tagesplan.csv"), "--regeln", regeln};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const Lauf r = tool::test::StarteAufDeutsch(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const QJsonObject o = Json(r.out);
        // The heads column of the plan, row by row up to the blank line.
        std::vector<int> koepfe;
        std::istringstream zeilen(tagesplan);
        std::string zeile;
        // Skips the header line.
        std::getline(zeilen, zeile);
        // getline leaves the "\r" of the CRLF, so the blank line reads as "\r".
        while (std::getline(zeilen, zeile) && zeile != "\r") {
            std::vector<std::string> felder;
            std::istringstream z(zeile);
            for (std::string feld; std::getline(z, feld, ';');) felder.push_back(feld);
            // at() throws on a short row; stoi reads the leading digits, so a trailing "\r" would
            // not matter.
            koepfe.push_back(std::stoi(felder.at(10)));
        }
        const QJsonArray abdeckung = o["abdeckung"].toArray();
        ASSERT_EQ(abdeckung.size(), static_cast<qsizetype>(koepfe.size()));
        for (std::size_t t = 0; t < koepfe.size(); ++t) {
            EXPECT_EQ(abdeckung[static_cast<qsizetype>(t)]["bedarf"].toInt(), koepfe[t]) << t;
            // With no under-cover price each interval must be fully covered.
            EXPECT_GE(abdeckung[static_cast<qsizetype>(t)]["geplant"].toInt(), koepfe[t]) << t;
        }
    }
}

// With missing heads allowed, heads short and their cost are reported apart
// from the shifts' cost, and the efficiency counts only the heads covered.
TEST_F(SchichtBefehl, FehlendeKoepfeGetrennt) {
    const auto bedarf = Datei("bedarf.csv", "Intervall;Köpfe\n06:00;1\n07:00;1\n08:00;2\n");
    const auto regeln = Datei("regeln.csv", "Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;06:00;02:00;3\n");
    const Lauf r = tool::test::StarteAufDeutsch({"--json", "schichten", "--bedarf", bedarf, "--regeln", regeln, "--unterdeckung", "100"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    // Only A at 06:00 exists, 2 hours at 3: cost 6. It covers 06:00 and 07:00; 08:00 lacks 2 heads
    // × 100 = 200, 206 in all.
    EXPECT_EQ(o["kosten"].toDouble(), 206.0);
    EXPECT_EQ(o["kosten_schichten"].toDouble(), 6.0);
    EXPECT_EQ(o["kosten_unterdeckung"].toDouble(), 200.0);
    EXPECT_EQ(o["fehlende_koepfe"].toInt(), 2);
    // Two heads short for one hourly interval: 2 × 60 minutes = 2.00 head-hours.
    EXPECT_EQ(o["fehlende_kopfstunden"].toDouble(), 2.0);
    // Efficiency counts only covered heads, so the shortfall does not lower it.
    EXPECT_EQ(o["effizienz"].toDouble(), 1.0);
    const Lauf t = tool::test::StarteAufDeutsch({"schichten", "--bedarf", bedarf, "--regeln", regeln, "--unterdeckung", "100"});
    ASSERT_EQ(t.code, 0) << t.err;
    // The text form uses the decimal comma.
    EXPECT_NE(t.out.find("Effizienz: 100,0 %\n"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("Kosten: 206,00\n"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("\nFehlende Köpfe: 2 (2,00 Kopf-Stunden)\nKosten der Schichten: 6,00\n"
                         "Kosten der Unterdeckung: 200,00\n"),
              std::string::npos)
        << t.out;
}

// A program too large to list, given no time: the status kein_startplan
// and the note, in the JSON and the text, no figures of a plan.
TEST_F(SchichtBefehl, KeinStartplanWirdGesagt) {
    std::string text = "Intervall;Köpfe\n";
    // 1440 one-minute intervals of 30 heads, with one rule starting at any minute: the large
    // program, given a limit of 0.
    for (int m = 0; m < 1440; ++m) text += Uhrzeit(m) + ";30\n";
    const auto bedarf = Datei("bedarf.csv", text);
    const auto regeln = Datei("regeln.csv", "Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten\n"
                                            "A;00:00;23:59;08:00;30;03:00;05:00;10\n");
    const std::vector<std::string> args{"schichten", "--umlaufend", "--zeitlimit", "0", "--bedarf", bedarf, "--regeln", regeln};
    std::vector<std::string> json = args;
    json.insert(json.begin(), "--json");
    const Lauf r = tool::test::StarteAufDeutsch(json);
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject o = Json(r.out);
    EXPECT_EQ(o["status"].toString(), "kein_startplan");
    // The cost is null, not 0, when there is no plan.
    EXPECT_TRUE(o["kosten"].isNull());
    EXPECT_TRUE(o["schichten"].toArray().isEmpty());
    EXPECT_TRUE(o["hinweis"].toString().contains("kein Startplan")) << r.out;
    const Lauf t = tool::test::StarteAufDeutsch(args);
    ASSERT_EQ(t.code, 0) << t.err;
    EXPECT_NE(t.out.find("\nStatus: kein_startplan\nHinweis: im Zeitlimit wurde kein Startplan gefunden"), std::string::npos)
        << t.out;
    // The text form has no cost line at all.
    EXPECT_EQ(t.out.find("Kosten:"), std::string::npos) << t.out;
}

// A start or break window between interval boundaries is met by the
// boundaries within it, and each bound moved is told on standard error.
TEST_F(SchichtBefehl, FensterAusserhalbDesRastersWerdenGenannt) {
    const auto bedarf = Datei("bedarf.csv", "Intervall;Köpfe\n06:00;1\n07:00;1\n08:00;1\n09:00;1\n");
    // The window 05:30–06:10 lies between hourly boundaries; both bounds move to 06:00, and
    // --unterdeckung lets 08:00 and 09:00 stay uncovered.
    const auto regeln = Datei("regeln.csv", "Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;05:30;06:10;02:00;3\n");
    const Lauf r = tool::test::StarteAufDeutsch({"schichten", "--bedarf", bedarf, "--regeln", regeln, "--unterdeckung", "10"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "schichten: Hinweis: " + regeln +
                         ": Zeile 2, Spalte Beginn_ab: 05:30 ist keine Intervallgrenze von 60 Minuten; die Schichten "
                         "beginnen ab 06:00\nschichten: Hinweis: " +
                         regeln +
                         ": Zeile 2, Spalte Beginn_bis: 06:10 ist keine Intervallgrenze von 60 Minuten; die Schichten "
                         "beginnen bis 06:00\n");
    // The plan lists one shift A at the moved start 06:00, ending 08:00.
    EXPECT_NE(r.out.find("A;06:00;08:00;;1\n"), std::string::npos) << r.out;
}

// Usage errors name what is wrong.
TEST_F(SchichtBefehl, Nutzungsfehler) {
    const auto bedarf = Datei("bedarf.csv", "Intervall;Köpfe\n06:00;1\n");
    const struct {
        std::vector<std::string> args;
        const char* meldung;
    } faelle[] = {
        {{"schichten", "--bedarf", bedarf, "--csv", bedarf, "--regeln", bedarf},
         "schichten nimmt --bedarf DATEI oder --csv PROGNOSE, nicht beides"},
        {{"schichten", "--regeln", bedarf}, "schichten braucht --bedarf DATEI oder --csv PROGNOSE"},
        {{"schichten", "--bedarf", "-", "--regeln", "-"},
         "nur eine der Eingaben --bedarf, --csv und --regeln kann \"-\" (die Standardeingabe) sein"},
        {{"schichten", "--bedarf", "-", "--bedarf", bedarf, "--bedarf", "-", "--regeln", bedarf},
         "nur eine der Eingaben --bedarf, --csv und --regeln kann \"-\" (die Standardeingabe) sein"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const Lauf r = tool::test::StarteAufDeutsch(f.args);
        // Usage errors exit 1, unlike the refusals of the inputs above, which exit 2.
        EXPECT_EQ(r.code, 1);
        // These messages start with "telidor-calc: ", not with "schichten: ".
        EXPECT_EQ(r.err.rfind(std::string("telidor-calc: ") + f.meldung + "\n", 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace telidor::schichten
