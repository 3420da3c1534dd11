// Menu shortcuts typed in the input boxes reach the menu, not the box's own
// binding of the key; pasting stays possible by Shift+Insert and the context
// menu. Run offscreen and under xcb, whose key bindings differ (Ctrl+U deletes
// the line of a line edit only under X11).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/tastenkuerzel.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

// A window as the planning windows are built: a menu with the shortcuts the
// windows use and two input boxes.
struct Testfenster {
    Testfenster() {
        fenster.setObjectName(QStringLiteral("frmTest"));
        auto* flaeche = new QWidget(&fenster);
        new QVBoxLayout(flaeche);
        fenster.setCentralWidget(flaeche);
        for (const char* name : {"txtEins", "txtZwei"}) {
            auto* feld = new platform::TextFeld(flaeche);
            feld->setObjectName(QLatin1String(name));
            flaeche->layout()->addWidget(feld);
        }
        QMenuBar* leiste = fenster.menuBar();
        QMenu* f = platform::Menue(leiste, "mnuFenster", QStringLiteral("Fenster"));
        schliessen = platform::Eintrag(f, "mnuCloseWindow", QStringLiteral("Schließen"), QKeySequence("Ctrl+S"));
        QMenu* exe = platform::Menue(leiste, "mnuExe", QStringLiteral("Ausführen"));
        berechnung = platform::Eintrag(exe, "mnuCalc", QStringLiteral("Berechnung"), QKeySequence("Ctrl+B"));
        planen = platform::Eintrag(exe, "mnuPlanCap", QStringLiteral("Plane"), QKeySequence("Ctrl+K"));
        vergleich = platform::Eintrag(exe, "mnuVglErlangC", QStringLiteral("Erlang C Vergleich"), QKeySequence("Ctrl+V"));
        QMenu* hilfe = platform::Menue(leiste, "mnuHelp", QStringLiteral("Hilfe"));
        themen = platform::Eintrag(hilfe, "mnuHelpTopics", QStringLiteral("Hilfe Themen"), QKeySequence("F1"));
        ueber = platform::Eintrag(hilfe, "mnuAbout", QStringLiteral("Über Telidor"), QKeySequence("Ctrl+U"));
        fenster.show();
        fenster.activateWindow();
        aktiv = QTest::qWaitForWindowActive(&fenster);
    }
    platform::TextFeld* Feld(const char* name, Ort ort = Ort::current()) {
        return Finde<platform::TextFeld*>(&fenster, QLatin1String(name), ort);
    }

    QMainWindow fenster;
    QAction* schliessen = nullptr;
    QAction* berechnung = nullptr;
    QAction* planen = nullptr;
    QAction* vergleich = nullptr;
    QAction* themen = nullptr;
    QAction* ueber = nullptr;
    bool aktiv = false;
};

}  // namespace

