// How the day-planning window answers while it plans 3000 intervals: a timer
// on the GUI thread ticks every 10 ms, and the longest gap between two ticks
// while the plan runs is how long the window could not repaint or take a
// click, and the 95th percentile of the gaps how long it usually waited.
// Apart from them the last gap, in which the finished plan is put into the
// table and the chart. Also counted: the progress bar's repaints per second,
// the processor time the GUI thread itself spent while the plan ran (the
// rest of a gap is time it waited for a core), and the time from a click on
// "Abbrechen" half way to the window ready again.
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
#include <ctime>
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

// The processor time of the calling thread in milliseconds.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The p-th percentile of the gaps (nearest rank).
qint64 Perzentil(std::vector<qint64> luecken, double p) {
    if (luecken.empty()) return 0;
    std::sort(luecken.begin(), luecken.end());
    const auto rang = static_cast<std::size_t>(p / 100.0 * static_cast<double>(luecken.size()) + 0.999999);
    return luecken[std::min(luecken.size(), std::max<std::size_t>(rang, 1)) - 1];
}

// Runs the event loop as the program's own loop does, asleep until the next
// event, until `fertig` holds or `grenze` ms have passed. (processEvents with
// a time would poll without sleeping and keep the GUI thread busy, which
// would measure the bench's loop and not the window.) A timer every `wecken`
// ms wakes the loop to look at `fertig`; 0: the window's own events do.
template <class F>
void Warten(F fertig, int grenze, int wecken) {
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    if (wecken > 0) wecker.start(wecken);
    while (!fertig() && uhr.elapsed() < grenze) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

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

    std::printf("%-4s %8s %12s %9s %13s %16s %12s %12s\n", "run", "plan (s)", "longest gap", "95 % gap", "showing (ms)",
                "progress paints", "GUI CPU", "cancel (ms)");
    for (int lauf = 1; lauf <= laeufe; ++lauf) {
        // To the end.
        Takt takt;
        Maler maler;
        fortschritt->installEventFilter(&maler);
        QElapsedTimer uhr;
        uhr.start();
        const double cpuVorher = ThreadMs();
        takt.Start();
        QTest::mouseClick(planen, Qt::LeftButton);
        Warten([&] { return planen->isEnabled(); }, 600000, 0);  // the 10 ms ticks wake it
        const double sekunden = static_cast<double>(uhr.elapsed()) / 1000.0;
        const double cpu = ThreadMs() - cpuVorher;
        const std::size_t ticks = takt.luecken.size();
        Warten([&] { return takt.luecken.size() > ticks; }, 60000, 0);  // the tick after the plan was shown
        takt.uhr.stop();
        fortschritt->removeEventFilter(&maler);
        if (!meldung->text().startsWith(QStringLiteral("3000 Intervalle geplant"))) {
            std::fprintf(stderr, "unerwartet: %s\n", qPrintable(meldung->text()));
            return 1;
        }
        // Half way, then "Abbrechen".
        Q_EMIT zielwert->textEdited(zielwert->text());  // the plan is old: plan again
        QTest::mouseClick(planen, Qt::LeftButton);
        Warten([&] { return fortschritt->value() >= 1500 || planen->isEnabled(); }, 600000, 10);
        QElapsedTimer stopp;
        stopp.start();
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        Warten([&] { return planen->isEnabled(); }, 60000, 1);
        const double abbruch = static_cast<double>(stopp.nsecsElapsed()) / 1e6;
        const qint64 zeigen = takt.luecken.empty() ? 0 : takt.luecken.back();
        // The gaps while planning: all but the last, in which the plan was shown.
        std::vector<qint64> planend(takt.luecken.begin(), takt.luecken.end() - (takt.luecken.empty() ? 0 : 1));
        const qint64 laengste = planend.empty() ? 0 : *std::max_element(planend.begin(), planend.end());
        std::printf("%-4d %8.2f %9lld ms %6lld ms %13lld %13.1f /s %6.0f ms %3.0f%% %12.1f\n", lauf, sekunden,
                    static_cast<long long>(laengste), static_cast<long long>(Perzentil(planend, 95)),
                    static_cast<long long>(zeigen), maler.gemalt / sekunden, cpu, cpu / (sekunden * 10.0), abbruch);
        std::fflush(stdout);
        Q_EMIT zielwert->textEdited(zielwert->text());
    }
    plan->close();
    return 0;
}
