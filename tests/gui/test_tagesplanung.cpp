// The day-planning window through its controls: a forecast loaded by path and
// by paste planned exactly as the command line plans it, the plan saved with
// the command line's bytes, a running plan stopped, refused rows marked, and
// its settings written by Reset and at exit.
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <functional>

#include "platform/regional.h"
#include "platform/schrift.h"
#include "tests/gui/beispiel_aufbau.h"
#include "tests/gui/kommandozeilenplan.h"
#include "tests/gui/tastenkuerzel.h"
#include "tests/schichten/pruefer.h"
#include "tests/wochenprognose.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/tagesplandiagramm.h"
#include "ui/tagesplanung/tagesplanung.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

const QString kMontag = QStringLiteral(TELIDOR_QUELLEN "/examples/prognose_montag.csv");

// The answer waiting for the next file dialog, if one is armed.
QPointer<QTimer> gDialogAntwort;

// Drops an answer that no dialog took (a command refused before its
// dialog), so that it cannot answer the dialog of a later test.
void DateidialogVerwerfen() { delete gDialogAntwort; }

// Answers the next file dialog, once it is shown, with `antwort`.
void DateidialogBeantworten(std::function<void(QFileDialog*)> antwort) {
    DateidialogVerwerfen();
    auto* uhr = new QTimer;
    gDialogAntwort = uhr;
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [uhr, antwort] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        uhr->stop();
        uhr->deleteLater();
        antwort(dialog);
    });
    uhr->start();
}

// The file name typed into a file dialog and Enter.
void DateinameEingeben(QFileDialog* dialog, const QString& pfad) {
    auto* name = Finde<QLineEdit*>(dialog, QStringLiteral("fileNameEdit"));
    name->setText(pfad);
    QTest::keyClick(name, Qt::Key_Return);
}

// The main window's inputs that the example's rows leave to it: quarter hours.
struct PlanAufbau : BeispielAufbau {
    PlanAufbau() {
        Finde<QComboBox*>(haupt, QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
        QTest::keySequence(haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        if (plan) (void)Aktivieren(plan);
    }

    template <typename T = QWidget>
    T* Element(const char* name, Ort ort = Ort::current()) const {
        return Finde<T*>(plan, QLatin1String(name), ort);
    }
    QTableView* Tabelle() const { return Element<QTableView>("tblPlan"); }
    QAbstractItemModel* Modell() const { return Tabelle()->model(); }
    QString Meldung() const { return Element<QLabel>("lblMeldung")->text(); }

    void Laden(const QString& pfad) {
        Tippen(plan, QStringLiteral("txtCsvDatei"), pfad);
        QTest::keyClick(Element("txtCsvDatei"), Qt::Key_Return);
    }
    // Target kind chosen from the list as a user does, its value typed.
    void Ziel(const QString& art, const QString& wert, const QString& db = {}, const QString& kosten = {}) {
        auto* liste = Element<QComboBox>("cmbZiel");
        liste->setFocus();
        while (liste->currentIndex() > 0) QTest::keyClick(liste, Qt::Key_Up);
        while (liste->currentText() != art && liste->currentIndex() + 1 < liste->count())
            QTest::keyClick(liste, Qt::Key_Down);
        if (!wert.isEmpty()) Tippen(plan, QStringLiteral("txtZielWert"), wert);
        if (!db.isEmpty()) Tippen(plan, QStringLiteral("txtDeckungsbeitrag"), db);
        if (!kosten.isEmpty()) Tippen(plan, QStringLiteral("txtKostenTSR"), kosten);
    }
    bool Planen() {
        QTest::mouseClick(Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return Element<QPushButton>("cmdPlanen")->isEnabled(); }, 20000);
    }
    // Each planned row as the command line writes it: the label, the calls
    // and the result columns, joined by ";".
    QStringList Planzeilen() const {
        QStringList z;
        const QAbstractItemModel* m = Modell();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->headerData(r, Qt::Vertical).toString() == QLatin1String("*")) break;
            QStringList f = {m->index(r, 0).data().toString(), m->index(r, 1).data().toString()};
            for (int c = 8; c < m->columnCount(); ++c) f << m->index(r, c).data().toString();
            z << f.join(QLatin1Char(';'));
        }
        return z;
    }
    // A command of the "Datei" menu whose file dialog is answered with `pfad`.
    void SpeichernUnter(const QString& pfad, const char* befehl = "mnuSpeichernUnter") {
        DateidialogBeantworten([pfad](QFileDialog* dialog) { DateinameEingeben(dialog, pfad); });
        if (QLatin1String(befehl) == QLatin1String("mnuSpeichernUnter"))
            QTest::keySequence(plan, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        else
            Element<QAction>(befehl)->trigger();
    }

    QMainWindow* plan = nullptr;
};

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

}  // namespace

