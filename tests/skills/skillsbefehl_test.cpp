// telidor-calc skills: files in, the staffing out as JSON, text or CSV. The
// JSON is checked against the requirement read here on its own: every queue
// gets its TSRs from the division reported, no agent works more than his
// time, and each profile's agents only on its skills.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/tool/dateiordner.h"
#include "tests/tool/lauf.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::tool {
namespace {

using test::Json;
using test::Lauf;

// Reads the file byte for byte with no line-end conversion, so CR LF and byte order marks survive.
// A file that cannot be opened gives an empty string.
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Rounds to whole hundredths so that doubles from JSON compare exactly with the integer
// requirement. For example, 0.29 * 100 is just below 29, and llround still yields 29.
long long Hundertstel(double v) { return std::llround(v * 100); }

// The test's own view of a profile, which names skills as text rather than by index.
struct Profil {
    std::string name;
    std::vector<std::string> skills;
    double kosten;
};

// Checks the staffing against the profiles and, per skill, the hundredths of
// a TSR every interval needs (in the order of the intervals `labels`).
void PruefeBesetzung(const QJsonObject& o, const std::vector<Profil>& profile,
                     const std::map<std::string, std::vector<long long>>& bedarf, const std::vector<std::string>& labels) {
    EXPECT_EQ(o["status"], "optimal");
    const QJsonArray intervalle = o["intervalle"].toArray();
    // The intervals must match the labels one to one, so a missing or extra interval stops the
    // check before it can index past the end.
    ASSERT_EQ(static_cast<std::size_t>(intervalle.size()), labels.size());
    double summe = 0;
    for (qsizetype i = 0; i < intervalle.size(); ++i) {
        const QJsonObject iv = intervalle[i].toObject();
        SCOPED_TRACE(labels[static_cast<std::size_t>(i)]);
        EXPECT_EQ(iv["intervall"].toString().toStdString(), labels[static_cast<std::size_t>(i)]);
        // Hundredths received per skill in this interval, summed over all profiles. operator[]
        // starts a skill at 0, so a required skill that nobody serves fails the check below.
        std::map<std::string, long long> erhalten;
        double kosten = 0;
        const QJsonArray ps = iv["profile"].toArray();
        // Profiles are matched by position, so the JSON must list every profile in the given
        // order, including those with zero agents.
        ASSERT_EQ(static_cast<std::size_t>(ps.size()), profile.size());
        for (qsizetype p = 0; p < ps.size(); ++p) {
            const Profil& profil = profile[static_cast<std::size_t>(p)];
            const QJsonObject x = ps[p].toObject();
            EXPECT_EQ(x["profil"].toString().toStdString(), profil.name);
            const long long anzahl = x["anzahl"].toInteger();
            EXPECT_GE(anzahl, 0);
            kosten += profil.kosten * static_cast<double>(anzahl);
            long long zeit = 0;
            const QJsonObject teile = x["aufteilung"].toObject();
            // Every skill an agent works on must belong to that profile. The time spent is summed
            // per profile and credited to the skill.
            for (const QString& s : teile.keys()) {
                EXPECT_NE(std::find(profil.skills.begin(), profil.skills.end(), s.toStdString()), profil.skills.end())
                    << profil.name << " arbeitet für " << s.toStdString();
                const long long h = Hundertstel(teile[s].toDouble());
                EXPECT_GE(h, 0);
                zeit += h;
                erhalten[s.toStdString()] += h;
            }
            // Each agent gives 100 hundredths, so for example one agent with 0,50 + 0,25 uses 75
            // of 100.
            EXPECT_LE(zeit, 100 * anzahl) << profil.name;
        }
        for (const auto& [skill, werte] : bedarf) {
            EXPECT_GE(erhalten[skill], werte[static_cast<std::size_t>(i)]) << skill;
            // The requirement the program echoes must equal, to the hundredth, what LiesBedarf
            // read independently.
            EXPECT_EQ(Hundertstel(iv["bedarf"][QString::fromStdString(skill)].toDouble()), werte[static_cast<std::size_t>(i)]);
        }
        // Compared exactly rather than with a tolerance: the example costs are whole numbers, so
        // the products and their sum are exact in a double.
        EXPECT_EQ(iv["kosten"].toDouble(), kosten);
        // The bound, with fractional agents at the cheapest skill, can never exceed the
        // whole-agent cost. The 1e-9 allows only for rounding.
        EXPECT_LE(iv["schranke"].toDouble(), kosten + 1e-9);
        summe += kosten;
    }
    // The total must be the exact sum of the interval costs, added in interval order.
    EXPECT_EQ(o["kosten"].toDouble(), summe);
}

// Datei, Pfad and Inhalt come from DateiOrdner. As used below, Datei returns the path of a file it
// writes, Pfad builds a path in the test folder, and Inhalt lists that folder.
class SkillsBefehl : public test::DateiOrdner {};

// The example files are addressed from the source root, so the run does not depend on the working
// directory.
const std::string kQuellen = TELIDOR_QUELLEN;
// This must repeat examples/skills_profile.csv in name, skills, cost and row order, because
// PruefeBesetzung compares by position.
const std::vector<Profil> kBeispielProfile = {{"Service", {"Service"}, 7},
                                             {"Technik", {"Technik"}, 9},
                                             {"Reklamation", {"Reklamation"}, 8},
                                             {"Spezialist", {"Technik", "Reklamation"}, 10},
                                             {"Allround", {"Service", "Technik", "Reklamation"}, 11}};

// The requirement of a file with columns Intervall and TSR, read here with
// the plain rules of the examples (";", decimal comma, the rows up to the
// first blank line).
std::pair<std::vector<std::string>, std::vector<long long>> LiesBedarf(const std::string& pfad) {
    std::istringstream s(Lies(pfad));
    std::string zeile;
    // Discards the header line.
    std::getline(s, zeile);
    std::vector<std::string> labels;
    std::vector<long long> werte;
    // Stops at the first empty line, or at a lone "\r" from CR LF, so the totals after a day plan
    // are never read as an interval.
    while (std::getline(s, zeile) && zeile != "\r" && !zeile.empty()) {
        std::vector<std::string> felder;
        std::istringstream z(zeile);
        for (std::string f; std::getline(z, f, ';');) felder.push_back(f);
        // The day plan has TSR third, the hand-made files second.
        std::string tsr = felder.size() > 3 ? felder[2] : felder[1];
        // Only a last field still carries the '\r' of CR LF. In a day-plan row the TSR field is
        // not last, so it has none.
        if (!tsr.empty() && tsr.back() == '\r') tsr.pop_back();
        // Turns the decimal comma into a point, so "0,5" parses as 0.5 and becomes 50 hundredths.
        for (auto& c : tsr)
            if (c == ',') c = '.';
        labels.push_back(felder[0]);
        werte.push_back(Hundertstel(std::stod(tsr)));
    }
    return {labels, werte};
}

// The examples: a day plan as plan --out writes it (whole TSRs, the totals
// after it) and two small queues with parts of an agent.
TEST_F(SkillsBefehl, BeispielDecktJedenBedarf) {
    // The map iterates in key order, so the --bedarf options go in as Reklamation, Service,
    // Technik, unlike the profile order. The JSON must still follow the profiles.
    const std::map<std::string, std::string> dateien = {{"Service", kQuellen + "/examples/bedarf_service.csv"},
                                                        {"Technik", kQuellen + "/examples/bedarf_technik.csv"},
                                                        {"Reklamation", kQuellen + "/examples/bedarf_reklamation.csv"}};
    std::vector<std::string> args = {"--json", "skills", "--profile", kQuellen + "/examples/skills_profile.csv"};
    std::map<std::string, std::vector<long long>> bedarf;
    std::vector<std::string> labels;
    for (const auto& [skill, pfad] : dateien) {
        args.insert(args.end(), {"--bedarf", skill + "=" + pfad});
        auto [l, w] = LiesBedarf(pfad);
        // Every example file has 48 intervals. labels keeps the last file's, which is enough
        // because the program refuses files whose intervals differ.
        ASSERT_EQ(l.size(), 48u);
        labels = l;
        bedarf[skill] = w;
    }
    const Lauf r = test::StarteAufDeutsch(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QJsonObject o = Json(r.out);
    QStringList schluessel = o.keys();
    // QJsonObject returns its keys sorted, so this checks that the top level has exactly these
    // four keys.
    EXPECT_EQ(schluessel.join(','), "intervalle,kosten,schranke,status");
    PruefeBesetzung(o, kBeispielProfile, bedarf, labels);
    // Two small queues meet in one agent where that is cheaper than one each.
    const QJsonObject erstes = o["intervalle"][0].toObject();
    // Profile 3 is Spezialist. In the first interval one such agent covers Technik 0,50 and
    // Reklamation 0,25 together for 10, instead of 9 + 8 for one agent each.
    EXPECT_EQ(erstes["profile"][3]["anzahl"].toInt(), 1);
    // Six Service agents at 7 plus the Spezialist: 42 + 10 = 52.
    EXPECT_EQ(erstes["kosten"].toDouble(), 6 * 7 + 10);
    // The bound pays each skill's fractional TSRs at its cheapest profile: 42 + 4,5 + 2 = 48,5,
    // the "Schranke 48,50" of the text.
    EXPECT_EQ(erstes["schranke"].toDouble(), 6 * 7 + 0.5 * 9 + 0.25 * 8);

    // The text gives the same cost, in the regional notation.
    args.erase(args.begin());
    const Lauf t = test::StarteAufDeutsch(args);
    ASSERT_EQ(t.code, 0) << t.err;
    // rfind(..., 0) == 0 is a prefix test. The expected text goes straight from Service to
    // Spezialist, so profiles with no agents are left out of the text.
    EXPECT_EQ(t.out.rfind("Mo 07:00: Kosten 52,00, Schranke 48,50\n  Service: 6 (Service 6)\n"
                          "  Spezialist: 1 (Technik 0,50, Reklamation 0,25)\n",
                          0),
              0u)
        << t.out;
    // The total is formatted with two decimals and its point replaced by a comma, e.g. 52 becomes
    // "52.00" and then "52,00".
    std::ostringstream kosten;
    kosten.precision(2);
    kosten << std::fixed << o["kosten"].toDouble();
    std::string zeile = "\nKosten: " + kosten.str() + "\n";
    zeile.replace(zeile.find('.'), 1, ",");
    EXPECT_NE(t.out.find("\nStatus: optimal" + zeile), std::string::npos) << t.out;
}

// The CSV table: one row per interval, a blank line and the totals; written
// through a temporary file, never over an input, "-" on standard output.
TEST_F(SkillsBefehl, CsvTabelle) {
    const auto profile = Datei("profile.csv", "Profil;Faehigkeiten;Kosten\nA;Vertrieb;20\nB;Service;20\nAB;Vertrieb|Service;30,5\n");
    const auto vertrieb = Datei("vertrieb.csv", "Intervall;TSR\n08:00;0,5\n08:15;2\n08:30;0\n");
    const auto service = Datei("service.csv", "Intervall;TSR\n08:00;0,5\n08:15;1,5\n08:30;0\n");
    const std::vector<std::string> basis = {"skills", "--profile", profile, "--bedarf", "Vertrieb=" + vertrieb,
                                            "--bedarf", "Service=" + service, "--out"};
    auto args = basis;
    args.push_back(Pfad("besetzung.csv"));
    const Lauf r = test::StarteAufDeutsch(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // 08:00 needs 0,5 on each skill: one AB for 30,50 beats A + B for 40, with a bound of 10 + 10
    // = 20. At 08:15, 2 and 1,5 TSRs round up to 2 A and 2 B, 80, bound 40 + 30 = 70. The totals
    // are 110,50 and 90,00.
    const std::string erwartet =
        "Intervall;A;B;AB;A: Vertrieb;B: Service;AB: Vertrieb;AB: Service;Kosten;Schranke\r\n"
        "08:00;0;0;1;0;0;0,50;0,50;30,50;20,00\r\n"
        "08:15;2;2;0;2;1,50;0;0;80,00;70,00\r\n"
        "08:30;0;0;0;0;0;0;0;0,00;0,00\r\n"
        "\r\n"
        "Summe;2;2;1;2;1,50;0,50;0,50;110,50;90,00\r\n";
    EXPECT_EQ(Lies(Pfad("besetzung.csv")), erwartet);
    // "-" sends the same bytes to standard output instead of a file.
    args.back() = "-";
    EXPECT_EQ(test::StarteAufDeutsch(args).out, erwartet);

    // Over an input, by another name: refused, the input whole.
    QFile::link(QString::fromStdString(service), QString::fromStdString(Pfad("link.csv")));
    args.back() = Pfad("link.csv");
    const Lauf ueber = test::StarteAufDeutsch(args);
    EXPECT_EQ(ueber.code, 2);
    EXPECT_NE(ueber.err.find("ist die Eingabe \"" + service + "\" und wird nicht überschrieben"), std::string::npos)
        << ueber.err;
    // The refused run left the input byte for byte as it was.
    EXPECT_EQ(Lies(service), "Intervall;TSR\n08:00;0,5\n08:15;1,5\n08:30;0\n");
}

// The conventions of plan's reader: a byte order mark, CR LF, "sep=;",
// Windows-1252; the table then starts with a byte order mark, so that a
// spreadsheet shows the umlauts.
TEST_F(SkillsBefehl, EingabeformenWieBeimTagesplan) {
    // "1.000,5" has a thousands point and a decimal comma, so the cost is 1000,5.
    const auto profile = Datei("profile.csv", "sep=;\r\n\"Profil\";Faehigkeiten;Kosten\r\nB\xfcro;Post|B\xfc" "cher;1.000,5\r\n");
    // A byte order mark, an extra column, and a "#" line that yields no interval, since the table
    // has only one row.
    const auto post = Datei("post.csv", "\xEF\xBB\xBFIntervall;TSR;Bemerkung\r\n# Frühschicht\r\nMo 08:00;3;x\r\n");
    const auto buecher = Datei("buecher.csv", "Intervall;TSR\r\nMo 08:00;\"1,25\"\r\n");
    // The skill in --bedarf is given as UTF-8 bytes, while the profile file uses its own encoding.
    // The run succeeds only if the two match after conversion.
    const Lauf r = test::StarteAufDeutsch({"skills", "--profile", profile, "--bedarf", "Post=" + post, "--bedarf",
                           "B\xc3\xbc" "cher=" + buecher, "--out", "-"});
    ASSERT_EQ(r.code, 0) << r.err;
    // 3 + 1,25 = 4,25 TSRs need 5 whole agents at 1000,5 = 5002,50. The bound 4,25 × 1000,5 =
    // 4252,125 prints as 4252,13.
    EXPECT_EQ(r.out, "\xEF\xBB\xBFIntervall;Büro;Büro: Post;Büro: Bücher;Kosten;Schranke\r\n"
                     "Mo 08:00;5;3;1,25;5002,50;4252,13\r\n\r\nSumme;5;3;1,25;5002,50;4252,13\r\n");
}

// Refusals: exit 2, the file, line and column, the cell echoed (cut, control
// characters shown), and nothing written.
TEST_F(SkillsBefehl, AbgelehntMitDateiZeileUndSpalte) {
    const std::string gutProfil = "Profil;Faehigkeiten;Kosten\nA;Vertrieb;20\nB;Service;20\n";
    const std::string gutBedarf = "Intervall;TSR\n08:00;1\n08:15;2\n";
    struct Fall {
        // VERTRIEB and PROFILE in a message stand for the full paths of those files and are
        // replaced before comparing.
        std::string profile, vertrieb, service, meldung;  // the message after "skills: <folder>/"
    };
    // The echoed cell is cut to its first 60 characters followed by "…", so an 80-character cell
    // shows the cut.
    const std::string lang(80, 'x');
    const Fall faelle[] = {
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb;zwanzig\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 2, Spalte Kosten: \"zwanzig\" ist keine Zahl"},
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb;0\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 2, Spalte Kosten: \"0\" ist nicht größer als 0"},
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb||Service;1\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 2, Spalte Faehigkeiten: \"Vertrieb||Service\" enthält eine leere Fähigkeit"},
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb|Vertrieb;1\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 2, Spalte Faehigkeiten: \"Vertrieb\" steht zweimal in \"Vertrieb|Vertrieb\""},
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb;1\n\nA;Service;2\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 4, Spalte Profil: \"A\" steht schon in Zeile 2"},
        {"Profil;Kosten\nA;1\n", gutBedarf, gutBedarf, "profile.csv: Zeile 1: die Spalte Faehigkeiten fehlt"},
        {"Profil;Faehigkeiten;Kosten\n\"A;Vertrieb;1\n", gutBedarf, gutBedarf,
         "profile.csv: Zeile 2: Anführungszeichen nicht geschlossen"},
        {gutProfil, "Intervall;TSR\n08:00;1,234\n08:15;2\n", gutBedarf,
         "vertrieb.csv: Zeile 2, Spalte TSR: \"1,234\" hat mehr als zwei Nachkommastellen"},
        {gutProfil, "Intervall;TSR\n08:00;-1\n08:15;2\n", gutBedarf,
         "vertrieb.csv: Zeile 2, Spalte TSR: \"-1\" ist negativ"},
        {gutProfil, "Intervall;TSR\n08:00;1\n08:15;\"2\tx\"\n", gutBedarf,
         "vertrieb.csv: Zeile 3, Spalte TSR: \"2\\tx\" ist keine Zahl"},
        {gutProfil, "Intervall;TSR\n08:00;1\n08:15;" + lang + "\n", gutBedarf,
         "vertrieb.csv: Zeile 3, Spalte TSR: \"" + std::string(60, 'x') + "…\" ist keine Zahl"},
        {gutProfil, "Intervall;TSR\n08:00;1\n08:15;\n", gutBedarf,
         "vertrieb.csv: Zeile 3, Spalte TSR: die Zahl der TSRs fehlt"},
        {gutProfil, "Intervall;TSR\n08:00;1\n;2\n", gutBedarf,
         "vertrieb.csv: Zeile 3, Spalte Intervall: die Bezeichnung des Intervalls fehlt"},
        {gutProfil, "Intervall;Köpfe\n08:00;1\n", gutBedarf, "vertrieb.csv: Zeile 1: die Spalte TSR fehlt"},
        {gutProfil, "Intervall;TSR\n", gutBedarf, "vertrieb.csv: Zeile 1: keine Intervalle nach der Kopfzeile"},
        {gutProfil, gutBedarf + "\n;Anrufe\nSumme;3\n08:30;1\n", gutBedarf,
         "vertrieb.csv: Zeile 7: nach den Summen folgt eine weitere Zeile"},
        {gutProfil, gutBedarf, "Intervall;TSR\n08:00;1\n08:30;2\n",
         "service.csv: Zeile 3, Spalte Intervall: \"08:30\" steht in " + std::string("VERTRIEB") +
             " an dieser Stelle als \"08:15\" (Zeile 3): alle Dateien brauchen dieselben Intervalle in derselben "
             "Reihenfolge"},
        {gutProfil, gutBedarf, gutBedarf + "08:30;1\n",
         "service.csv: Zeile 4, Spalte Intervall: \"08:30\" fehlt in VERTRIEB, die nach \"08:15\" endet"},
        {gutProfil, gutBedarf, "Intervall;TSR\n08:00;1\n",
         "service.csv: Zeile 2, Spalte Intervall: die Datei endet nach \"08:00\", VERTRIEB geht weiter mit \"08:15\" "
         "(Zeile 3)"},
        {"Profil;Faehigkeiten;Kosten\nA;Vertrieb;20\n", gutBedarf, "Intervall;TSR\n08:00;0\n08:15;0,5\n",
         "service.csv: Zeile 3, Spalte TSR: die Fähigkeit \"Service\" braucht hier TSRs, aber kein Profil in PROFILE "
         "hat sie"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // All three files are rewritten in the same folder for each case, so no case inherits a
        // broken file from the one before.
        const auto profile = Datei("profile.csv", f.profile);
        const auto vertrieb = Datei("vertrieb.csv", f.vertrieb);
        const auto service = Datei("service.csv", f.service);
        const Lauf r = test::StarteAufDeutsch({"skills", "--profile", profile, "--bedarf", "Vertrieb=" + vertrieb, "--bedarf",
                               "Service=" + service, "--out", Pfad("aus.csv")});
        EXPECT_EQ(r.code, 2);
        std::string meldung = f.meldung;
        // Once the placeholders are replaced, Pfad puts the folder in front of the message's
        // leading file name.
        for (const auto& [platzhalter, pfad] : {std::pair{"VERTRIEB", vertrieb}, {"PROFILE", profile}})
            if (const auto stelle = meldung.find(platzhalter); stelle != std::string::npos)
                meldung.replace(stelle, std::string(platzhalter).size(), pfad);
        EXPECT_EQ(r.err, "skills: " + Pfad(meldung) + "\n");
        // The folder still holds only the three inputs, so a refused run never creates aus.csv.
        EXPECT_EQ(Inhalt(), (QStringList{"profile.csv", "service.csv", "vertrieb.csv"}));
    }
    // A queue with no requirement but a profile's skill is only noted, and
    // a skill no profile has is fine while it needs nothing.
    const auto profile = Datei("profile.csv", "Profil;Faehigkeiten;Kosten\nA;Vertrieb|Technik;20\n");
    const auto vertrieb = Datei("vertrieb.csv", gutBedarf);
    const auto service = Datei("service.csv", "Intervall;TSR\n08:00;0\n08:15;0\n");
    const Lauf r = test::StarteAufDeutsch({"skills", "--profile", profile, "--bedarf", "Vertrieb=" + vertrieb, "--bedarf",
                           "Service=" + service});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "skills: Hinweis: " + profile +
                         ": Zeile 2: die Fähigkeit \"Technik\" des Profils \"A\" hat keinen --bedarf und wird nicht "
                         "gebraucht\n"
                         "skills: Hinweis: " + service + ": die Fähigkeit \"Service\" hat kein Profil und braucht keine "
                         "TSRs\n");
    // Without --out the text goes to standard output. Vertrieb's 1 and 2 TSRs need 1 + 2 agents of
    // A at 20, so 60.
    EXPECT_NE(r.out.find("Kosten: 60,00\n"), std::string::npos) << r.out;
}

