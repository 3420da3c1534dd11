// The day-planning window's target list through its controls: rows added,
// chosen, typed and removed by keyboard, the plan of several targets equal
// to the command line's, the rows kept in TagesplanungPar.dat, and the list
// switched off by the optimum.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "platform/regional.h"
#include "platform/schrift.h"
#include "tests/gui/beispiel_aufbau.h"
#include "tests/gui/kommandozeilenplan.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

const QString kMontag = QStringLiteral(TELIDOR_QUELLEN "/examples/prognose_montag.csv");

// The main window holding the worked example in quarter hours, and the day
// plan opened by its shortcut.
struct Aufbau : BeispielAufbau {
    Aufbau() {
        Finde<QComboBox*>(haupt, QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
        QTest::keySequence(haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        if (plan) (void)Aktivieren(plan);
    }
    template <typename T = QWidget>
    T* Element(const QString& name, Ort ort = Ort::current()) const {
        return Finde<T*>(plan, name, ort);
    }
    // A kind chosen by the arrow keys, as a user picks it from a closed list.
    void Art(const QString& liste, const QString& art) {
        auto* l = Element<QComboBox>(liste);
        l->setFocus(Qt::TabFocusReason);
        while (l->currentIndex() > 0) QTest::keyClick(l, Qt::Key_Up);
        while (l->currentText() != art && l->currentIndex() + 1 < l->count()) QTest::keyClick(l, Qt::Key_Down);
    }
    // "Weiteres Ziel" from the keyboard: the button reached and pressed by
    // Space; the new row's kind has the focus then.
    void Hinzufuegen() {
        auto* knopf = Element<QPushButton>(QStringLiteral("cmdZielHinzufuegen"));
        // The button is laid out and to be seen, also before any further target.
        if (knopf->visibleRegion().isEmpty()) QFAIL("\"Weiteres Ziel\" ist nicht zu sehen");
        knopf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(knopf, Qt::Key_Space);
    }
    bool Planen() {
        QTest::mouseClick(Element<QPushButton>(QStringLiteral("cmdPlanen")), Qt::LeftButton);
        return QTest::qWaitFor([this] { return Element<QPushButton>(QStringLiteral("cmdPlanen"))->isEnabled(); },
                               20000);
    }
    // Each planned row as the command line writes it (label, calls, results).
    QStringList Planzeilen() const {
        QStringList z;
        const QAbstractItemModel* m = Element<QTableView>(QStringLiteral("tblPlan"))->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->headerData(r, Qt::Vertical).toString() == QLatin1String("*")) break;
            QStringList f = {m->index(r, 0).data().toString(), m->index(r, 1).data().toString()};
            for (int c = 8; c < m->columnCount(); ++c) f << m->index(r, c).data().toString();
            z << f.join(QLatin1Char(';'));
        }
        return z;
    }
    QMainWindow* plan = nullptr;
};

}  // namespace

