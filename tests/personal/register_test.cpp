// The register on real SQLite files: a new file's schema, a version 1 file
// brought up to date, the tables read back as written, a register locked by
// another program, and damaged or foreign files refused with their path and
// left as they were.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <functional>
#include <fstream>
#include <random>

#include "dienstplan/eingabe.h"
#include "personal/dienstplandateien.h"
#include "personal/register_schema.h"
#include "register_fixture.h"

namespace telidor::personal::test {
namespace {

namespace dp = dienstplan;

// Days are the numbers LiesDatum returns; its result is dereferenced directly, so each call here
// passes a date that reader takes.
int Tag(const char* datum) { return *dp::LiesDatum(datum); }

// Nine columns per person; the second name holds a quote, the separator ';' and a non-ASCII
// letter, so a round trip must keep all three as written.
const Zeilen kPersonal = {{"Anna", "N=0", "16:00", "40:00", "5", "2", "2", "1", ""},
                          {"Jürgen \"JJ\"; Berg", "", "", "", "", "", "", "", "Nacht|Teamleitung"}};
const Zeilen kArten = {{"F", "06:00", "08:00", "", ""}, {"N", "22:00", "08:00", "F", "Nacht"}};

using RegisterTest = RegisterOrdner;

TEST_F(RegisterTest, NeueDateiBekommtDasSchemaDerAktuellenVersion) {
    {
        Register r = Register::Oeffnen(Datenbank());
        EXPECT_TRUE(r.Personal().empty());
        EXPECT_TRUE(r.Schichtarten().empty());
        EXPECT_TRUE(r.Wuensche(0, 100000).empty());
        EXPECT_FALSE(r.Veroeffentlichung(Tag("2027-01-04")));
        EXPECT_EQ(r.VorherCsv(Tag("2027-01-04"), 7), "");
    }
    QSqlDatabase db = Fremd(Datenbank());
    // The file's user_version must be the current schema version, and each listed table must exist
    // exactly once.
    EXPECT_EQ(Wert(db, "PRAGMA user_version").toInt(), schema::Version());
    for (const auto& t : schema::Tabellen())
        EXPECT_EQ(Wert(db, QString::fromStdString("SELECT count(*) FROM sqlite_master WHERE name = '" + t.name + "'")).toInt(), 1)
            << t.name;
    // A second opening finds the schema and changes nothing.
    const QByteArray vorher = Bytes(Datenbank());
    // Opening a file whose schema is current writes nothing: its bytes stay the same.
    Register::Oeffnen(Datenbank());
    EXPECT_EQ(Bytes(Datenbank()), vorher);
}

TEST_F(RegisterTest, DateiDerVersion1WirdAufDenStandGebrachtUndBehaeltIhreDaten) {
    {
        QSqlDatabase db = Fremd(Datenbank());
        // The first list of steps builds the schema of version 1; setting user_version to 1 below
        // marks the file as that version.
        for (const auto& sql : schema::Schritte()[0]) ASSERT_TRUE(QSqlQuery(db).exec(QString::fromStdString(sql)));
        QSqlQuery q(db);
        // Each row starts with a value 1 ahead of the fields the register returns: ten values for
        // staff, six for wishes.
        ASSERT_TRUE(q.exec("INSERT INTO personal VALUES (1, 'Anna', '', '', '40:00', '', '', '', '', '')"));
        ASSERT_TRUE(q.exec("INSERT INTO wuensche VALUES (1, 'Anna', '2027-01-05', '', 'frei', '')"));
        ASSERT_TRUE(q.exec("PRAGMA user_version = 1"));
        db.close();
    }
    Register r = Register::Oeffnen(Datenbank());
    EXPECT_EQ(r.Personal(), (Zeilen{{"Anna", "", "", "40:00", "", "", "", "", ""}}));
    EXPECT_EQ(r.Wuensche(Tag("2027-01-04"), Tag("2027-01-10")), (Zeilen{{"Anna", "2027-01-05", "", "frei", ""}}));
    QSqlDatabase db = Fremd(Datenbank());
    EXPECT_EQ(Wert(db, "PRAGMA user_version").toInt(), schema::Version());
    // The upgrade adds an object named wuensche_tag while the rows above read back unchanged.
    EXPECT_EQ(Wert(db, "SELECT count(*) FROM sqlite_master WHERE name = 'wuensche_tag'").toInt(), 1);
}

TEST_F(RegisterTest, TabellenKommenZurueckWieGeschrieben) {
    Register r = Register::Oeffnen(Datenbank());
    r.SetzePersonal(kPersonal);
    r.SetzeSchichtarten(kArten);
    EXPECT_EQ(r.Personal(), kPersonal);
    EXPECT_EQ(r.Schichtarten(), kArten);
    r.SetzePersonal({kPersonal[1]});  // replaces the whole list
    EXPECT_EQ(r.Personal(), Zeilen{kPersonal[1]});

    // A day written as day.month.year is accepted and read back in the year-month-day form.
    r.SetzeWuensche(Tag("2027-01-01"), Tag("2027-01-31"),
                    {{"Anna", "2027-01-04", "F", "an", "5"}, {"Anna", "31.01.2027", "", "frei", ""}});
    // Replacing a week keeps the wishes of the other days.
    r.SetzeWuensche(Tag("2027-01-04"), Tag("2027-01-10"), {{"Anna", "2027-01-10", "N", "aus", "3"}});
    // The wish on the first day of the replaced week is gone; the one at month end stays, ahead of
    // the newly written wish.
    EXPECT_EQ(r.Wuensche(Tag("2027-01-01"), Tag("2027-01-31")),
              (Zeilen{{"Anna", "2027-01-31", "", "frei", ""}, {"Anna", "2027-01-10", "N", "aus", "3"}}));
    // Both ends of the range are included, so a range of one day finds that day's wish.
    EXPECT_EQ(r.Wuensche(Tag("2027-01-10"), Tag("2027-01-10")), (Zeilen{{"Anna", "2027-01-10", "N", "aus", "3"}}));
    // A wish outside the days it replaces, or a short row, is refused and changes nothing.
    EXPECT_THROW(r.SetzeWuensche(Tag("2027-01-04"), Tag("2027-01-10"), {{"Anna", "2027-01-11", "", "frei", ""}}),
                 RegisterFehler);
    EXPECT_THROW(r.SetzePersonal({{"Anna"}}), RegisterFehler);
    EXPECT_EQ(r.Personal(), Zeilen{kPersonal[1]});
    EXPECT_EQ(r.Wuensche(Tag("2027-01-01"), Tag("2027-01-31")).size(), 2u);
}

TEST_F(RegisterTest, VeroeffentlichungErsetztDieDerselbenPeriode) {
    Register r = Register::Oeffnen(Datenbank());
    const int beginn = Tag("2027-01-04");
    // Each inner list is one person's days, holding an index into the shift list or -1 for no
    // shift.
    r.Veroeffentliche(beginn, 3, {"Anna", "Bernd"}, {"F", "N"}, {{0, -1, 1}, {-1, -1, -1}});
    r.Veroeffentliche(beginn, 2, {"Bernd", "Anna"}, {"F", "N"}, {{1, 0}, {-1, 0}});
    const auto v = r.Veroeffentlichung(beginn);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tage, 2);
    EXPECT_EQ(v->personen, (std::vector<std::string>{"Bernd", "Anna"}));
    // Traced: Bernd's {1, 0} gives N then F, Anna's {-1, 0} an empty day then F; nothing of the
    // earlier three-day period remains.
    EXPECT_EQ(v->schichten, (std::vector<std::vector<std::string>>{{"N", "F"}, {"", "F"}}));
    EXPECT_TRUE(QDateTime::fromString(v->zeitpunkt, Qt::ISODate).isValid()) << v->zeitpunkt.toStdString();
    // A publication is found by its first day only; beginn + 1 lies inside the period yet finds
    // nothing.
    EXPECT_FALSE(r.Veroeffentlichung(beginn + 1));
    // Index 1 is past the single shift type, so the call is refused.
    EXPECT_THROW(r.Veroeffentliche(beginn, 2, {"Anna"}, {"F"}, {{0, 1}}), RegisterFehler);  // no type 1
}

// The days before a period as --vorher reads them: the later period over the
// earlier, back from the day before as far as published.
TEST_F(RegisterTest, VorherCsvIstDerVeroeffentlichtePlanDerTageDavor) {
    Register r = Register::Oeffnen(Datenbank());
    const int m = Tag("2027-01-04");
    r.Veroeffentliche(m - 14, 14, {"Anna", "Bernd"}, {"F", "N"},
                      {std::vector<int>(14, 0), std::vector<int>(14, 1)});
    // The first call covers the 14 days before m with Anna always on F and Bernd on N; the second
    // covers the last 7 of them for Clara and Anna.
    r.Veroeffentliche(m - 7, 7, {"Clara", "Anna"}, {"F", "N"}, {{0, 0, 0, 0, 0, -1, -1}, {1, 1, -1, -1, -1, -1, 1}});
    // Traced: for two days from m, days m - 2 and m - 1 come from the later period, where Clara
    // has -1 twice and Anna -1 then N, and only its people appear; for nine days, the first two
    // come from the earlier period and the rest from the later, so Bernd's later cells are empty
    // though the earlier period had him on N; from m - 7 the one day before lies in the earlier
    // period alone.
    struct Fall {
        int beginn, tage;
        std::string csv;
    } faelle[] = {
        {m, 2, "Mitarbeiter;2027-01-02;2027-01-03\nClara;;\nAnna;;N\n"},
        {m, 9,
         "Mitarbeiter;2026-12-26;2026-12-27;2026-12-28;2026-12-29;2026-12-30;2026-12-31;2027-01-01;2027-01-02;2027-01-03\n"
         "Anna;F;F;N;N;;;;;N\nBernd;N;N;;;;;;;\nClara;;;F;F;F;F;F;;\n"},
        {m - 7, 1, "Mitarbeiter;2026-12-27\nAnna;F\nBernd;N\n"},
        {m + 1, 3, ""},  // the day before is not published
    };
    for (const auto& f : faelle) {
        const std::string csv = r.VorherCsv(f.beginn, f.tage);
        EXPECT_EQ(csv, f.csv) << dp::DatumText(f.beginn) << " " << f.tage;
        if (csv.empty()) continue;
        const std::vector<dp::Schichtart> arten = {{"F", 360, 480, {}, {}, 0}, {"N", 1320, 480, {}, {}, 0}};
        std::vector<dp::Person> leute(3);
        leute[0].name = "Anna", leute[1].name = "Bernd", leute[2].name = "Clara";
        // The text goes through the command's own reader with all three people as staff, so the
        // output must be a CSV that reader accepts.
        const dp::Vorher v = Vorher(DienstplanCsvText(csv, "vorher"), "vorher", leute, arten, f.beginn);
        EXPECT_EQ(v.tage.back(), f.beginn - 1);
        // Anna's last day is F, index 0, only in the case whose CSV has the row "Anna;F", and N,
        // index 1, in the others.
        EXPECT_EQ(v.schichten[0].back(), f.csv.find("Anna;F\n") != std::string::npos ? 0 : 1);
    }
}

TEST_F(RegisterTest, GesperrteDateiMeldetSichNachDerWartezeit) {
    Register::Oeffnen(Datenbank()).SetzePersonal(kPersonal);
    // This register is opened with a wait of 300, so a locked file is reported once that wait is
    // over.
    Register offen = Register::Oeffnen(Datenbank(), 300);
    QSqlDatabase anderes = Fremd(Datenbank());
    QSqlQuery q(anderes);
    // The other connection takes an exclusive lock and deletes the staff inside the open
    // transaction, so every access below meets the lock.
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE")) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec("DELETE FROM personal"));
    // A new opening, a write and a read on the register already open must each fail naming the
    // path and the lock.
    const std::function<void()> zugriffe[] = {
        [&] { Register::Oeffnen(Datenbank(), 300); },
        [&] { offen.SetzePersonal({}); },
        [&] { offen.Personal(); },
    };
    for (const auto& zugriff : zugriffe) {
        try {
            zugriff();
            ADD_FAILURE() << "kein Fehler";
        } catch (const RegisterFehler& f) {
            EXPECT_TRUE(f.text.contains(Datenbank())) << f.text.toStdString();
            EXPECT_TRUE(f.text.contains("ist von einem anderen Programm gesperrt")) << f.text.toStdString();
        }
    }
    // Rolling back ends the lock and undoes the deletion; the full staff list also shows that the
    // refused SetzePersonal({}) changed nothing.
    ASSERT_TRUE(q.exec("ROLLBACK"));
    EXPECT_EQ(offen.Personal(), kPersonal);
}

// Files that are no register of this program: the message names the path and
// the file keeps every byte.
TEST_F(RegisterTest, BeschaedigteOderFremdeDateiBleibtUnveraendert) {
    // Builds a register with staff and four published weeks, so the damaged cases cut into a file
    // that holds data.
    const auto gueltig = [&](const QString& pfad) {
        Register r = Register::Oeffnen(pfad);
        r.SetzePersonal(kPersonal);
        r.Veroeffentliche(Tag("2027-01-04"), 28, {"Anna"}, {"F"}, {std::vector<int>(28, 0)});
    };
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 zufall(27);
    std::string zufallsbytes(5000, '\0');
    for (char& c : zufallsbytes) c = static_cast<char>(zufall());
    struct Fall {
        const char* name;
        std::function<void(const QString&)> anlegen;
        const char* grund;
    } faelle[] = {
        {"zufall.sqlite", [&](const QString& p) { std::ofstream(p.toStdString(), std::ios::binary) << zufallsbytes; },
         "keine SQLite-Datei"},
        {"text.sqlite", [&](const QString& p) { std::ofstream(p.toStdString()) << "Mitarbeiter;Max_Zeit\nAnna;40:00\n"; },
         "keine SQLite-Datei"},
        {"kopf.sqlite",
         [&](const QString& p) {
             gueltig(p);
             // 60 bytes is less than the 100-byte header every SQLite file begins with.
             QFile(p).resize(60);
         },
         "abgeschnitten nach 60 Bytes"},
        {"halb.sqlite",
         [&](const QString& p) {
             gueltig(p);
             QFile(p).resize(QFileInfo(p).size() / 2);
         },
         "abgeschnitten"},
        {"neuer.sqlite",
         [&](const QString& p) {
             gueltig(p);
             // A user_version above the current schema version must be refused as coming from a
             // newer program.
             QSqlQuery(Fremd(p)).exec("PRAGMA user_version = 99");
         },
         "stammt von einer neueren Telidor-Version (Datenbankversion 99"},
        {"fremd.sqlite", [&](const QString& p) { QSqlQuery(Fremd(p)).exec("CREATE TABLE kunden (name TEXT)"); },
         "Tabellen ohne Versionsnummer"},
        {"tabelle.sqlite",
         [&](const QString& p) {
             gueltig(p);
             QSqlQuery(Fremd(p)).exec("DROP TABLE wuensche");
         },
         "in der Tabelle wuensche fehlt die Spalte"},
        {"ordner.sqlite", [&](const QString& p) { QDir().mkdir(p); }, "ist ein Verzeichnis"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = Datenbank(f.name);
        f.anlegen(pfad);
        const QByteArray vorher = Bytes(pfad);
        try {
            Register::Oeffnen(pfad);
            ADD_FAILURE() << "geöffnet";
        } catch (const RegisterFehler& e) {
            // Every message starts with the path in double quotes followed by a space.
            EXPECT_TRUE(e.text.startsWith("\"" + pfad + "\" ")) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(f.grund)) << e.text.toStdString();
        }
        // The file keeps every byte, and no SQLite rollback journal may be left beside it.
        EXPECT_EQ(Bytes(pfad), vorher);
        EXPECT_FALSE(QFileInfo::exists(pfad + "-journal"));
    }
}

}  // namespace
}  // namespace telidor::personal::test