// Up to twelve queues with TSRs in one interval are staffed together; more are refused.
TEST_F(SkillsBefehl, HoechstensZwoelfWarteschlangenJeIntervall) {
    // Each queue needs 0,5 TSRs at 08:15 and nothing at 08:00, so only the second interval reaches
    // the limit.
    for (const int n : {12, 13}) {
        SCOPED_TRACE(n);
        std::string faehigkeiten;
        std::vector<std::string> args = {"skills"};
        for (int q = 0; q < n; ++q) {
            const std::string name = "Q" + std::to_string(q);
            faehigkeiten += (q ? "|" : "") + name;
            args.insert(args.end(), {"--bedarf", name + "=" + Datei(name + ".csv", "Intervall;TSR\n08:00;0\n08:15;0,5\n")});
        }
        // --profile comes after the --bedarf options, so their order on the command line does not
        // matter.
        args.insert(args.end(), {"--profile", Datei("profile.csv", "Profil;Faehigkeiten;Kosten\nA;" + faehigkeiten + ";3\n")});
        const Lauf r = test::StarteAufDeutsch(args);
        if (n == 12) {
            EXPECT_EQ(r.code, 0) << r.err;
            // 12 × 0,5 = 6 TSRs need 6 agents of A at 3 = 18. The bound is 6 × 3 = 18, the same,
            // because one profile covers all queues.
            EXPECT_NE(r.out.find("08:15: Kosten 18,00, Schranke 18,00\n  A: 6 ("), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.err, "skills: " + Pfad("Q0.csv") +
                                 ": Zeile 3: im Intervall \"08:15\" brauchen 13 Warteschlangen TSRs; höchstens 12 werden "
                                 "zusammen besetzt\n");
        }
    }
}