class TestZielliste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // Service level, occupancy at most and lost calls at most, typed into
    // three rows: the window plans every interval as the command line does;
    // with an occupancy minimum beside them, the missed targets are named.
    void wieDieKommandozeile_data() {
        QTest::addColumn<QString>("zweite");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Max. Auslastung") << "Max. Auslastung" << "85";
        QTest::newRow("Auslastung") << "Auslastung" << "75";
    }
    void wieDieKommandozeile() {
        QFETCH(QString, zweite);
        QFETCH(QString, wert);
        Aufbau a;
        QVERIFY(a.plan);
        a.Art(QStringLiteral("cmbZiel"), QStringLiteral("Service Level"));
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("80"));
        a.Hinzufuegen();
        QCOMPARE(QApplication::focusWidget(), a.Element(QStringLiteral("cmbZiel2")));
        a.Art(QStringLiteral("cmbZiel2"), zweite);
        QCOMPARE(a.Element<QLabel>(QStringLiteral("lblZielBedingung2"))->text(),
                 zweite == QLatin1String("Auslastung") ? QStringLiteral("Mindestens") : QStringLiteral("Maximal"));
        Tippen(a.plan, QStringLiteral("txtZielWert2"), wert);
        a.Hinzufuegen();
        a.Art(QStringLiteral("cmbZiel3"), QStringLiteral("Lost Calls"));
        Tippen(a.plan, QStringLiteral("txtZielWert3"), QStringLiteral("5"));
        Tippen(a.plan, QStringLiteral("txtCsvDatei"), kMontag);
        QTest::keyClick(a.Element(QStringLiteral("txtCsvDatei")), Qt::Key_Return);
        QVERIFY(a.Planen());
        const QStringList erwartet = ZeilenDesPlans(
            Kommandozeilenplan(kMontag, {"--ziel", "Service Level", "--wert", "80", "--ziel", zweite.toStdString(),
                                         "--wert", wert.toStdString(), "--ziel", "Lost Calls", "--wert", "5"}));
        QCOMPARE(erwartet.size(), 48);
        QCOMPARE(a.Planzeilen(), erwartet);
        if (zweite == QLatin1String("Auslastung"))
            QVERIFY2(erwartet.first().endsWith(QStringLiteral(";Auslastung: 60,2")), qPrintable(erwartet.first()));
    }

    // Rows added and removed by keyboard: the rows after a removed one move
    // up and take its number, names and place in the Tab order.
    void hinzufuegenUndEntfernen() {
        Aufbau a;
        QVERIFY(a.plan);
        int n = 2;
        for (const char* art : {"ASA", "P(0)", "Trunk Load"}) {
            a.Hinzufuegen();
            a.Art(QStringLiteral("cmbZiel") + QString::number(n++), QLatin1String(art));
        }
        QCOMPARE(a.Element(QStringLiteral("txtZielWert3"))->accessibleName(), QStringLiteral("Zielwert 3"));
        auto* entfernen = a.Element<QPushButton>(QStringLiteral("cmdZielEntfernen2"));
        QCOMPARE(entfernen->accessibleName(), QStringLiteral("Ziel 2 entfernen"));
        entfernen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(entfernen, Qt::Key_Space);
        QTRY_COMPARE(a.plan->findChildren<QComboBox*>(QStringLiteral("cmbZiel4")).size(), 0);
        QCOMPARE(a.Element<QComboBox>(QStringLiteral("cmbZiel2"))->currentText(), QStringLiteral("P(0)"));
        QCOMPARE(a.Element<QComboBox>(QStringLiteral("cmbZiel3"))->currentText(), QStringLiteral("Trunk Load"));
        QCOMPARE(a.Element<QLabel>(QStringLiteral("lblZielEinheit3"))->text(), QStringLiteral("Leitungen"));
        // The focus stays on the row that moved up, and Tab walks the rows in order.
        QCOMPARE(QApplication::focusWidget(), a.Element(QStringLiteral("cmdZielEntfernen2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a.Element(QStringLiteral("cmbZiel3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a.Element(QStringLiteral("txtZielWert3")));
        // At most eight targets: the button stops there.
        for (int i = 0; i < 5; ++i) a.Hinzufuegen();
        QVERIFY(!a.Element(QStringLiteral("cmdZielHinzufuegen"))->isEnabled());
        QVERIFY(a.Element(QStringLiteral("cmbZiel8")));
    }

    // "Weiteres Ziel" by its mnemonic, from the first target's value box.
    void mnemonik() {
        Aufbau a;
        QVERIFY(a.plan);
        auto* wert = a.Element(QStringLiteral("txtZielWert"));
        wert->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wert, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(QApplication::focusWidget() == a.plan->findChild<QWidget*>(QStringLiteral("cmbZiel2")));
    }

    // A value the kind does not allow is refused, naming row and kind; the
    // optimum switches the list off.
    void abgelehntUndOptimum() {
        Aufbau a;
        QVERIFY(a.plan);
        a.Art(QStringLiteral("cmbZiel"), QStringLiteral("Service Level"));
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("80"));
        a.Hinzufuegen();
        Tippen(a.plan, QStringLiteral("txtZielWert2"), QStringLiteral("120"));
        Tippen(a.plan, QStringLiteral("txtCsvDatei"), kMontag);
        QTest::keyClick(a.Element(QStringLiteral("txtCsvDatei")), Qt::Key_Return);
        const auto vorher = a.meldungen.meldungen.size();
        QVERIFY(a.Planen());
        QCOMPARE(a.meldungen.meldungen.size(), vorher + 1);
        QCOMPARE(a.meldungen.meldungen.last().text,
                 QStringLiteral("Der Zielwert \"120\" ist für Max. Auslastung nicht zulässig."));
        a.Art(QStringLiteral("cmbZiel"), QStringLiteral("Kosten/Nutzen Optimum"));
        QVERIFY(!a.Element(QStringLiteral("fraWeitereZiele"))->isEnabled());
    }

    // The rows are kept when the window closes and shown again when it opens;
    // a file of one target, as every earlier one, opens with none.
    void gespeichertUndWiederGeoeffnet() {
        Aufbau a;
        QVERIFY(a.plan);
        a.Art(QStringLiteral("cmbZiel"), QStringLiteral("Max. Auslastung"));
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("85"));
        a.Hinzufuegen();
        a.Art(QStringLiteral("cmbZiel2"), QStringLiteral("Service Level"));
        Tippen(a.plan, QStringLiteral("txtZielWert2"), QStringLiteral("80"));
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+S")));  // the window's "Schließen"
        QVERIFY2(Dateiinhalt("TagesplanungPar.dat").contains("\nZiel=Max. Auslastung\nZielwert=85\nZiel2=Service Level\n"
                                                             "Zielwert2=80\n"),
                 Dateiinhalt("TagesplanungPar.dat").constData());
        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        a.plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        QVERIFY(a.plan);
        QCOMPARE(a.Element<QComboBox>(QStringLiteral("cmbZiel"))->currentText(), QStringLiteral("Max. Auslastung"));
        QCOMPARE(a.Element<QComboBox>(QStringLiteral("cmbZiel2"))->currentText(), QStringLiteral("Service Level"));
        QCOMPARE(a.Element<QLineEdit>(QStringLiteral("txtZielWert2"))->text(), QStringLiteral("80"));
    }
};

QTEST_MAIN(TestZielliste)
#include "zielliste_test.moc"
