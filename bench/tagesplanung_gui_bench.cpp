// How the day-planning window answers while it plans 3000 intervals: a timer
// on the GUI thread ticks every 10 ms, and the longest gap between two ticks
// while the plan runs is how long the window could not repaint or take a
// click. Apart from it the last gap, in which the finished plan is put into
// the table and the chart. Also counted: the progress bar's repaints per
// second, and the time from a click on "Abbrechen" half way to the window
// ready again.
//
//   telidor_tagesplanung_gui_bench [RUNS]     (offscreen or under an X server)
//
// Each run loads a forecast of 3000 quarter hours (the week of the tests
// repeated, loads up to 706 Erlangs), plans it to the end once and stops a
// second plan half way.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/regional.h"
#include "platform/schrift.h"
#include "tests/beispielparameter.h"
#include "tests/wochenprognose.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;

namespace {

// 3000 rows: the week's rows again and again, each label made unique.
QByteArray Prognose3000() {
    std::istringstream woche(testdaten::Wochenprognose());
    std::string kopf, zeile;
    std::getline(woche, kopf);
    std::vector<std::string> zeilen;
    while (std::getline(woche, zeile)) zeilen.push_back(zeile);
    std::string csv = kopf + "\n";
    for (int i = 0; i < 3000; ++i)
        csv += "W" + std::to_string(i / 672 + 1) + " " + zeilen[static_cast<std::size_t>(i % 672)] + "\n";
    return QByteArray::fromStdString(csv);
}

// The gaps between the ticks of a 10 ms timer.
struct Takt {
    QTimer uhr;
    QElapsedTimer seit;
    qint64 letzter = 0;
    std::vector<qint64> luecken;
    Takt() {
        uhr.setInterval(10);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            const qint64 jetzt = seit.elapsed();
            luecken.push_back(jetzt - letzter);
            letzter = jetzt;
        });
    }
    void Start() {
        seit.start();
        letzter = 0;
        luecken.clear();
        uhr.start();
    }
};

// Counts the paint events a widget gets.
class Maler : public QObject {
public:
    int gemalt = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++gemalt;
        return false;
    }
};

QWidget* Fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    platform::OberflaecheEinrichten();
    platform::SetzeRegion("de_DE");
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir daten;
    QDir::setCurrent(daten.path());
    {
        QFile f(QStringLiteral("prognose.csv"));
        if (!f.open(QIODevice::WriteOnly) || f.write(Prognose3000()) < 0) return 2;
    }

    ui::Anwendung app;
    app.ProgrammBeenden = [] {};
    ui::FensterAnschliessen(app);
    ui::FrmHaupt* haupt = &HauptErzeugen(app);
    haupt->show();
    haupt->findChild<QLineEdit*>(QStringLiteral("txtInAnzahl"))->setText(QLatin1String(testdaten::kAnzahlText));
    for (const auto& e : testdaten::kBeispielEingaben)
        haupt->findChild<QLineEdit*>(QLatin1String(e.feld))->setText(QLatin1String(e.text));
    haupt->findChild<QComboBox*>(QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
    haupt->findChild<QAction*>(QStringLiteral("mnuTagesplanung"))->trigger();
    QWidget* plan = Fenster("frmTagesplanung");
    if (!plan) return 2;
    plan->resize(1060, 760);
    auto* pfad = plan->findChild<QLineEdit*>(QStringLiteral("txtCsvDatei"));
    pfad->setText(QDir::current().filePath(QStringLiteral("prognose.csv")));
    Q_EMIT pfad->returnPressed();
    auto* zielwert = plan->findChild<QLineEdit*>(QStringLiteral("txtZielWert"));
    zielwert->setText(QStringLiteral("80"));
    Q_EMIT zielwert->textEdited(zielwert->text());
    auto* planen = plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen"));
    auto* abbrechen = plan->findChild<QPushButton*>(QStringLiteral("cmdAbbrechen"));
    auto* fortschritt = plan->findChild<QProgressBar*>(QStringLiteral("prgPlanen"));
    auto* meldung = plan->findChild<QLabel*>(QStringLiteral("lblMeldung"));
    QTest::qWait(200);

    std::printf("%-5s %9s %13s %13s %16s %12s\n", "run", "plan (s)", "longest gap", "showing (ms)", "progress paints",
                "cancel (ms)");
    for (int lauf = 1; lauf <= laeufe; ++lauf) {
        // To the end.
        Takt takt;
        Maler maler;
        fortschritt->installEventFilter(&maler);
        QElapsedTimer uhr;
        uhr.start();
        takt.Start();
        QTest::mouseClick(planen, Qt::LeftButton);
        while (!planen->isEnabled() && uhr.elapsed() < 300000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double sekunden = static_cast<double>(uhr.elapsed()) / 1000.0;
        QCoreApplication::processEvents();  // the tick after the plan was shown
        takt.uhr.stop();
        fortschritt->removeEventFilter(&maler);
        if (!meldung->text().startsWith(QStringLiteral("3000 Intervalle geplant"))) {
            std::fprintf(stderr, "unerwartet: %s\n", qPrintable(meldung->text()));
            return 1;
        }
        // Half way, then "Abbrechen".
        Q_EMIT zielwert->textEdited(zielwert->text());  // the plan is old: plan again
        QTest::mouseClick(planen, Qt::LeftButton);
        while (fortschritt->value() < 1500 && !planen->isEnabled()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QElapsedTimer stopp;
        stopp.start();
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        while (!planen->isEnabled() && stopp.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        const double abbruch = static_cast<double>(stopp.nsecsElapsed()) / 1e6;
        const qint64 zeigen = takt.luecken.empty() ? 0 : takt.luecken.back();
        const qint64 laengste =
            takt.luecken.size() < 2 ? 0 : *std::max_element(takt.luecken.begin(), takt.luecken.end() - 1);
        std::printf("%-5d %9.2f %10lld ms %13lld %13.1f /s %12.1f\n", lauf, sekunden, static_cast<long long>(laengste),
                    static_cast<long long>(zeigen), maler.gemalt / sekunden, abbruch);
        std::fflush(stdout);
        Q_EMIT zielwert->textEdited(zielwert->text());
    }
    plan->close();
    return 0;
}