// Errors in the call itself exit 1 with the program's own prefix instead of "skills:", unlike
// refused input, which exits 2.
TEST_F(SkillsBefehl, Aufruffehler) {
    const auto profile = Datei("profile.csv", "Profil;Faehigkeiten;Kosten\nA;Vertrieb;20\n");
    const auto bedarf = Datei("bedarf.csv", "Intervall;TSR\n08:00;1\n");
    const struct {
        std::vector<std::string> args;
        std::string meldung;
    } faelle[] = {
        {{"skills", "--bedarf", "Vertrieb=" + bedarf}, "skills braucht --profile DATEI"},
        {{"skills", "--profile", profile}, "skills braucht --bedarf SKILL=DATEI"},
        {{"skills", "--profile", profile, "--bedarf", bedarf}, "--bedarf erwartet SKILL=DATEI, nicht \"" + bedarf + "\""},
        {{"skills", "--profile", profile, "--bedarf", "Vertrieb=" + bedarf, "--bedarf", "Vertrieb=" + bedarf},
         "--bedarf nennt die Fähigkeit \"Vertrieb\" zweimal"},
        {{"skills", "--profile", profile, "--bedarf", "Vertrieb=" + bedarf, "--anzahl", "100"},
         "der Befehl skills kennt die Option --anzahl nicht"},
    };
    for (const auto& f : faelle) {
        const Lauf r = test::StarteAufDeutsch(f.args);
        EXPECT_EQ(r.code, 1) << f.meldung;
        // Only the start of standard error is checked, so any text after the message is left open.
        EXPECT_EQ(r.err.rfind("telidor-calc: " + f.meldung + "\n", 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace telidor::tool
