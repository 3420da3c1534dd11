// A writer killed with SIGKILL at random moments, again and again on the same
// file: each time the file opens, and holds exactly the weeks the writer
// reported committed (and perhaps the one whose commit it had not reported
// yet), each week whole.
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <random>

#include "register_fixture.h"

namespace telidor::personal::test {
namespace {

using RegisterAbsturz = RegisterOrdner;

// The last week the writer printed, -1 when none.
int ZuletztGemeldet(const QByteArray& ausgabe) {
    const QList<QByteArray> zeilen = ausgabe.split('\n');
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
        if (!it->isEmpty()) return it->toInt();
    return -1;
}

TEST_F(RegisterAbsturz, GetoeteterSchreiberHinterlaesstEinenVorderenTeilDerTransaktionen) {
    const QString pfad = Datenbank();
    std::mt19937 zufall(std::random_device{}());
    int naechste = 1;  // the first week not yet in the file
    for (int lauf = 0; lauf < 8; ++lauf) {
        QProcess schreiber;
        schreiber.start(TELIDOR_REGISTER_SCHREIBER, {pfad, QString::number(naechste)});
        ASSERT_TRUE(schreiber.waitForStarted());
        // Until the first commit, then a random moment in the stream of transactions.
        schreiber.waitForReadyRead(10000);
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 300000)(zufall));
        schreiber.kill();
        ASSERT_TRUE(schreiber.waitForFinished());
        const int gemeldet = ZuletztGemeldet(schreiber.readAllStandardOutput());
        SCOPED_TRACE("Lauf " + std::to_string(lauf) + ", zuletzt gemeldet: Woche " + std::to_string(gemeldet));
        ASSERT_GE(gemeldet, naechste) << schreiber.readAllStandardError().toStdString();

        Register r = Register::Oeffnen(pfad);
        int woche = 1;
        for (;; ++woche) {
            const auto v = r.Veroeffentlichung(woche * 7);
            if (!v) break;
            ASSERT_EQ(v->personen.size(), 20u) << "Woche " << woche;
            for (const auto& zeile : v->schichten)
                ASSERT_EQ(zeile, std::vector<std::string>(7, std::string(1, "FSN"[woche % 3]))) << "Woche " << woche;
        }
        EXPECT_GE(woche - 1, gemeldet);
        EXPECT_LE(woche - 1, gemeldet + 1);
        // No week after a gap.
        for (int spaeter = woche + 1; spaeter <= gemeldet + 3; ++spaeter) EXPECT_FALSE(r.Veroeffentlichung(spaeter * 7));
        naechste = woche;
    }
}

}  // namespace
}  // namespace telidor::personal::test
