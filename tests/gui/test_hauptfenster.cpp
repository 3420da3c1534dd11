// The main window through its controls: window slots, the check of the base
// parameters, enabling of the commands, clearing of results elsewhere, Reset,
// the currency, the estimate button and the shut-down.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "params/grundpar_file.h"
#include "params/settings_file.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "tests/gui/attrappe.h"
#include "ui/app/fenster_haken.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;
using telidor::ui::FrmHaupt;

namespace {

// The seven input object names in the order every value list in this file uses. Gueltig,
// overflowMeldung and reset index their values by this position, so reordering these names shifts
// every typed value into a different field.
const QStringList kEingaben = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                               "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
// The three opening buttons. AlleFrei checks their enabled state together with the four menu
// actions below.
const QStringList kBefehle = {"cmdPerf", "cmdTSR", "cmdOptimiere"};
// Menu actions that must be enabled and disabled together with the buttons in kBefehle.
const QStringList kMenuebefehle = {"mnuCalcPerf", "mnuPlanCap", "mnuGrafik", "mnuOptimiere"};

// A main window with every other window stood in for.
struct Aufbau {
    // Members are built in declaration order: verzeichnis, app, log, then alle. log therefore
    // already holds its list when alle receives it, and the constructor body runs only after all
    // four exist.
    Aufbau() : log(std::make_shared<QStringList>()) {
        // Shutdown only increments a counter here, so tests can check it ran exactly once while
        // the test process keeps running.
        app.ProgrammBeenden = [this] { ++beendet; };
        haupt = &HauptErzeugen(app);
        haupt->show();
        // Shortcuts reach only the active window.
        haupt->activateWindow();
        // aktiv records whether activation succeeded in time. Keyboard shortcuts and the
        // focus-driven showing of the estimate button depend on the window being active, and
        // schaetzenKnopf asserts this flag first.
        aktiv = QTest::qWaitForWindowActive(haupt);
    }
    // Returns the object AlleAttrappen keeps for window f. Its counters and fields are what the
    // tests read after a command.
    Attrappe& Von(Fenster f) { return alle.Von(f); }
    // The Ort default is evaluated at each call site, so the place handed to Finde is the test's
    // own call, not this helper.
    QPushButton* Knopf(const char* name, Ort ort = Ort::current()) {
        return Finde<QPushButton*>(haupt, QLatin1String(name), ort);
    }
    QAction* Menue(const char* name, Ort ort = Ort::current()) {
        return Finde<QAction*>(haupt, QLatin1String(name), ort);
    }
    // Types a record that every check accepts: 100 calls, talk time 180, wrap-up 0, SLO 20, 0
    // immediate hang-ups, ATA 60 and retry 0, in kEingaben order. Tests that need a rejected
    // record change single fields afterwards.
    void Gueltig() {
        const QStringList werte = {"100", "180", "0", "20", "0", "60", "0"};
        for (int i = 0; i < kEingaben.size(); ++i) Tippen(haupt, kEingaben[i], werte[i]);
    }
    // Left click at the widget's centre, the QTest default position.
    void Klick(const char* name) { QTest::mouseClick(Knopf(name), Qt::LeftButton); }
    // Returns true only when all three buttons and all four menu actions match frei. A single
    // mismatch returns false, so AlleFrei(false) proves every command is disabled, not merely that
    // one of them is.
    bool AlleFrei(bool frei) {
        for (const QString& k : kBefehle)
            if (Finde<QPushButton*>(haupt, k)->isEnabled() != frei) return false;
        for (const QString& m : kMenuebefehle)
            if (Finde<QAction*>(haupt, m)->isEnabled() != frei) return false;
        return true;
    }

    // Declared first, so it is constructed before the application and destroyed after everything
    // that might still write files into it.
    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    // Shared by every window object. Each records calls as "Window.Method" entries, which the
    // tests compare in order.
    std::shared_ptr<QStringList> log;
    AlleAttrappen alle{app, log};
    FrmHaupt* haupt = nullptr;
    // Number of times ProgrammBeenden ran; each shutdown path must leave it at 1.
    int beendet = 0;
    bool aktiv = false;
};

}  // namespace

