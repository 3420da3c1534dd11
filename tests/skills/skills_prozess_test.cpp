// telidor-calc skills as a script runs it: the program itself on the
// examples, its exit codes and what reaches standard output and error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Lauf {
    int code = -1;
    QByteArray out, err;
};

Lauf Starte(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(QStringLiteral(TELIDOR_QUELLEN));
    p.start(QStringLiteral(TELIDOR_CALC_PROGRAMM), args);
    // Only so that a hang fails the test: the examples take well under a second.
    EXPECT_TRUE(p.waitForFinished(120000));
    Lauf l;
    // exitCode() means something only after a normal exit, so a crash or timeout maps to -1 and
    // can never pass as success (0) or as one of the error codes 1 and 2.
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.out = p.readAllStandardOutput();
    l.err = p.readAllStandardError();
    return l;
}

// The three queue files use the example profile file. In the table, the columns after the interval
// are the per-profile counts Service, Technik, Reklamation, Spezialist and Allround.
const QStringList kBeispiel = {"skills",   "--profile", "examples/skills_profile.csv",
                               "--bedarf", "Service=examples/bedarf_service.csv",
                               "--bedarf", "Technik=examples/bedarf_technik.csv",
                               "--bedarf", "Reklamation=examples/bedarf_reklamation.csv"};

TEST(SkillsProzess, BeispielAlsJsonUndAlsDatei) {
    const Lauf j = Starte(QStringList{"--locale", "de_DE", "--json"} + kBeispiel);
    ASSERT_EQ(j.code, 0) << j.err.toStdString();
    EXPECT_TRUE(j.err.isEmpty()) << j.err.toStdString();
    // Output that is not JSON yields an empty object here, so the status check fails instead of
    // the test crashing.
    const QJsonObject o = QJsonDocument::fromJson(j.out).object();
    EXPECT_EQ(o["status"], "optimal");
    EXPECT_EQ(o["intervalle"].toArray().size(), 48);
    EXPECT_GE(o["kosten"].toDouble(), o["schranke"].toDouble());

    QTemporaryDir ordner;
    const QString ziel = QDir(ordner.path()).filePath("besetzung.csv");
    const Lauf c = Starte(QStringList{"--locale", "de_DE"} + kBeispiel + QStringList{"--out", ziel});
    ASSERT_EQ(c.code, 0) << c.err.toStdString();
    EXPECT_TRUE(c.out.isEmpty());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file ends with a newline, so split() leaves one empty element after it. The rows end in
    // CR LF, so a trailing '\r' stays in each element without affecting the prefix checks.
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 1 + 48 + 2 + 1);  // header, rows, blank line, totals, the end
    EXPECT_TRUE(zeilen[0].startsWith("Intervall;Service;Technik;Reklamation;Spezialist;Allround;"));
    EXPECT_TRUE(zeilen[1].startsWith("Mo 07:00;6;0;0;1;0;"));
    // Index 50 is the totals row: the header is 0, the rows are 1 to 48, and the blank line is 49.
    EXPECT_TRUE(zeilen[50].startsWith("Summe;"));
}

// Refused input exits 2 with a "skills:" message and no output, while a bad call exits 1 with the
// program's own prefix.
TEST(SkillsProzess, AblehnungUndAufruffehler) {
    const Lauf falsch = Starte({"skills", "--profile", "examples/skills_profile.csv", "--bedarf",
                                "Service=examples/bedarf_service.csv", "--bedarf", "Technik=examples/prognose_montag.csv"});
    EXPECT_EQ(falsch.code, 2);
    EXPECT_TRUE(falsch.out.isEmpty());
    EXPECT_EQ(falsch.err.toStdString(), "skills: examples/prognose_montag.csv: Zeile 2: die Spalte TSR fehlt\n");

    const Lauf aufruf = Starte({"skills", "--profile", "examples/skills_profile.csv"});
    EXPECT_EQ(aufruf.code, 1);
    EXPECT_TRUE(aufruf.err.startsWith("telidor-calc: skills braucht --bedarf SKILL=DATEI\n"));
}

}  // namespace
