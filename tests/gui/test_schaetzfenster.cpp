// The estimate of the callers' patience beside a real main window: typing the
// two measurements, "Berechne" and its refusals, and the hand-over of the
// estimate to the main window's ATA input when the window closes by its
// button, its frame, Reset or the end of the program.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "calc/schaetzung.h"
#include "params/estimatepar_file.h"
#include "params/grundpar_file.h"
#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "tests/gui/attrappe.h"
#include "ui/estimate/estimateata.h"
#include "ui/estimate/frmestimateata.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;
using ui::FrmEstimateATA;
using ui::FrmHaupt;

namespace {

const QString kProzentFalsch = QString::fromUtf8(calc::kProzentFalsch);
const QString kWartezeitNegativ = QString::fromUtf8(calc::kWartezeitNegativ);
const QString kVerhaeltnisZuHoch = QString::fromUtf8(calc::kVerhaeltnisZuHoch);

// Activates the window and waits until it is the active one itself (a
// window and its dialogs count as active together for Qt's own waits).
bool Aktivieren(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

// The main window with the real estimate; every other window is stood in for
// and logs what the main window asks of it. Runs in the current directory,
// so that two of them in turn see the same data files.
struct Aufbau {
    Aufbau() : log(std::make_shared<QStringList>()) {
        app.ProgrammBeenden = [this] { ++beendet; };
        ui::EstimateATAAnschliessen(app);  // in place of its stand-in
        haupt = &HauptErzeugen(app);
        haupt->show();
        aktiv = Aktivieren(haupt);
    }
    // The base parameters, ATA 60 s.
    void Gueltig() {
        const QStringList namen = {"txtInAnzahl", "txtInTalktime", "txtInWrapup", "txtInSLO",
                                   "txtInSofortaufleger", "txtInATA", "txtRetryProb"};
        const QStringList werte = {"100", "180", "0", "20", "0", "60", "0"};
        for (int i = 0; i < namen.size(); ++i) Tippen(haupt, namen[i], werte[i]);
    }
    QAction* Menue(const char* name, Ort ort = Ort::current()) {
        return Finde<QAction*>(haupt, QLatin1String(name), ort);
    }
    // Opens the estimate by the main window's menu shortcut.
    FrmEstimateATA* Oeffnen() {
        if (!Aktivieren(haupt)) return nullptr;
        QTest::keySequence(haupt, QKeySequence(QStringLiteral("Ctrl+S")));
        FrmEstimateATA* w = Offen();
        return w && QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }) ? w : nullptr;
    }
    // The estimate window while it is shown.
    FrmEstimateATA* Offen() {
        // A closed window is deleted once control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return haupt->findChild<FrmEstimateATA*>(QStringLiteral("frmEstimateATA"));
    }
    QString Ata() const { return haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA"))->text(); }

    Anwendung app;
    std::shared_ptr<QStringList> log;
    AlleAttrappen alle{app, log};
    FrmHaupt* haupt = nullptr;
    int beendet = 0;
    bool aktiv = false;
};

// Types both measurements and presses Enter in the second, which runs
// "Berechne".
void Schaetzen(FrmEstimateATA* w, const QString& prozent, const QString& wartezeit) {
    Tippen(w, QStringLiteral("txtLCMeasure"), prozent);
    Tippen(w, QStringLiteral("txtATAMeasure"), wartezeit);
    QTest::keyClick(Finde<platform::TextFeld*>(w, "txtATAMeasure"), Qt::Key_Return);
}

datafiles::EstimateParDaten Datei() { return datafiles::EstimateParLesen(); }

}  // namespace

class TestSchaetzfenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // The window beside the main window, its rows and buttons; "Berechne"
    // only while both inputs hold numbers; the inputs come from
    // EstimatePar.dat.
    void fensterUndEingaben() {
        FrischesVerzeichnis dir;
        QVERIFY(datafiles::EstimateParSchreiben({"12,5", "30"}));
        Aufbau a;
        platform::PlatziereFenster(a.haupt, 600, 900);
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Schätze Durchschn. Wartezeit b. Abbruch"));
        // The design size is the outer size; the controls fit into what a
        // title bar and frame of up to 30 pixels leave.
        QTRY_COMPARE(w->frameGeometry().size(), QSize(platform::TwipsZuPixelX(4215), platform::TwipsZuPixelY(1935)));
        int unten = 0;
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
            unten = std::max(unten, c->geometry().bottom() + 1);
        }
        QVERIFY2(unten + 30 <= platform::TwipsZuPixelY(1935), qPrintable(QString::number(unten)));
        QCOMPARE(w->frameGeometry().topLeft() - a.haupt->frameGeometry().topLeft(),
                 QPoint(platform::TwipsZuPixelX(4700), platform::TwipsZuPixelY(1200)));
        // A dialog of the main window (no task bar entry), no minimise or
        // maximise button.
        QCOMPARE(w->windowType(), Qt::Dialog);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(a.haupt));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const struct {
            const char* name;
            const char* text;
        } texte[] = {
            {"lblLCMeasure", "Tatsächlich registrierte Lost Calls (ohne Sofortaufleger):"},
            {"lblATAMeasure", "Durchschnittl. Wartezeit bis Abbruch bei diesen Lost Calls:"},
            {"lblATAEstimateCaption", "Geschätzte durchschnittl. Warte- zeit bis Abbruch aller Anrufer:"},
            {"lblEinheitLCMeasure", "Prozent"},
            {"lblEinheitATAMeasure", "Sekunden"},
            {"lblEinheitATAEstimate", "Sekunden"},
            {"lblATAEstimate", ""},
        };
        for (const auto& t : texte) {
            auto* l = Finde<QLabel*>(w, QLatin1String(t.name));
            QVERIFY2(l, t.name);
            QCOMPARE(l->text(), QString::fromUtf8(t.text));
        }
        QVERIFY(Finde<QLabel*>(w, "lblATAEstimate")->alignment() & Qt::AlignRight);
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->size(), Finde<platform::TextFeld*>(w, "txtLCMeasure")->size());
        QStringList knoepfe;
        for (QPushButton* k : {Finde<QPushButton*>(w, "cmdClose"), Finde<QPushButton*>(w, "cmdCalculate"), Finde<QPushButton*>(w, "cmdHelp")}) knoepfe << k->objectName() + "=" + k->text();
        QCOMPARE(knoepfe, QStringList({"cmdClose=Schließen", "cmdCalculate=Berechne", "cmdHelp=Hilfe"}));
        QVERIFY(Finde<QPushButton*>(w, "cmdClose")->x() < Finde<QPushButton*>(w, "cmdCalculate")->x() && Finde<QPushButton*>(w, "cmdCalculate")->x() < Finde<QPushButton*>(w, "cmdHelp")->x());
        QVERIFY(Finde<QPushButton*>(w, "cmdCalculate")->isDefault());

        // From the file, both numeric.
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), QStringLiteral("12,5"));
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtATAMeasure")->text(), QStringLiteral("30"));
        QVERIFY(Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
        for (platform::TextFeld* box : {Finde<platform::TextFeld*>(w, "txtLCMeasure"), Finde<platform::TextFeld*>(w, "txtATAMeasure")}) {
            QVERIFY(box->alignment() & Qt::AlignRight);
            Tippen(w, box->objectName(), QStringLiteral("1234567"));
            QCOMPARE(box->text(), QStringLiteral("123456"));
            Tippen(w, box->objectName(), QString());
            QVERIFY(!Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
            Tippen(w, box->objectName(), QStringLiteral("1x"));
            QVERIFY(!Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
            Tippen(w, box->objectName(), QStringLiteral("-2,5"));
            QVERIFY(Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
        }
        // Enter with "Berechne" disabled computes nothing.
        MeldungsRekorder rekorder;
        Tippen(w, QStringLiteral("txtLCMeasure"), QString());
        QTest::keyClick(Finde<platform::TextFeld*>(w, "txtATAMeasure"), Qt::Key_Return);
        QVERIFY(rekorder.meldungen.isEmpty() && Finde<QLabel*>(w, "lblATAEstimate")->text().isEmpty());
        // Tab from the first input to the second; a filled input gets its
        // whole text selected.
        Finde<platform::TextFeld*>(w, "txtLCMeasure")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Finde<platform::TextFeld*>(w, "txtLCMeasure"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Finde<platform::TextFeld*>(w, "txtATAMeasure")));
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtATAMeasure")->selectedText(), QStringLiteral("-2,5"));
    }

    void schaetzung_data() {
        QTest::addColumn<QString>("prozent");
        QTest::addColumn<QString>("wartezeit");
        QTest::addColumn<QString>("schaetzung");
        QTest::addColumn<int>("ata");  // the whole number ATA at the next calculation
        QTest::newRow("20 %, 10 s") << "20" << "10" << "93,1" << 93;
        QTest::newRow("Umkehrung von 60 s") << "20" << "6,4455" << "60,0" << 60;
        QTest::newRow("alle verloren") << "100" << "37" << "37,0" << 37;
        QTest::newRow("ohne Nachkommastelle") << "1" << "100" << "19933" << 19933;
        QTest::newRow("keine Wartezeit") << "20" << "0" << "0,0" << 0;
    }

    // An accepted estimate is shown, the focus goes to "Schließen", and Enter
    // there closes the window: the estimate's text lands in the main window's
    // ATA input as a change of a base parameter, the focus with it.
    void schaetzung() {
        QFETCH(QString, prozent);
        QFETCH(QString, wartezeit);
        QFETCH(QString, schaetzung);
        QFETCH(int, ata);
        FrischesVerzeichnis dir;
        Aufbau a;
        a.Gueltig();
        MeldungsRekorder rekorder;
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        Schaetzen(w, prozent, wartezeit);
        QVERIFY(rekorder.meldungen.isEmpty());
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->text(), schaetzung);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Finde<QPushButton*>(w, "cmdClose")));
        QCOMPARE(a.Ata(), QStringLiteral("60"));  // nothing handed over before the window closes

        a.log->clear();
        QTest::keyClick(Finde<QPushButton*>(w, "cmdClose"), Qt::Key_Return);
        QVERIFY(!a.Offen());
        QCOMPARE(a.Ata(), schaetzung);
        QVERIFY(a.log->contains(QStringLiteral("CalcPerf.ErgebnisseLeeren")));
        QCOMPARE(a.haupt->focusWidget(), static_cast<QWidget*>(a.haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA"))));
        // The main window comes to the front with its ATA input, "Schätzen" beside it.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(a.haupt));
        QVERIFY(Finde<QPushButton*>(a.haupt, QStringLiteral("cmdEstimate"))->isVisible());
        QCOMPARE(Datei().txtLCMeasure, prozent.toStdString());
        QCOMPARE(Datei().txtATAMeasure, wartezeit.toStdString());
        QVERIFY(a.haupt->Prolog());
        QCOMPARE(a.app.Grundparameter.ATA, ata);
    }

    void meldungen_data() {
        QTest::addColumn<QString>("prozent");
        QTest::addColumn<QString>("wartezeit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("0 %") << "0" << "10" << kProzentFalsch << "txtLCMeasure";
        QTest::newRow("150 %") << "150" << "10" << kProzentFalsch << "txtLCMeasure";
        QTest::newRow("negative Wartezeit") << "20" << "-1" << kWartezeitNegativ << "txtATAMeasure";
        QTest::newRow("Schätzung über 999999") << "0,0001" << "1" << kVerhaeltnisZuHoch << "txtLCMeasure";
    }

    // A refused input: one message, the focus to the input to correct, the
    // inputs as typed; the estimate accepted before stays shown and is the
    // one handed over.
    void meldungen() {
        QFETCH(QString, prozent);
        QFETCH(QString, wartezeit);
        QFETCH(QString, text);
        QFETCH(QString, fokus);
        FrischesVerzeichnis dir;
        Aufbau a;
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        Schaetzen(w, QStringLiteral("20"), QStringLiteral("10"));
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->text(), QStringLiteral("93,1"));

        MeldungsRekorder rekorder;
        Schaetzen(w, prozent, wartezeit);
        QCOMPARE(rekorder.meldungen.size(), 1);
        QCOMPARE(rekorder.meldungen[0].titel, QStringLiteral("Eingabefehler"));
        QCOMPARE(rekorder.meldungen[0].text, text);
        QVERIFY(rekorder.meldungen[0].symbol == platform::MeldungsSymbol::Fehler);
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), prozent);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtATAMeasure")->text(), wartezeit);
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->text(), QStringLiteral("93,1"));

        QTest::mouseClick(Finde<QPushButton*>(w, "cmdClose"), Qt::LeftButton);
        QVERIFY(!a.Offen());
        QCOMPARE(a.Ata(), QStringLiteral("93,1"));
        QCOMPARE(Datei().txtLCMeasure, prozent.toStdString());
    }

    // Without an accepted estimate the closing hands nothing over, yet moves
    // the focus to the ATA input and writes the file. Each opening starts
    // without an estimate, with the inputs of the file.
    void schliessenOhneSchaetzung() {
        FrischesVerzeichnis dir;
        Aufbau a;
        a.Gueltig();
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        Tippen(w, QStringLiteral("txtLCMeasure"), QStringLiteral("20"));
        Tippen(w, QStringLiteral("txtATAMeasure"), QStringLiteral("10"));
        a.log->clear();
        w->close();  // the frame's close box
        QVERIFY(!a.Offen());
        QCOMPARE(a.Ata(), QStringLiteral("60"));
        QVERIFY(a.log->isEmpty());  // no change of a base parameter
        QCOMPARE(a.haupt->focusWidget(), static_cast<QWidget*>(a.haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA"))));
        QCOMPARE(Datei().txtLCMeasure, std::string("20"));
        QCOMPARE(Datei().txtATAMeasure, std::string("10"));

        // An estimate accepted in an earlier opening is not handed over again.
        w = a.Oeffnen();
        Schaetzen(w, QStringLiteral("20"), QStringLiteral("10"));
        QTest::mouseClick(Finde<QPushButton*>(w, "cmdClose"), Qt::LeftButton);
        QCOMPARE(a.Ata(), QStringLiteral("93,1"));
        Tippen(a.haupt, QStringLiteral("txtInATA"), QStringLiteral("45"));
        w = a.Oeffnen();
        QVERIFY(w);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), QStringLiteral("20"));
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->text(), QString());
        QTest::mouseClick(Finde<QPushButton*>(w, "cmdClose"), Qt::LeftButton);
        QCOMPARE(a.Ata(), QStringLiteral("45"));
    }

    // Once accepted, the estimate stays pending until the window closes, also
    // when the inputs change afterwards or the window is opened again while
    // open.
    void schaetzungBleibtBisZumSchliessen() {
        FrischesVerzeichnis dir;
        Aufbau a;
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        Schaetzen(w, QStringLiteral("20"), QStringLiteral("10"));
        Tippen(w, QStringLiteral("txtLCMeasure"), QStringLiteral("x"));
        QVERIFY(!Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
        QCOMPARE(a.Oeffnen(), w);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), QStringLiteral("x"));
        QCOMPARE(Finde<QLabel*>(w, "lblATAEstimate")->text(), QStringLiteral("93,1"));
        QTest::mouseClick(Finde<QPushButton*>(w, "cmdClose"), Qt::LeftButton);
        QCOMPARE(a.Ata(), QStringLiteral("93,1"));
        QCOMPARE(Datei().txtLCMeasure, std::string("x"));
    }

    // Reset closes the window (hand-over, file) and then empties the ATA
    // input and both inputs of the estimate, which the next opening shows.
    void reset() {
        FrischesVerzeichnis dir;
        Aufbau a;
        a.Gueltig();
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        Schaetzen(w, QStringLiteral("20"), QStringLiteral("10"));
        QSignalSpy ata(a.haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA")), &QLineEdit::textChanged);
        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+R")));
        QVERIFY(!a.Offen());
        // Handed over, then emptied by Reset.
        QCOMPARE(ata.size(), 2);
        QCOMPARE(ata[0][0].toString(), QStringLiteral("93,1"));
        QCOMPARE(a.Ata(), QString());
        QCOMPARE(Datei().txtLCMeasure, std::string("20"));  // written as the window closed

        w = a.Oeffnen();
        QVERIFY(w);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), QString());
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtATAMeasure")->text(), QString());
        QVERIFY(!Finde<QPushButton*>(w, "cmdCalculate")->isEnabled());
        QTest::mouseClick(Finde<QPushButton*>(w, "cmdClose"), Qt::LeftButton);
        QCOMPARE(Datei().txtLCMeasure, std::string());
        QCOMPARE(Datei().txtATAMeasure, std::string());
    }

    void beenden_data() {
        QTest::addColumn<bool>("speichern");
        QTest::newRow("Daten speichern") << true;
        QTest::newRow("Daten nicht speichern") << false;
    }

    // "Beenden" with an estimate pending: it is handed over before
    // GrundPar.dat is written, so the next start shows it. Without "Daten
    // beim Beenden speichern" the next start shows the values of Reset and
    // empty measurements.
    void beenden() {
        QFETCH(bool, speichern);
        FrischesVerzeichnis dir;
        {
            Aufbau a;
            a.Gueltig();
            a.Menue("mnuSaveData")->setChecked(speichern);
            a.Menue("mnuShowDefault")->setChecked(true);
            FrmEstimateATA* w = a.Oeffnen();
            QVERIFY(w);
            Schaetzen(w, QStringLiteral("20"), QStringLiteral("10"));
            QVERIFY(Aktivieren(a.haupt));
            QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+B")));
            QCOMPARE(a.beendet, 1);
        }
        QCOMPARE(QString::fromStdString(datafiles::GrundParLesen().ATA),
                 speichern ? QStringLiteral("93,1") : QString());
        QCOMPARE(Datei().txtLCMeasure, speichern ? std::string("20") : std::string());
        QCOMPARE(Datei().txtATAMeasure, speichern ? std::string("10") : std::string());

        Aufbau a;
        QCOMPARE(a.Ata(), speichern ? QStringLiteral("93,1") : QString());
        FrmEstimateATA* w = a.Oeffnen();
        QVERIFY(w);
        QCOMPARE(Finde<platform::TextFeld*>(w, "txtLCMeasure")->text(), speichern ? QStringLiteral("20") : QString());
    }

    // "Hilfe" opens the window's topic.
    void hilfe() {
        FrischesVerzeichnis dir;
        QStringList argumente;
        const platform::ProzessStarter alt =
            platform::SetzeHilfeStarter([&](const QString&, const QStringList& a) {
                argumente = a;
                return true;
            });
        {
            MeldungsRekorder rekorder;
            Aufbau a;
            FrmEstimateATA* w = a.Oeffnen();
            QVERIFY(w);
            QTest::mouseClick(Finde<QPushButton*>(w, "cmdHelp"), Qt::LeftButton);
        }
        platform::SetzeHilfeStarter(alt);
        QCOMPARE(argumente.value(1), QStringLiteral("::fenster\\Schaetze ATA.htm"));
    }
};

QTEST_MAIN(TestSchaetzfenster)
#include "test_schaetzfenster.moc"