// QTest runs the private slots in declaration order. Each slot builds its own window set, so no
// state carries over between slots except the region set in initTestCase.
class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all slots. The German region makes inputs with a decimal comma such as
    // "12345,75" and "0,5" parse as numbers, and a failure here stops the whole run.
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    void fensterUndSteuerelemente() {
        Aufbau a;
        QCOMPARE(a.haupt->windowTitle(), QStringLiteral("Eingabe Grundparameter"));
        // Commands disabled after loading from an empty directory.
        QVERIFY(a.AlleFrei(false));
        // The design size is the outer size, frame included.
        QCOMPARE(platform::PixelZuTwipsX(a.haupt->frameGeometry().width()), 5580);
        // Height is measured from the frame geometry as well, so the title bar counts towards it.
        QCOMPARE(platform::PixelZuTwipsY(a.haupt->frameGeometry().height()), 3495);
        for (const QString& name : kEingaben) {
            auto* box = Finde<platform::TextFeld*>(a.haupt, name);
            QVERIFY2(box, qPrintable(name));
            QVERIFY(box->alignment() & Qt::AlignRight);
            // Six characters can be typed, no more; a longer text set by the
            // program (such as a handed-over estimate) stays whole.
            Tippen(a.haupt, name, QStringLiteral("1234567"));
            QCOMPARE(box->text(), QStringLiteral("123456"));
            // setText bypasses the typing limit: eight characters stay.
            box->setText(QStringLiteral("12345,75"));
            QCOMPARE(box->text(), QStringLiteral("12345,75"));
            // Editing a text that is already longer than the limit still works. One Backspace
            // turns "12345,75" into "12345,7", which is seven characters and is not cut back to
            // six.
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), QStringLiteral("12345,7"));
        }
        // The interval list cannot be typed into. Its item order matters because clearFields and
        // reset choose index 2, which is "20 Min.".
        auto* intervall = Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"));
        QVERIFY(!intervall->isEditable());
        QStringList items;
        for (int i = 0; i < intervall->count(); ++i) items << intervall->itemText(i);
        QCOMPARE(items, QStringList({"Stunde", "30 Min.", "20 Min.", "15 Min."}));

        // Expected name, caption and shortcut of each menu action. An empty QKeySequence means no
        // shortcut and compares equal to an action that has none.
        const struct {
            const char* name;
            const char* text;
            QKeySequence taste;
        } menue[] = {
            {"mnuReset", "Reset", QKeySequence("Ctrl+R")},
            {"mnuBeenden", "Beenden", QKeySequence("Ctrl+B")},
            {"mnuCalcPerf", "Berechne Performance", QKeySequence("Ctrl+F")},
            {"mnuPlanCap", "Plane Personalkapazität", QKeySequence("Ctrl+K")},
            {"mnuOptimiere", "Optimiere Kosten/Nutzen", QKeySequence("Ctrl+O")},
            {"mnuEstimateATA", "Schätze Durchschn. Wartezeit bis Abbruch", QKeySequence("Ctrl+S")},
            {"mnuGrafik", "Zeichne Grafik", QKeySequence("Ctrl+G")},
            {"mnuTagesplanung", "Tagesplanung…", QKeySequence("Ctrl+T")},
            {"mnuSaveSettings", "Einstellungen beim Beenden speichern", QKeySequence()},
            {"mnuSaveData", "Daten beim Beenden speichern", QKeySequence()},
            {"mnuShowDefault", "Standard Eingabewerte anzeigen", QKeySequence()},
            {"mnuCurrencySymbol", "Währungssymbol...", QKeySequence()},
            {"mnuDollar", "$", QKeySequence()},
            {"mnuEuro", "€", QKeySequence()},
            {"mnuPound", "£", QKeySequence()},
            {"mnuYen", "¥", QKeySequence()},
            {"mnuHelpTopics", "Hilfe Themen", QKeySequence("F1")},
            {"mnuAbout", "Über Telidor", QKeySequence("Ctrl+U")},
        };
        // Each action must exist, carry the UTF-8 caption (umlauts, ellipsis, currency signs) and
        // its shortcut, and start unchecked after loading from an empty directory. This includes
        // the option and currency toggles.
        for (const auto& m : menue) {
            QAction* act = a.Menue(m.name);
            QVERIFY2(act, m.name);
            QCOMPARE(act->text(), QString::fromUtf8(m.text));
            QCOMPARE(act->shortcut(), m.taste);
            QVERIFY(!act->isChecked());
        }
    }

    // A further window brings its own command below the separator of
    // "Ausführen", in the order the windows were added (without a shortcut
    // when it has none); the command shows it, and the main window's
    // sequences ask it for the duties it has, and only for those.
    void weitereFenster() {
        // A further window that implements only showing and closing. It records calls in its own
        // list, separate from the shared log, so an empty list proves no other duty reached it.
        struct NurAnzeigen final : ui::WeiteresFenster {
            QStringList log;
            void Anzeigen() override { log << QStringLiteral("Anzeigen"); }
            void Schliessen() override { log << QStringLiteral("Schliessen"); }
        };
        // Built by hand instead of with Aufbau: Aufbau creates the main window in its constructor,
        // and Hinzufuegen has to run before HauptErzeugen.
        FrischesVerzeichnis verzeichnis;
        Anwendung app;
        // Shutdown is not under test here, so the handler does nothing.
        app.ProgrammBeenden = [] {};
        auto log = std::make_shared<QStringList>();
        AlleAttrappen alle{app, log};
        auto nur = std::make_shared<NurAnzeigen>();
        // Qt::Key_unknown stands for no shortcut, which the empty-shortcut check on the added
        // command confirms.
        app.Hinzufuegen(nur, ui::Menuebefehl{"mnuNurAnzeigen", "Nur anzeigen", Qt::Key_unknown});
        FrmHaupt* haupt = &HauptErzeugen(app);

        const QList<QAction*> befehle = Finde<QMenu*>(haupt, QStringLiteral("mnuExe"))->actions();
        // Guards the indexing below: with fewer than three actions, size() - 3 would be negative.
        QVERIFY(befehle.size() >= 3);
        QVERIFY(befehle[befehle.size() - 3]->isSeparator());
        QCOMPARE(befehle[befehle.size() - 2]->objectName(), QStringLiteral("mnuTagesplanung"));
        QCOMPARE(befehle.last()->objectName(), QStringLiteral("mnuNurAnzeigen"));
        QCOMPARE(befehle.last()->text(), QStringLiteral("Nur anzeigen"));
        QVERIFY(befehle.last()->shortcut().isEmpty());

        // Triggering the added command must call Anzeigen exactly once.
        befehle.last()->trigger();
        QCOMPARE(nur->log, QStringList({"Anzeigen"}));
        // Cleared so that the empty-list check after the sequences proves they sent it nothing.
        nur->log.clear();
        // Clearing, Reset's data and the appearance's defaults reach the day
        // plan's stand-in, which has those duties, and not the window without.
        log->clear();
        // Each braced entry wraps one step array in a span, so a single loop can hand all three
        // sequences to Ablauf.
        for (std::span<const ui::Schritt> ablauf : {std::span<const ui::Schritt>(ui::kClearFields),
                                                    std::span<const ui::Schritt>(ui::kResetDaten),
                                                    std::span<const ui::Schritt>(ui::kNotSaveSettings)})
            app.Ablauf(ablauf);
        QVERIFY(log->contains(QStringLiteral("Tagesplanung.ErgebnisseLeeren")));
        QVERIFY(log->contains(QStringLiteral("Tagesplanung.DateiSchreiben(erzwungen)")));
        QVERIFY(log->contains(QStringLiteral("Tagesplanung.InitializeSettings")));
        QVERIFY(nur->log.isEmpty());
        // Reset and shut-down close both.
        app.Ablauf(ui::kResetSchliessen);
        // Reset's closing sequence and shut-down's closing sequence each close both further
        // windows, which gives two "Schliessen" entries per window.
        app.Ablauf(ui::kBeendenSchliessen);
        QCOMPARE(nur->log, QStringList({"Schliessen", "Schliessen"}));
        QCOMPARE(log->count(QStringLiteral("Tagesplanung.Schliessen")), 2);
    }

    // Three slots below the main window; a closed window frees its slot and
    // the next window opened takes the lowest free one.
    void fensterplaetze() {
        // Slot positions: 300, 5100 and 9900 in opening order, 4800 apart, all at top 4320.
        Aufbau a;
        a.Gueltig();
        Attrappe& perf = a.Von(Fenster::CalcPerf);
        Attrappe& tsr = a.Von(Fenster::CalcTSR);
        Attrappe& opt = a.Von(Fenster::Optimize);

        a.Klick("cmdPerf");
        a.Klick("cmdTSR");
        a.Klick("cmdOptimiere");
        QCOMPARE(perf.links, 300);
        QCOMPARE(tsr.links, 5100);
        QCOMPARE(opt.links, 9900);
        for (Attrappe* w : {&perf, &tsr, &opt}) {
            QCOMPARE(w->oben, 4320);
            // The recorded left edge must match the real widget position, so placement moves the
            // widget and is not only stored.
            QCOMPARE(platform::FensterLinks(w->widget), w->links);
            QCOMPARE(platform::FensterOben(w->widget), 4320);
            // The first opening reads each window's file exactly once.
            QCOMPARE(w->Anzahl("DateiLesen"), 1);
        }
        // Slot numbers count from 1. A value of 0 means the window holds no slot, as the overflow
        // case further down shows.
        QCOMPARE(a.app.CalcPerfSlot, 1);
        QCOMPARE(a.app.CalcTSRSlot, 2);
        QCOMPARE(a.app.OptimizeSlot, 3);
        QVERIFY(a.app.CalcPerfOpened && a.app.CalcTSROpened && a.app.OptimizeOpened);

        // Opening an open window neither moves it nor reads its file again.
        a.Klick("cmdPerf");
        // The second opening shows the window again (two Anzeigen) but neither places it nor reads
        // its file again.
        QCOMPARE(perf.Anzahl("Platzieren"), 1);
        QCOMPARE(perf.Anzahl("DateiLesen"), 1);
        QCOMPARE(perf.Anzahl("Anzeigen"), 2);

        // With all three taken there is no fourth slot.
        QCOMPARE(a.app.WindowPosition(), 0);
        // Slots is indexed from 0, so slot number n is Slots[n - 1].
        QVERIFY(a.app.Slots[0].belegt && a.app.Slots[1].belegt && a.app.Slots[2].belegt);

        // Closing TSR frees Slots[1]. The next opening takes the lowest free slot, which is the
        // same one, so TSR returns to 5100.
        a.app.Schliessen(Fenster::CalcTSR);
        QVERIFY(!a.app.Slots[1].belegt && !a.app.CalcTSROpened);
        a.Klick("cmdTSR");
        QCOMPARE(tsr.links, 5100);

        // Now Slots[0] and Slots[1] are free. TSR, opened first, takes the lowest slot and lands
        // at 300, and Perf then gets 5100. A slot belongs to whichever window takes it, not to a
        // fixed window.
        a.app.Schliessen(Fenster::CalcPerf);
        a.app.Schliessen(Fenster::CalcTSR);
        a.Klick("cmdTSR");
        QCOMPARE(tsr.links, 300);
        a.Klick("cmdPerf");
        QCOMPARE(perf.links, 5100);

        // A window opened while every slot is taken goes to left 0, takes no
        // slot and frees none when it closes.
        a.app.Schliessen(Fenster::CalcPerf);
        // State here: TSR in Slots[0], Opt in Slots[2]. Perf's close just freed Slots[1], which is
        // marked taken again by hand.
        a.app.Slots[1].belegt = true;  // held by a window outside the three
        a.Klick("cmdPerf");
        QCOMPARE(perf.links, 0);
        // CalcPerfSlot 0 means Perf holds no slot. Closing it therefore must not clear Slots[0],
        // which TSR still holds.
        QCOMPARE(a.app.CalcPerfSlot, 0);
        a.app.Schliessen(Fenster::CalcPerf);
        QVERIFY(a.app.Slots[0].belegt && a.app.Slots[1].belegt && a.app.Slots[2].belegt);
    }

    // One row per rejected or accepted record. Each row checks all three opening commands.
    void overflowMeldung_data() {
        QTest::addColumn<QStringList>("werte");  // Anzahl, Talktime, Wrapup, SLO, Sofortaufleger, ATA, RetryProb
        QTest::addColumn<QString>("intervall");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fokus");
        const QString ueber = QStringLiteral("Überlauf");
        const QString fehler = QStringLiteral("Eingabefehler");
        const QString t1 = QStringLiteral("Die eingegebenen Parameter für das Gesprächsaufkommen sind zu hoch. "
                                          "Bitte kleinere Werte eingeben.");
        const QString t2 = QStringLiteral("Die durchschnittliche Anzahl eingehender Gespräche muss mindestens 1 sein.");
        const QString t3 = QStringLiteral("Die durchschnittliche Gesprächsdauer muss größer als Null sein.");
        const QString t4 = QStringLiteral("Die zumutbare Wartezeit ist zu hoch. Bitte kleineren Wert eingeben.");
        const QString t5 = QStringLiteral(
            "Die durchschnittliche Wartezeit bis Abbruch ist zu hoch. Bitte kleineren Wert eingeben.");
        const QString t6 = QStringLiteral(
            "Die durchschnittliche Anzahl eingehender Gespräche ist zu hoch. Bitte kleineren Wert eingeben.");
        const QString t7 = QStringLiteral("Die Wahrscheinlichkeit des wiederholten Anrufs nach Abbruch muss "
                                          "zwischen 0 und 100% liegen. Bitte Eingabe ändern.");
        const QString t8 = QStringLiteral("Die zumutbare Wartezeit darf nicht negativ sein. Bitte Eingabe ändern.");
        const QString t9 = QStringLiteral(
            "Die durchschnittliche Wartezeit bis Abbruch darf nicht negativ sein. Bitte Eingabe ändern.");
        const QString t10 = QStringLiteral(
            "Die durchschnittliche Nacharbeitszeit darf nicht negativ sein. Bitte Eingabe ändern.");
        const QString t11 = QStringLiteral("Der Anteil Sofortaufleger in Warteschleife muss zwischen 0 und 100% "
                                           "liegen. Bitte Eingabe ändern.");
        // Adds one row. For accepted rows (code 0) titel, text and fokus are never read.
        auto Zeile = [](const char* name, QStringList w, const char* iv, int code, QString titel, QString text,
                        const char* fokus) {
            QTest::newRow(name) << w << QString::fromUtf8(iv) << code << titel << text << QString::fromUtf8(fokus);
        };
        // One case per code, then the order of priority and the limits.
        Zeile("1 Last", {"14121", "180", "0", "20", "0", "60", "0"}, "Stunde", 1, ueber, t1, "txtInAnzahl");
        // The interval length counts: 3600 calls per 15 minutes at 180 s gives 3600 × 180 / 900 =
        // 720, above the 706 accepted in the hourly row.
        Zeile("1 Last im 15-Min.-Intervall", {"3600", "180", "0", "20", "0", "60", "0"}, "15 Min.", 1, ueber, t1,
              "txtInAnzahl");
        Zeile("2 Anzahl 0", {"0", "180", "0", "20", "0", "60", "0"}, "Stunde", 2, ueber, t2, "txtInAnzahl");
        Zeile("3 Talktime 0, Wrapup 0", {"100", "0", "0", "20", "0", "60", "0"}, "Stunde", 3, ueber, t3,
              "txtInTalktime");
        // The SLO limit is not a fixed number. 9000 is refused at talk time 180, and 8999 is still
        // refused when talk time is 12.
        Zeile("4 SLO 9000", {"100", "180", "0", "9000", "0", "60", "0"}, "Stunde", 4, ueber, t4, "txtInSLO");
        Zeile("4 SLO 8999 bei AHT 12", {"100", "12", "0", "8999", "0", "60", "0"}, "Stunde", 4, ueber, t4,
              "txtInSLO");
        // "1e7" is taken as a number, because the row expects the too-high message for the ATA
        // field.
        Zeile("5 ATA zu hoch", {"100", "180", "0", "20", "0", "1e7", "0"}, "Stunde", 5, ueber, t5, "txtInATA");
        // 20001 calls at talk time 1 is a load of only about 5.6 per hour-second ratio, far below
        // 706. Code 6 is therefore its own limit on the count, separate from code 1.
        Zeile("6 Anzahl je AHT", {"20001", "1", "0", "20", "0", "60", "0"}, "Stunde", 6, ueber, t6, "txtInAnzahl");
        // Codes 7 to 11 carry the title "Eingabefehler"; codes 1 to 6 carry "Überlauf".
        Zeile("7 RetryProb 150", {"100", "180", "0", "20", "0", "60", "150"}, "Stunde", 7, fehler, t7,
              "txtRetryProb");
        Zeile("8 SLO negativ", {"100", "180", "0", "-1", "0", "60", "0"}, "Stunde", 8, fehler, t8, "txtInSLO");
        Zeile("9 ATA negativ", {"100", "180", "0", "20", "0", "-5", "0"}, "Stunde", 9, fehler, t9, "txtInATA");
        Zeile("10 Wrapup negativ", {"100", "180", "-1", "20", "0", "60", "0"}, "Stunde", 10, fehler, t10,
              "txtInWrapup");
        Zeile("11 Sofortaufleger 150", {"100", "180", "0", "20", "150", "60", "0"}, "Stunde", 11, fehler, t11,
              "txtInSofortaufleger");
        // Rows with two faults fix the priority: 10 before 11, 11 before 7, 9 before 8, and 3
        // before both 2 and 1.
        Zeile("10 vor 11", {"100", "180", "-1", "20", "150", "60", "0"}, "Stunde", 10, fehler, t10, "txtInWrapup");
        Zeile("11 vor 7", {"100", "180", "0", "20", "150", "60", "150"}, "Stunde", 11, fehler, t11,
              "txtInSofortaufleger");
        // SLO and ATA are both negative; only the ATA message appears, with focus on the ATA
        // field.
        Zeile("9 vor 8", {"100", "180", "0", "-1", "0", "-1", "0"}, "Stunde", 9, fehler, t9, "txtInATA");
        Zeile("3 vor 2 und 1", {"0", "0", "0", "20", "0", "60", "0"}, "Stunde", 3, ueber, t3, "txtInTalktime");
        Zeile("706 Erlang angenommen", {"14120", "180", "0", "20", "0", "60", "0"}, "Stunde", 0, "", "", "");
        // 100 is inside the range for both percentage fields.
        Zeile("beide Prozent 100 angenommen", {"100", "180", "0", "20", "100", "60", "100"}, "Stunde", 0, "", "",
              "");
        // Decimal-comma inputs ("0,5", "12,5") must pass the check under the German region set in
        // initTestCase.
        Zeile("Dezimalkomma gerundet", {"10000", "180", "0,5", "20", "12,5", "60", "0"}, "Stunde", 0, "", "", "");
    }

    // Each opening command reads and checks the inputs first; a rejected
    // record is reported once and nothing is opened.
    void overflowMeldung() {
        QFETCH(QStringList, werte);
        QFETCH(QString, intervall);
        QFETCH(int, code);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(QString, fokus);

        // A fresh Aufbau for each command, so a window opened or refused by one command cannot
        // affect the next.
        for (const char* befehl : {"cmdPerf", "cmdTSR", "cmdOptimiere"}) {
            Aufbau a;
            // Collects every message shown while it exists. The checks below read its meldungen
            // list.
            MeldungsRekorder rekorder;
            for (int i = 0; i < kEingaben.size(); ++i) Tippen(a.haupt, kEingaben[i], werte[i]);
            auto* cmb = Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"));
            // Selects by visible text. "Stunde" and "15 Min." are both in the list checked in
            // fensterUndSteuerelemente.
            cmb->setCurrentIndex(cmb->findText(intervall));
            // Focus starts on SLO, so rows whose fokus is another field prove the check moved the
            // focus there.
            Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInSLO"))->setFocus();
            a.Klick(befehl);

            const Fenster ziel = QLatin1String(befehl) == QLatin1String("cmdPerf")  ? Fenster::CalcPerf
                                 : QLatin1String(befehl) == QLatin1String("cmdTSR") ? Fenster::CalcTSR
                                                                                    : Fenster::Optimize;
            // Accepted records: no message at all, and the target window is shown once.
            if (code == 0) {
                QVERIFY(rekorder.meldungen.isEmpty());
                QCOMPARE(a.Von(ziel).Anzahl("Anzeigen"), 1);
                continue;
            }
            QCOMPARE(rekorder.meldungen.size(), 1);
            QCOMPARE(rekorder.meldungen[0].titel, titel);
            QCOMPARE(rekorder.meldungen[0].text, text);
            QVERIFY(rekorder.meldungen[0].symbol == platform::MeldungsSymbol::Fehler);
            // The rejected field named in the row gets the focus.
            QCOMPARE(a.haupt->focusWidget()->objectName(), fokus);
            // Nothing was placed or shown, and the target counts as not open.
            QCOMPARE(a.Von(ziel).Anzahl("Platzieren"), 0);
            QCOMPARE(a.Von(ziel).Anzahl("Anzeigen"), 0);
            QVERIFY(!a.app.Geoeffnet(ziel));
            // The inputs keep their texts.
            for (int i = 0; i < kEingaben.size(); ++i)
                QCOMPARE(Finde<QLineEdit*>(a.haupt, kEingaben[i])->text(), werte[i]);
        }
    }

    // A command of another window refused by the check of the base
    // parameters: the main window comes to the front with the focus in the
    // input to correct and its text selected.
    void overflowAusAnderemFenster() {
        Aufbau a;
        a.Gueltig();
        // A retry probability of 150 fails with code 7 in overflowMeldung_data.
        Tippen(a.haupt, QStringLiteral("txtRetryProb"), QStringLiteral("150"));
        // Focus starts on another input, so ending on txtRetryProb proves the check moved it.
        Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInAnzahl"))->setFocus();
        // A separate top-level window takes activation, so the main window has to come back to the
        // front itself.
        QWidget anderes;
        anderes.resize(200, 100);
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));

        MeldungsRekorder rekorder;
        // Prolog is called directly, the way another window's command would call it, and returns
        // false for the refused record.
        QVERIFY(!a.haupt->Prolog());
        QCOMPARE(rekorder.meldungen.size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(a.haupt));
        auto* box = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtRetryProb"));
        // QTRY_COMPARE retries until a timeout, since the focus arrives only after the window has
        // been activated.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QCOMPARE(box->selectedText(), QStringLiteral("150"));
    }

    // One row per input field, named after the field.
    void checkNumericHaupt_data() {
        QTest::addColumn<QString>("eingabe");
        for (const QString& e : kEingaben) QTest::newRow(qPrintable(e)) << e;
    }

    // Emptying any one input disables every calculation command of every
    // window at once; typing a number back enables them.
    void checkNumericHaupt() {
        QFETCH(QString, eingabe);
        Aufbau a;
        a.Gueltig();
        QVERIFY(a.AlleFrei(true));
        // freigegeben shows what each calculation window last received about enabling.
        for (Fenster f : {Fenster::CalcPerf, Fenster::CalcTSR, Fenster::Optimize}) QVERIFY(a.Von(f).freigegeben);

        // Emptying a single field is enough to disable all seven commands and every window's
        // calculation.
        Tippen(a.haupt, eingabe, QString());
        QVERIFY(a.AlleFrei(false));
        for (Fenster f : {Fenster::CalcPerf, Fenster::CalcTSR, Fenster::Optimize}) QVERIFY(!a.Von(f).freigegeben);
        QVERIFY(!a.app.RechnenFreigegeben);

        // Non-numeric text such as "x1" disables the commands just as an empty field does.
        Tippen(a.haupt, eingabe, QStringLiteral("x1"));
        QVERIFY(a.AlleFrei(false));

        // Any number brings the commands back; "25" is valid in every one of the seven fields.
        Tippen(a.haupt, eingabe, QStringLiteral("25"));
        QVERIFY(a.AlleFrei(true));
        for (Fenster f : {Fenster::CalcPerf, Fenster::CalcTSR, Fenster::Optimize}) QVERIFY(a.Von(f).freigegeben);
        QVERIFY(a.app.RechnenFreigegeben);
    }

    // Every change of a base parameter empties the results of all windows,
    // in a fixed order; choosing an interval does the same without touching
    // the commands' state.
    void clearFields() {
        Aufbau a;
        a.Gueltig();
        // Expected order: results of five windows are emptied, then the follow-up commands of
        // three windows are locked, while the result and graph windows are closed along the way.
        const QStringList erwartet = {
            "CalcTSR.ErgebnisseLeeren",         "CalcPerf.ErgebnisseLeeren",   "Optimize.ErgebnisseLeeren",
            "Grenzwert.ErgebnisseLeeren",       "Tagesplanung.ErgebnisseLeeren", "ErgebnisseErlang.Schliessen",
            "CalcPerf.FolgebefehleSperren",
            "CalcTSR.FolgebefehleSperren",      "Optimize.FolgebefehleSperren", "ErgebnisListe.Schliessen",
            "ErgebnisListeErlang.Schliessen",   "Grafik.Schliessen",           "GrafikOpt.Schliessen"};

        a.log->clear();
        // Typing "5" after "20" gives "205", still a number. The change first re-sends enabling
        // (1) to all three calculation windows and then runs the full clearing sequence.
        QTest::keyClick(Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInSLO")), Qt::Key_5);
        QCOMPARE(*a.log, QStringList({"CalcPerf.RechnenFreigeben(1)", "CalcTSR.RechnenFreigeben(1)",
                                      "Optimize.RechnenFreigeben(1)"}) + erwartet);

        a.log->clear();
        auto* cmb = Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"));
        // Index 2 is "20 Min.". The interval change runs only the clearing sequence, without any
        // RechnenFreigeben entries.
        cmb->setCurrentIndex(2);
        QCOMPARE(*a.log, erwartet);
    }

    void reset_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QStringList>("danach");  // the seven inputs in row order
        QTest::addColumn<QString>("intervall");
        // With defaults, Reset fills wrap-up 0, SLO 20, immediate hang-ups 0 and retry 0, leaves
        // count, talk time and ATA empty, and sets the interval back to "Stunde".
        QTest::newRow("mit Standardwerten") << true << QStringList({"", "", "0", "20", "0", "", "0"}) << "Stunde";
        // Without defaults every field is emptied and the interval stays at "20 Min.", which the
        // test chose before Reset.
        QTest::newRow("ohne Standardwerte") << false << QStringList({"", "", "", "", "", "", ""}) << "20 Min.";
    }

    void reset() {
        QFETCH(bool, standard);
        QFETCH(QStringList, danach);
        QFETCH(QString, intervall);
        Aufbau a;
        a.Gueltig();
        // Index 2, "20 Min.", makes the second row prove that Reset leaves the interval alone when
        // defaults are off.
        Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"))->setCurrentIndex(2);
        a.Menue("mnuShowDefault")->setChecked(standard);
        // Perf is opened first and therefore holds Slots[0]; Reset must close it and free that
        // slot.
        a.Klick("cmdPerf");
        // Focus starts on SLO, so ending on txtInAnzahl proves Reset moved it.
        Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInSLO"))->setFocus();

        a.log->clear();
        a.Menue("mnuReset")->trigger();

        for (int i = 0; i < kEingaben.size(); ++i)
            QCOMPARE(Finde<QLineEdit*>(a.haupt, kEingaben[i])->text(), danach[i]);
        QCOMPARE(Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"))->currentText(), intervall);
        // Both rows leave the count empty, so every command is disabled.
        QVERIFY(a.AlleFrei(false));
        QCOMPARE(a.haupt->focusWidget()->objectName(), QStringLiteral("txtInAnzahl"));
        QVERIFY(!a.app.CalcPerfOpened && !a.app.Slots[0].belegt);

        // Closings in their order, then the estimate's inputs, then each
        // calculation window writes its defaults, though closed.
        QStringList schritte;
        // Drops enabling, clearing and locking entries and the five result and graph closings.
        // What remains is the main windows' closings followed by each window's reinitialisation
        // and forced write.
        for (const QString& e : *a.log)
            if (!e.contains(QLatin1String("RechnenFreigeben")) && !e.contains(QLatin1String("Leeren")) &&
                !e.contains(QLatin1String("Sperren")))
                schritte << e;
        schritte.removeAll(QStringLiteral("ErgebnisseErlang.Schliessen"));
        schritte.removeAll(QStringLiteral("ErgebnisListe.Schliessen"));
        schritte.removeAll(QStringLiteral("ErgebnisListeErlang.Schliessen"));
        schritte.removeAll(QStringLiteral("Grafik.Schliessen"));
        schritte.removeAll(QStringLiteral("GrafikOpt.Schliessen"));
        QCOMPARE(schritte, QStringList({"CalcTSR.Schliessen", "CalcPerf.Schliessen", "Optimize.Schliessen",
                                        "About.Schliessen", "Grenzwert.Schliessen", "EstimateATA.Schliessen",
                                        "Tagesplanung.Schliessen", "EstimateATA.InitializeData",
                                        "Optimize.InitializeData",
                                        "Optimize.DateiSchreiben(erzwungen)", "CalcPerf.InitializeData",
                                        "CalcPerf.DateiSchreiben(erzwungen)", "CalcTSR.InitializeData",
                                        "CalcTSR.DateiSchreiben(erzwungen)", "Tagesplanung.InitializeData",
                                        "Tagesplanung.DateiSchreiben(erzwungen)"}));
        QVERIFY(!a.app.OptimizeOpened && !a.app.CalcPerfOpened && !a.app.CalcTSROpened);
        // The first twelve entries are the closings in Reset's order.
        QCOMPARE(a.log->mid(0, 12),
                 QStringList({"CalcTSR.Schliessen", "CalcPerf.Schliessen", "ErgebnisListe.Schliessen",
                              "ErgebnisListeErlang.Schliessen", "ErgebnisseErlang.Schliessen", "Optimize.Schliessen",
                              "Grafik.Schliessen", "GrafikOpt.Schliessen", "About.Schliessen",
                              "Grenzwert.Schliessen", "EstimateATA.Schliessen", "Tagesplanung.Schliessen"}));

        // Reset also writes GrundPar.dat: the file read back holds the SLO and interval now shown
        // and an empty count.
        const GrundparameterTexte datei = datafiles::GrundParLesen();
        QCOMPARE(QString::fromStdString(datei.SLO), danach[3]);
        QCOMPARE(QString::fromStdString(datei.Zeitintervall), intervall);
        QCOMPARE(QString::fromStdString(datei.Anzahl), QString());
    }

    // A click on an unchecked currency checks it alone and sets the symbol; a
    // click on the checked one changes nothing. The calculation window's
    // captions are built from the symbol before the inputs are checked.
    void waehrung() {
        Aufbau a;
        MeldungsRekorder rekorder;
        // A fresh directory starts with no symbol, so the caption shows empty parentheses.
        QCOMPARE(a.app.WaehrungsSymbol, QString());
        a.Gueltig();
        a.Klick("cmdOptimiere");
        QCOMPARE(a.Von(Fenster::Optimize).caption, QStringLiteral("Kosten eines TSR pro Stunde ():"));

        a.Menue("mnuPound")->trigger();
        QCOMPARE(a.app.WaehrungsSymbol, QStringLiteral("£"));
        // Triggering the already checked pound entry keeps it checked and keeps the symbol.
        a.Menue("mnuPound")->trigger();
        QVERIFY(a.Menue("mnuPound")->isChecked());
        QCOMPARE(a.app.WaehrungsSymbol, QStringLiteral("£"));
        // Rebuilt on every use, even when the inputs are then refused.
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("0"));
        a.Klick("cmdOptimiere");
        QCOMPARE(rekorder.meldungen.size(), 1);
        QCOMPARE(a.Von(Fenster::Optimize).caption, QStringLiteral("Kosten eines TSR pro Stunde (£):"));

        a.Menue("mnuYen")->trigger();
        QCOMPARE(a.app.WaehrungsSymbol, QStringLiteral("¥"));
        QVERIFY(a.Menue("mnuYen")->isChecked());
        // Choosing yen clears the other three currency entries.
        for (const char* m : {"mnuDollar", "mnuEuro", "mnuPound"}) QVERIFY(!a.Menue(m)->isChecked());
    }

    void waehrungAusSettings_data() {
        QTest::addColumn<bool>("euro");
        QTest::addColumn<bool>("yen");
        QTest::addColumn<QString>("symbol");
        // Both flags set: yen, read after euro, decides the symbol.
        QTest::newRow("€ und ¥: der letzte gilt") << true << true << QStringLiteral("¥");
        QTest::newRow("nur €") << true << false << QStringLiteral("€");
        QTest::newRow("keine") << false << false << QString();
    }

    void waehrungAusSettings() {
        QFETCH(bool, euro);
        QFETCH(bool, yen);
        QFETCH(QString, symbol);
        // Settings.dat is written into the fresh directory before the application starts, so the
        // start reads it.
        FrischesVerzeichnis dir;
        datafiles::SettingsDaten s;
        s.Euro = euro;
        s.Yen = yen;
        QVERIFY(datafiles::SettingsSchreiben(s));
        Anwendung app;
        AlleAttrappen alle(app);
        FrmHaupt& haupt = HauptErzeugen(app);
        QCOMPARE(Finde<QAction*>(&haupt, QStringLiteral("mnuEuro"))->isChecked(), euro);
        QCOMPARE(Finde<QAction*>(&haupt, QStringLiteral("mnuYen"))->isChecked(), yen);
        QCOMPARE(app.WaehrungsSymbol, symbol);
    }

    // The stored inputs come back at the next start, and the commands are
    // enabled exactly when all seven are numbers.
    void startMitGespeichertenEingaben() {
        FrischesVerzeichnis dir;
        // Values are given in the struct's member order. "Hour" is stored, and the list shows it
        // as "Stunde".
        GrundparameterTexte t{"100", "Hour", "180", "0", "20", "10", "60", "30"};
        QVERIFY(datafiles::GrundParSchreiben(t));
        {
            Anwendung app;
            AlleAttrappen alle(app);
            FrmHaupt& haupt = HauptErzeugen(app);
            QCOMPARE(Finde<QComboBox*>(&haupt, QStringLiteral("cmbZeitintervall"))->currentText(),
                     QStringLiteral("Stunde"));
            QCOMPARE(Finde<QLineEdit*>(&haupt, QStringLiteral("txtRetryProb"))->text(), QStringLiteral("30"));
            QVERIFY(Finde<QPushButton*>(&haupt, QStringLiteral("cmdPerf"))->isEnabled());
        }
        // An empty ATA makes one of the seven fields non-numeric, so the next start disables the
        // commands.
        t.ATA = "";
        QVERIFY(datafiles::GrundParSchreiben(t));
        Anwendung app;
        AlleAttrappen alle(app);
        FrmHaupt& haupt = HauptErzeugen(app);
        QVERIFY(!Finde<QPushButton*>(&haupt, QStringLiteral("cmdPerf"))->isEnabled());
        QVERIFY(!Finde<QAction*>(&haupt, QStringLiteral("mnuGrafik"))->isEnabled());
    }

    // "Schätzen" is offered from the moment the ATA input gets the focus until
    // another input, the interval list or an opening command takes over.
    void schaetzenKnopf() {
        Aufbau a;
        a.Gueltig();
        // Showing and hiding follow focus changes, which need the window to be active.
        QVERIFY(a.aktiv);
        auto* knopf = a.Knopf("cmdEstimate");
        auto* caption = Finde<QTextEdit*>(a.haupt, QStringLiteral("txtATACaption"));
        auto* ata = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInATA"));
        // 1: both shown, 0: both hidden, -1: only one of them.
        auto Sichtbar = [&] { return knopf->isVisible() == caption->isVisible() ? int(knopf->isVisible()) : -1; };
        QCOMPARE(Sichtbar(), 0);

        // The click lands inside the ATA field at (5, 5) and gives it the focus.
        QTest::mouseClick(ata, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Sichtbar(), 1);
        QCOMPARE(ata->selectedText(), QStringLiteral("60"));  // a click selects the whole text
        QCOMPARE(caption->toPlainText(),
                 QStringLiteral("Durchschnittl. Wartezeit bis\nAbbruch (ohne Sofortaufleger):\n"));

        // Tab moves from ATA to the estimate button. Focus on the button itself keeps both
        // visible.
        QTest::keyClick(ata, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(knopf));
        QCOMPARE(Sichtbar(), 1);
        // Tab from the button reaches txtRetryProb with its text selected, and both elements hide.
        QTest::keyClick(knopf, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtRetryProb"));
        QCOMPARE(static_cast<QLineEdit*>(QApplication::focusWidget())->selectedText(), QStringLiteral("0"));
        QCOMPARE(Sichtbar(), 0);

        QTest::mouseClick(ata, Qt::LeftButton);
        QCOMPARE(Sichtbar(), 1);
        // Focus on the interval list hides both.
        Finde<QComboBox*>(a.haupt, QStringLiteral("cmbZeitintervall"))->setFocus(Qt::MouseFocusReason);
        QCOMPARE(Sichtbar(), 0);

        QTest::mouseClick(ata, Qt::LeftButton);
        QCOMPARE(Sichtbar(), 1);
        // With valid inputs this opens the performance window and hides both.
        a.Klick("cmdPerf");
        QCOMPARE(Sichtbar(), 0);

        // "Schätzen" opens the estimate without checking the inputs.
        QTest::mouseClick(ata, Qt::LeftButton);
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("0"));
        a.log->clear();
        QTest::mouseClick(ata, Qt::LeftButton);
        MeldungsRekorder rekorder;
        QTest::mouseClick(knopf, Qt::LeftButton);
        // The button only shows the estimate. The count of 0 would fail with code 2, yet no
        // message appears and nothing else is logged.
        QCOMPARE(*a.log, QStringList({"EstimateATA.Anzeigen"}));
        QVERIFY(rekorder.meldungen.isEmpty());
    }

    // "Zeichne Grafik" runs the performance window's graph command.
    void zeichneGrafik() {
        Aufbau a;
        a.Gueltig();
        a.log->clear();
        // Ctrl+G reaches the main window's action because Aufbau made the window active.
        QTest::keySequence(a.haupt, QKeySequence("Ctrl+G"));
        QCOMPARE(*a.log, QStringList({"CalcPerf.GrafikZeichnen"}));
    }

    void beenden_data() {
        QTest::addColumn<bool>("speichern");
        QTest::newRow("beide Haken") << true;
        QTest::newRow("ohne Haken") << false;
    }

    // "Beenden" and the close box end the same way: the same files, written
    // in the same order.
    void beenden() {
        // Both exits run with their own Aufbau and fresh directory, so the logs and file bytes of
        // the two runs can be compared directly.
        QFETCH(bool, speichern);
        QByteArray settings[2], grundpar[2];
        QStringList ablauf[2];
        for (int weg = 0; weg < 2; ++weg) {
            Aufbau a;
            a.Gueltig();
            a.Menue("mnuSaveSettings")->setChecked(speichern);
            a.Menue("mnuSaveData")->setChecked(speichern);
            a.Menue("mnuShowDefault")->setChecked(true);
            // Euro is checked, so Settings.dat must record it.
            a.Menue("mnuEuro")->trigger();
            a.Klick("cmdPerf");
            a.Klick("cmdTSR");
            // The estimate closes between the two main files, so that what it
            // hands over is stored in GrundPar.dat; the next window to close
            // finds both written.
            QStringList dateienDa;
            // At close time each callback records which of the two files already exist in the
            // current directory, joined with "+".
            for (Fenster f : {Fenster::EstimateATA, Fenster::Grafik}) {
                a.Von(f).beimSchliessen = [&dateienDa] {
                    QStringList da;
                    for (const char* datei : {"Settings.dat", "GrundPar.dat"})
                        if (QFile::exists(QLatin1String(datei))) da << QLatin1String(datei);
                    dateienDa << da.join(QLatin1Char('+'));
                };
            }
            a.log->clear();

            if (weg == 0)
                QTest::keySequence(a.haupt, QKeySequence("Ctrl+B"));
            else
                a.haupt->close();

            // The estimate sees only Settings.dat and the graph window sees both. So Settings.dat
            // is written, then the estimate closes, then GrundPar.dat is written, and then the
            // graph windows close.
            QCOMPARE(dateienDa.mid(0, 2), QStringList({"Settings.dat", "Settings.dat+GrundPar.dat"}));
            // Both exits run the shutdown handler exactly once and hide the main window.
            QCOMPARE(a.beendet, 1);
            QVERIFY(!a.haupt->isVisible());
            ablauf[weg] = *a.log;
            QFile s(QStringLiteral("Settings.dat")), g(QStringLiteral("GrundPar.dat"));
            QVERIFY(s.open(QIODevice::ReadOnly) && g.open(QIODevice::ReadOnly));
            settings[weg] = s.readAll();
            grundpar[weg] = g.readAll();
        }
        QCOMPARE(ablauf[0], ablauf[1]);
        QCOMPARE(settings[0], settings[1]);
        QCOMPARE(grundpar[0], grundpar[1]);

        const QStringList schliessen = {"EstimateATA.Schliessen", "Grafik.Schliessen",  "GrafikOpt.Schliessen",
                                        "Optimize.Schliessen",    "CalcPerf.Schliessen", "CalcTSR.Schliessen",
                                        "Tagesplanung.Schliessen"};
        QCOMPARE(ablauf[0].mid(0, 7), schliessen);
        if (speichern) {
            // With both options checked, only the seven closings are logged.
            QCOMPARE(ablauf[0].size(), 7);
            // Saving keeps the typed count "100" in GrundPar.dat.
            QCOMPARE(grundpar[0].mid(4, 3), QByteArray("100"));
        } else {
            // Without the options, the graph and day-plan windows reset and write their settings
            // after the closings.
            QCOMPARE(ablauf[0].mid(7, 6),
                     QStringList({"Grafik.InitializeSettings", "Grafik.DateiSchreiben", "GrafikOpt.InitializeSettings",
                                  "GrafikOpt.DateiSchreiben", "Tagesplanung.InitializeSettings",
                                  "Tagesplanung.DateiSchreiben"}));
            // The estimate's data are reset and written last.
            QCOMPARE(ablauf[0].mid(ablauf[0].size() - 2),
                     QStringList({"EstimateATA.InitializeData", "EstimateATA.DateiSchreiben"}));
            // The next start begins with the defaults of Reset.
            QCOMPARE(grundpar[0].mid(0, 4), QByteArray(4, '\0'));
        }
        // Settings.dat: seven flags, the options as set, "€" checked.
        const char an = static_cast<char>(0xFF), aus = 0;
        // Fourteen bytes: seven two-byte flags, each two 0xFF bytes when set and two zero bytes
        // when cleared.
        QCOMPARE(settings[0].size(), 14);
        QCOMPARE(settings[0].mid(4, 2), QByteArray(2, an));   // Standard Eingabewerte
        QCOMPARE(settings[0].mid(8, 2), QByteArray(2, an));   // €
        // Settings.dat is written even when both options are unchecked; its first flag then
        // records the option as off.
        QCOMPARE(settings[0].mid(0, 2), QByteArray(2, speichern ? an : aus));
    }
    // Settings.dat and GrundPar.dat that cannot be written at the end of a
    // session: one message names the folder, the program ends as always.
    void beendenOhneSchreibrecht_data() {
        QTest::addColumn<QStringList>("verstellt");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("beide") << QStringList({"Settings.dat", "GrundPar.dat"})
                               << QStringLiteral("Settings.dat und GrundPar.dat konnten nicht im Ordner");
        QTest::newRow("Settings.dat") << QStringList({"Settings.dat"})
                                      << QStringLiteral("Settings.dat konnte nicht im Ordner");
        QTest::newRow("GrundPar.dat") << QStringList({"GrundPar.dat"})
                                      << QStringLiteral("GrundPar.dat konnte nicht im Ordner");
    }
    // Each row replaces one or both files with a folder before the close.
    void beendenOhneSchreibrecht() {
        QFETCH(QStringList, verstellt);
        QFETCH(QString, anfang);
        Aufbau a;
        a.Gueltig();
        a.Menue("mnuSaveSettings")->setChecked(true);
        a.Menue("mnuSaveData")->setChecked(true);
        // A folder in the place of a file: no rename can replace it.
        for (const QString& datei : verstellt) QVERIFY(QDir().mkdir(datei));
        MeldungsRekorder rekorder;
        a.haupt->close();
        // Failing to write does not stop the shutdown, which still runs exactly once.
        QCOMPARE(a.beendet, 1);
        // A single message covers both files, and its text starts with the names that failed.
        QCOMPARE(rekorder.meldungen.size(), 1);
        QCOMPARE(rekorder.meldungen[0].titel, QStringLiteral("Speichern"));
        QVERIFY2(rekorder.meldungen[0].text.startsWith(anfang), qPrintable(rekorder.meldungen[0].text));
        // The message names the working folder with the platform's separators.
        QVERIFY(rekorder.meldungen[0].text.contains(QDir::toNativeSeparators(a.verzeichnis.Pfad())));
        QVERIFY(rekorder.meldungen[0].symbol == platform::MeldungsSymbol::Fehler);
        // The file that could be written is there.
        for (const QString& datei : {QStringLiteral("Settings.dat"), QStringLiteral("GrundPar.dat")})
            if (!verstellt.contains(datei)) QVERIFY(QFileInfo(datei).isFile());
    }

    // Every file written: no message.
    void beendenOhneMeldung() {
        // The options keep their start state here; closing must end the program once and show no
        // message.
        Aufbau a;
        a.Gueltig();
        MeldungsRekorder rekorder;
        a.haupt->close();
        QCOMPARE(a.beendet, 1);
        QCOMPARE(rekorder.meldungen.size(), 0);
    }
};

// QTEST_MAIN creates the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