class TestTagesplanung : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DateidialogVerwerfen(); }
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // Loaded by path (Enter in the path box) and pasted from a spreadsheet
    // (Ctrl+V in the table, with and without the header row), the Monday is
    // planned row by row as the command line plans it, and "Speichern
    // unter…" writes the command line's bytes; for a staffing target with an
    // Erlang C count, one without, and the optimum.
    void wieDieKommandozeile_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("kosten");
        QTest::addColumn<QString>("shrinkage");
        QTest::addColumn<QStringList>("optionen");
        QTest::newRow("Service Level") << "Service Level" << "80" << "" << "" << "30"
                                       << QStringList{"--ziel", "Service Level", "--wert", "80", "--shrinkage", "30"};
        QTest::newRow("Lost Calls") << "Lost Calls" << "2,5" << "" << "" << ""
                                    << QStringList{"--ziel", "Lost Calls", "--wert", "2,5"};
        QTest::newRow("Optimum") << "Kosten/Nutzen Optimum" << "" << "5" << "30" << "12,5"
                                 << QStringList{"--deckungsbeitrag", "5", "--kosten", "30", "--shrinkage", "12,5"};
    }

    void wieDieKommandozeile() {
        QFETCH(QString, art);
        QFETCH(QString, wert);
        QFETCH(QString, db);
        QFETCH(QString, kosten);
        QFETCH(QString, shrinkage);
        QFETCH(QStringList, optionen);
        std::vector<std::string> o;
        for (const QString& s : optionen) o.push_back(s.toStdString());
        const QByteArray erwartet = Kommandozeilenplan(kMontag, o);
        QVERIFY(erwartet.startsWith("Intervall;Anzahl;TSR"));

        PlanAufbau a;
        QVERIFY(a.plan);
        a.Ziel(art, wert, db, kosten);
        Tippen(a.plan, QStringLiteral("txtShrinkage"), shrinkage);
        a.Laden(kMontag);
        QCOMPARE(a.Modell()->rowCount(), 49);  // 48 quarter hours and the row for typing
        QVERIFY(a.Planen());
        QVERIFY(a.Meldung().startsWith(QStringLiteral("48 Intervalle geplant.")));
        QCOMPARE(a.Planzeilen(), ZeilenDesPlans(erwartet));
        // The totals row: each total of the command line under the column it adds up.
        const QStringList summen = QString::fromUtf8(erwartet).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).last().split(';');
        const struct {
            const char* spalte;
            int feld;
            const char* einheit;
        } summenspalten[] = {{"Intervall", 0, ""},   {"Anzahl", 1, ""},      {"Lost Calls", 2, ""},
                             {"Service Level", 3, ""}, {"TSR", 4, " h"},     {"Köpfe", 5, " h"},
                             {"Deckungsbeitrag netto /h", 8, ""}};
        for (const auto& s : summenspalten) {
            int spalte = -1;
            for (int c = 0; c < a.Modell()->columnCount(); ++c)
                if (a.Modell()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(s.spalte)) spalte = c;
            if (spalte < 0) continue;  // the optimum's column in a staffing plan
            QCOMPARE(a.Modell()->index(49, spalte).data().toString(), summen[s.feld] + QString::fromUtf8(s.einheit));
        }

        const QString datei = a.verzeichnis.Pfad() + QStringLiteral("/plan.csv");
        a.SpeichernUnter(datei);
        QFile gespeichert(datei);
        QVERIFY(gespeichert.open(QIODevice::ReadOnly));
        QCOMPARE(gespeichert.readAll(), erwartet);

        // The same rows pasted, as a spreadsheet copies them: by tabs.
        QFile quelle(kMontag);
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(quelle.readAll());
        text.replace(QLatin1Char(';'), QLatin1Char('\t'));
        for (const bool mitKopf : {true, false}) {
            QString t = text;
            if (!mitKopf) {
                // Without the header into the first cell of an emptied table.
                t = t.section(QLatin1Char('\n'), 1);
                QVERIFY(Aktivieren(a.plan));
                a.Tabelle()->selectAll();
                QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+-")));
                QCOMPARE(a.Modell()->rowCount(), 1);
                a.Tabelle()->setCurrentIndex(a.Modell()->index(0, 0));
            }
            QApplication::clipboard()->setText(t);
            a.Tabelle()->setFocus();
            QTest::keySequence(a.Tabelle(), QKeySequence::Paste);
            QCOMPARE(a.Modell()->rowCount(), 49);
            QVERIFY(a.Planen());
            QCOMPARE(a.Planzeilen(), ZeilenDesPlans(erwartet));
        }
    }

    // The window's menu shortcuts reach their commands from every input box
    // (with a plan, so that saving and printing are enabled).
    void tastenkuerzel() {
        PlanAufbau a;
        a.Ziel(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Laden(kMontag);
        QVERIFY(a.Planen());
        MenuekuerzelAusEingaben(a.plan,
                                {"Ctrl+S", "Ctrl+O", "Ctrl+Shift+S", "Ctrl+P", "F5", "Ctrl+Return", "Ctrl+Shift+B",
                                 "Ctrl+Shift+P", "Ctrl+-", "F1", "Ctrl+U"});
    }

    // "Öffnen…" loads the file chosen in its dialog, and the next dialog
    // starts in that file's folder.
    void oeffnen() {
        PlanAufbau a;
        const QString ordner = a.verzeichnis.Pfad() + QStringLiteral("/prognosen");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(QFile::copy(kMontag, ordner + QStringLiteral("/montag.csv")));
        QString start;
        auto Antworten = [&start](const QString& datei) {
            DateidialogBeantworten([&start, datei](QFileDialog* dialog) {
                start = dialog->directory().absolutePath();
                if (datei.isEmpty())
                    dialog->reject();
                else
                    DateinameEingeben(dialog, datei);
            });
        };
        Antworten(ordner + QStringLiteral("/montag.csv"));
        QTest::mouseClick(a.Element<QPushButton>("cmdOeffnen"), Qt::LeftButton);
        QCOMPARE(a.Modell()->rowCount(), 49);
        QCOMPARE(a.Element<QLineEdit>("txtCsvDatei")->text(), ordner + QStringLiteral("/montag.csv"));
        Tippen(a.plan, QStringLiteral("txtCsvDatei"), QString());
        Antworten(QString());
        start.clear();
        QVERIFY(Aktivieren(a.plan));
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(start, ordner);
        QCOMPARE(a.Modell()->rowCount(), 49);  // cancelled: nothing changed
    }

    // The chart shows every planned interval; it is saved as a picture and
    // the plan as a PDF through their file dialogs.
    void diagrammBildUndPdf() {
        PlanAufbau a;
        a.Ziel(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Laden(kMontag);
        QVERIFY(!a.Element<QAction>("mnuBildSpeichern")->isEnabled());
        QVERIFY(a.Planen());
        auto* diagramm = a.Element<ui::TagesplanAnsicht>("picTagesplan");
        QCOMPARE(diagramm->Diagramm()->Punkte().size(), std::size_t{48});
        QCOMPARE(diagramm->Diagramm()->Punkte()[14].label, std::string("Mo 10:30"));
        QCOMPARE(diagramm->Diagramm()->Punkte()[14].TSR, 20);

        const struct {
            const char* befehl;
            const char* datei;
            QByteArray anfang;
        } faelle[] = {{"mnuBildSpeichern", "/plan.png", "\x89PNG"}, {"mnuPdf", "/plan.pdf", "%PDF"}};
        for (const auto& f : faelle) {
            const QString pfad = a.verzeichnis.Pfad() + QLatin1String(f.datei);
            a.SpeichernUnter(pfad, f.befehl);
            QFile datei(pfad);
            QVERIFY2(datei.open(QIODevice::ReadOnly), f.datei);
            QVERIFY(datei.readAll().startsWith(f.anfang));
        }
        // A new forecast empties the chart.
        a.Laden(kMontag);
        QVERIFY(diagramm->Diagramm()->Punkte().empty());
    }

    // The tab "Schichten" takes the heads of the day plan as its requirement:
    // planned shifts cover every interval's heads (checked by the plan
    // checker), a new plan marks them old, and a new forecast empties it.
    void schichtenDesPlans() {
        PlanAufbau a;
        a.Ziel(QStringLiteral("Service Level"), QStringLiteral("80"));
        Tippen(a.plan, QStringLiteral("txtShrinkage"), QStringLiteral("30"));
        a.Laden(kMontag);
        QVERIFY(a.Planen());
        const QStringList tag = a.Planzeilen();

        auto* seiten = a.Element<QTabWidget>("tabSeiten");
        QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {}, seiten->tabBar()->tabRect(1).center());
        auto* seite = a.Element<ui::SchichtenSeite>("tabSchichten");
        QCOMPARE(seiten->currentWidget(), seite);

        const auto wahl = ui::SchichtenSeite::SetzeDateiWahl(
            [](QWidget*, const QString&, const QString&, bool, QString*) {
                return QStringLiteral(TELIDOR_QUELLEN "/examples/schichtregeln.csv");
            });
        QTest::mouseClick(a.Element<QPushButton>("cmdRegelnLaden"), Qt::LeftButton);
        ui::SchichtenSeite::SetzeDateiWahl(wahl);
        QTest::mouseClick(a.Element<QPushButton>("cmdSchichtenPlanen"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([seite] { return seite->ErgebnisAktuell(); }, 60000));

        const auto& e = *seite->Ergebnisse();
        QCOMPARE(e.bedarf.koepfe.size(), std::size_t(tag.size()));
        for (int i = 0; i < tag.size(); ++i) {
            const QStringList f = tag[i].split(QLatin1Char(';'));
            QCOMPARE(QString::fromStdString(e.bedarf.labels[i]), f[0]);
            QCOMPARE(QString::number(e.bedarf.koepfe[i]), f[f.size() - 2]);  // Köpfe, before the value reached
        }
        const auto fehler = schichten::test::PruefePlan(e.bedarf, e.regeln, e.plan, e.umlaufend, e.unterdeckung);
        QVERIFY2(fehler.empty(), fehler.empty() ? "" : fehler.front().c_str());

        // Another shrinkage, planned again: the shifts no longer fit.
        QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {}, seiten->tabBar()->tabRect(0).center());
        Tippen(a.plan, QStringLiteral("txtShrinkage"), QStringLiteral("20"));
        QVERIFY(a.Planen());
        QVERIFY(!seite->ErgebnisAktuell());
    }

    // A week at loads up to the largest one accepted: "Abbrechen" stops the
    // run and gives the window back at once, and the next run plans every
    // row. The run is held back (its one worker thread kept busy) until
    // after "Abbrechen" and the next "Planen", so that a busy machine cannot
    // finish it first and the stopped run ends while the next one runs.
    void abbrechen() {
        PlanAufbau a;
        const QString woche = a.verzeichnis.Pfad() + QStringLiteral("/woche.csv");
        Schreiben(woche, QByteArray::fromStdString(testdaten::Wochenprognose()));
        a.Ziel(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Laden(woche);
        QThreadPool* pool = &ui::Tagesplanung::Rechenpool();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore frei;
        pool->start([&frei] { (void)frei.tryAcquire(1, 30000); });
        QTest::mouseClick(a.Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
        QVERIFY(a.Element<QPushButton>("cmdAbbrechen")->isEnabled());
        QVERIFY(a.Element<QProgressBar>("prgPlanen")->isVisible());
        QTest::mouseClick(a.Element<QPushButton>("cmdAbbrechen"), Qt::LeftButton);
        // Back at once, without waiting for the worker thread.
        QCOMPARE(a.Meldung(), QStringLiteral("Planung abgebrochen."));
        QVERIFY(a.Element<QPushButton>("cmdPlanen")->isEnabled());
        QVERIFY(!a.Element<QPushButton>("cmdAbbrechen")->isEnabled());
        QVERIFY(!a.Element<QProgressBar>("prgPlanen")->isVisible());
        QCOMPARE(a.Modell()->rowCount(), 673);  // no totals row

        // Planned again while the stopped run still waits: its end changes nothing.
        QTest::mouseClick(a.Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
        frei.release();
        QVERIFY(QTest::qWaitFor([&a] { return a.Element<QPushButton>("cmdPlanen")->isEnabled(); }, 60000));
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        QVERIFY(a.Meldung().startsWith(QStringLiteral("672 Intervalle geplant.")));
        QCOMPARE(a.Modell()->rowCount(), 675);  // the totals and the busiest interval below

        // A changed input greys the plan until it is planned again.
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("85"));
        QVERIFY(a.Meldung().contains(QStringLiteral("veraltet")));
        QCOMPARE(a.Modell()->index(0, 8).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(150, 150, 150));
    }

    // Rows the command line would refuse: the cell at fault is marked with
    // the reason as its tooltip, the row is left out of the totals and the
    // window says so; the plan of the other rows is shown but not saved.
    void fehlerhafteZellen() {
        PlanAufbau a;
        MeldungsRekorder rekorder;
        const QString datei = a.verzeichnis.Pfad() + QStringLiteral("/fehler.csv");
        Schreiben(datei, "Intervall;Anzahl;Talktime;Retry\n"
                         "Mo 08:00;20;;\n"
                         "Mo 08:15;12x;;\n"
                         "# eine Bemerkung\n"
                         "Mo 08:30;30;;150\n"
                         "Mo 08:45;40;0;\n");
        a.Ziel(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Laden(datei);
        QVERIFY(a.Planen());
        const struct {
            int zeile, spalte;
            const char* tooltip;
        } faelle[] = {
            {1, 1, "Zeile 3, Spalte Anzahl: \"12x\" ist keine Zahl"},
            {2, 7, "Zeile 5: "},
            {3, 2, "Zeile 6: "},
        };
        const QAbstractItemModel* m = a.Modell();
        for (const auto& f : faelle) {
            const QModelIndex zelle = m->index(f.zeile, f.spalte);
            QVERIFY2(zelle.data(Qt::ToolTipRole).toString().startsWith(QString::fromUtf8(f.tooltip)),
                     qPrintable(zelle.data(Qt::ToolTipRole).toString()));
            const QColor zellfarbe = zelle.data(Qt::BackgroundRole).value<QBrush>().color();
            const QColor zeilenfarbe = m->index(f.zeile, 0).data(Qt::BackgroundRole).value<QBrush>().color();
            QVERIFY(zellfarbe != zeilenfarbe);
            QCOMPARE(zellfarbe.red(), 255);
            QVERIFY(m->index(f.zeile, 8).data().toString().isEmpty());
        }
        QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());
        QVERIFY(a.Meldung().startsWith(QStringLiteral("1 Intervalle geplant. 3 Zeilen nicht geplant")));
        QVERIFY(a.Meldung().contains(QStringLiteral("Zeile 3, Spalte Anzahl")));
        QCOMPARE(m->index(5, 1).data().toString(), QStringLiteral("20"));  // the totals: only the good row

        a.SpeichernUnter(a.verzeichnis.Pfad() + QStringLiteral("/plan.csv"));
        QCOMPARE(rekorder.meldungen.size(), 1);
        QVERIFY(rekorder.meldungen[0].text.startsWith(QStringLiteral("Zeile 3")));
        QVERIFY(!QFile::exists(a.verzeichnis.Pfad() + QStringLiteral("/plan.csv")));

        // A file refused as a whole leaves the table as it was and says why.
        Schreiben(datei, "Intervall;Anzahl;Anzahl\nMo 08:00;20;21\n");
        a.Laden(datei);
        QCOMPARE(rekorder.meldungen.size(), 2);
        QCOMPARE(rekorder.meldungen[1].text, QStringLiteral("Zeile 1, Spalte Anzahl: kommt zweimal vor"));
        QCOMPARE(m->rowCount(), 7);  // four rows, the row for typing, the totals and the busiest interval
        // A column that means nothing for the plan is passed over, with a note.
        Schreiben(datei, "Datum;Intervall;Anzahl\n13.12.;Mo 08:00;20\n");
        a.Laden(datei);
        QCOMPARE(m->rowCount(), 2);
        QVERIFY2(a.Meldung().contains(QStringLiteral("Übergangen: die Spalte(n) Datum")), qPrintable(a.Meldung()));
    }

    // TagesplanungPar.dat at exit: the window's settings, or, where the
    // main window's options say not to keep them, the defaults.
    void beenden_data() {
        QTest::addColumn<bool>("speichern");
        QTest::newRow("speichern") << true;
        QTest::newRow("nicht speichern") << false;
    }

    void beenden() {
        QFETCH(bool, speichern);
        PlanAufbau a;
        for (const char* option : {"mnuSaveSettings", "mnuSaveData"})
            Finde<QAction*>(a.haupt, QLatin1String(option))->setChecked(speichern);
        a.Ziel(QStringLiteral("Auslastung"), QStringLiteral("75"));
        Tippen(a.plan, QStringLiteral("txtShrinkage"), QStringLiteral("30"));
        a.Laden(kMontag);
        a.plan->resize(900, 600);
        a.Tabelle()->horizontalHeader()->resizeSection(0, 123);
        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+B")));  // "Beenden" in the main window
        const QByteArray beendet = Dateiinhalt("TagesplanungPar.dat");
        if (!speichern) {
            QCOMPARE(beendet, QByteArray("Datei=\nOrdner=\nZiel=Service Level\nZielwert=\nDeckungsbeitrag=\n"
                                         "KostenTSR=\nShrinkage=\nSpalten=\nFenster=\nRegeldatei=\nRegelnGeaendert=0\n"
                                         "Umlaufend=0\nUnterdeckung=\nZeitlimit=10\n"));
            return;
        }
        QVERIFY2(beendet.startsWith("Datei=" + kMontag.toUtf8() + "\nOrdner=\nZiel=Auslastung\nZielwert=75\n"
                                    "Deckungsbeitrag=\nKostenTSR=\nShrinkage=30\nSpalten=123,"),
                 beendet.constData());
        QVERIFY2(beendet.contains("\nFenster=900,600\n"), beendet.constData());
    }

    void resetUndWiederOeffnen() {
        PlanAufbau a;
        a.Ziel(QStringLiteral("ASA"), QStringLiteral("12"));
        a.Laden(kMontag);
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+S")));  // the window's "Schließen"
        QVERIFY(Dateiinhalt("TagesplanungPar.dat").startsWith("Datei=" + kMontag.toUtf8() + "\nOrdner=\nZiel=ASA\nZielwert=12\n"));
        // Opened again: as it was closed, the forecast still there.
        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        a.plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        QVERIFY(a.plan);
        QCOMPARE(a.Element<QComboBox>("cmbZiel")->currentText(), QStringLiteral("ASA"));
        QCOMPARE(a.Modell()->rowCount(), 49);

        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+R")));
        QTRY_VERIFY(!OffenesFenster(QStringLiteral("frmTagesplanung")));
        QVERIFY(Dateiinhalt("TagesplanungPar.dat")
                    .startsWith("Datei=\nOrdner=\nZiel=Service Level\nZielwert=\nDeckungsbeitrag=\nKostenTSR=\n"
                                "Shrinkage=\nSpalten="));
    }
};

QTEST_MAIN(TestTagesplanung)
#include "test_tagesplanung.moc"