class TestTastenkuerzel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    void kuerzelAusEingaben() {
        Testfenster t;
        QVERIFY(t.aktiv);
        MenuekuerzelAusEingaben(&t.fenster, {"Ctrl+U", "Ctrl+V", "Ctrl+S", "Ctrl+K", "Ctrl+B", "F1"});
    }

    // The menu command runs once and the box keeps its text and its focus.
    void befehlLaeuft() {
        Testfenster t;
        QVERIFY(t.aktiv);
        platform::TextFeld* feld = t.Feld("txtEins");
        feld->setFocus(Qt::TabFocusReason);
        feld->setText(QStringLiteral("42"));
        feld->deselect();
        QApplication::clipboard()->setText(QStringLiteral("777"));
        QSignalSpy ueber(t.ueber, &QAction::triggered);
        QSignalSpy vergleich(t.vergleich, &QAction::triggered);
        QTest::keyClick(feld, Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ueber.size(), 1);
        QCOMPARE(vergleich.size(), 1);
        QCOMPARE(feld->text(), QStringLiteral("42"));
        QVERIFY(feld->hasFocus());
    }

    // With no enabled menu item on the key, the box keeps its own binding;
    // Shift+Insert pastes whatever the menus carry.
    void einfuegenBleibt() {
        Testfenster t;
        QVERIFY(t.aktiv);
        platform::TextFeld* feld = t.Feld("txtZwei");
        feld->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("777"));

        QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(feld->text(), QStringLiteral("777"));

        feld->clear();
        t.vergleich->setEnabled(false);
        QSignalSpy vergleich(t.vergleich, &QAction::triggered);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld->text(), QStringLiteral("777"));
        QCOMPARE(vergleich.size(), 0);
    }

    // The context menu does not offer Ctrl+V for pasting while the menu item
    // takes it, and does again once the item is disabled.
    void kontextmenue() {
        Testfenster t;
        QVERIFY(t.aktiv);
        platform::TextFeld* feld = t.Feld("txtEins");
        feld->setText(QStringLiteral("12"));
        QApplication::clipboard()->setText(QStringLiteral("777"));
        // The text of a context menu item (by its untranslated caption), with
        // the key shown beside it.
        auto Eintrag = [&](const char* name) -> QString {
            const QString caption = QCoreApplication::translate("QLineEdit", name);
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(feld, &e);
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue) return QStringLiteral("no menu");
            QString text = QStringLiteral("no item");
            for (QAction* a : menue->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == caption) text = a->text();
            menue->close();
            return text;
        };
        const QString einfuegen = Eintrag("&Paste");
        QVERIFY2(!einfuegen.startsWith(QLatin1String("no ")) && !einfuegen.contains(QLatin1Char('\t')),
                 qPrintable(einfuegen));
        // Copying keeps its key: no menu item takes Ctrl+C.
        QVERIFY2(Eintrag("&Copy").contains(QLatin1Char('\t')), qPrintable(Eintrag("&Copy")));
        t.vergleich->setEnabled(false);
        QVERIFY2(Eintrag("&Paste").contains(QLatin1Char('\t')), qPrintable(Eintrag("&Paste")));
    }

    // The keys of a shortcut that ran a menu command are not reported as
    // released in the box: a calculation started with Ctrl+B from an input
    // keeps its results, as one started with Enter does. The next key typed
    // is reported again.
    void kuerzelNichtLosgelassen() {
        Testfenster t;
        QVERIFY(t.aktiv);
        platform::TextFeld* feld = t.Feld("txtEins");
        feld->setFocus(Qt::TabFocusReason);
        QSignalSpy berechnung(t.berechnung, &QAction::triggered);
        QSignalSpy losgelassen(feld, &platform::TextFeld::tasteLosgelassen);

        // Ctrl down, B down and up, Ctrl up.
        QTest::keyPress(feld, Qt::Key_B, Qt::ControlModifier);
        QTest::keyRelease(feld, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(berechnung.size(), 1);
        QCOMPARE(losgelassen.size(), 0);

        QTest::keyClick(feld, Qt::Key_5);
        QCOMPARE(losgelassen.size(), 1);
        QCOMPARE(losgelassen[0][0].toInt(), int(Qt::Key_5));
        // Ctrl released after other typing is an ordinary key again.
        QTest::keyPress(feld, Qt::Key_Control);
        QTest::keyRelease(feld, Qt::Key_Control);
        QCOMPARE(losgelassen.size(), 2);
    }

    // The main window: every shortcut of its menus from each of its inputs.
    void hauptfenster() {
        FrischesVerzeichnis dir;
        Anwendung app;
        app.ProgrammBeenden = [] {};
        auto log = std::make_shared<QStringList>();
        AlleAttrappen alle(app, log);
        ui::FrmHaupt& haupt = HauptErzeugen(app);
        const QStringList werte = {"100", "180", "0", "20", "0", "60", "0"};
        const QStringList eingaben = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                                      "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
        for (int i = 0; i < eingaben.size(); ++i)
            Finde<QLineEdit*>(&haupt, eingaben[i])->setText(werte[i]);
        MenuekuerzelAusEingaben(&haupt, {"Ctrl+R", "Ctrl+B", "Ctrl+F", "Ctrl+K", "Ctrl+O", "Ctrl+S", "Ctrl+G",
                                         "F1", "Ctrl+U"});
        if (QTest::currentTestFailed()) return;

        // Ctrl+U in a filled input shows the about box and keeps the input.
        auto* anzahl = Finde<QLineEdit*>(&haupt, QStringLiteral("txtInAnzahl"));
        anzahl->setFocus(Qt::TabFocusReason);
        anzahl->setText(QStringLiteral("100"));
        anzahl->deselect();
        log->clear();
        QTest::keyClick(anzahl, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(*log, QStringList({"About.Anzeigen"}));
        QCOMPARE(anzahl->text(), QStringLiteral("100"));
    }
};

QTEST_MAIN(TestTastenkuerzel)
#include "test_tastenkuerzel.moc"
