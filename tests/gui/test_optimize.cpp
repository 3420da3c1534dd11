// The optimisation window and the marginal values through their controls:
// opened from the main window, typed into, computed with clicks and keys,
// emptied by released keys and by the main window, the marginal values on
// its closing and on Reset, OptPar.dat with empty inputs. What every
// calculation window does (frame, menus, slots, data file, Reset, exit,
// shortcuts, help) is checked in test_rechenfenster.cpp.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "params/optpar_file.h"
#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/finde.h"
#include "ui/main/frmhaupt.h"
#include "ui/optimize/frmgrenzwert.h"
#include "ui/optimize/frmoptimize.h"

using namespace telidor;
using namespace telidor::testhilfe;
using ui::FrmGrenzwert;
using ui::FrmHaupt;
using ui::FrmOptimize;

namespace {

const QStringList kEingaben = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                               "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
// 100 calls per hour, 150 s talk, 30 s wrap-up, 20 s acceptable wait, 10 %
// immediate hang-ups, 60 s patience, 30 % who call again.
const QStringList kBeispiel = {"100", "150", "30", "20", "10", "60", "30"};

// The windows as the program registers them; the cost/benefit graph stood in
// by a recorder where a test asks for it.
struct Aufbau {
    explicit Aufbau(bool mitGrafik = false) : log(std::make_shared<QStringList>()) {
        app.ProgrammBeenden = [] {};
        ui::FensterAnschliessen(app);
        if (mitGrafik) grafik = std::make_unique<Attrappe>(app, Fenster::GrafikOpt, log);
        haupt = &HauptErzeugen(app);
        haupt->show();
        haupt->activateWindow();
        aktiv = QTest::qWaitForWindowActive(haupt);
    }

    void Grundparameter(const QStringList& werte = kBeispiel, const QString& intervall = QStringLiteral("Stunde")) {
        for (int i = 0; i < kEingaben.size(); ++i) Tippen(haupt, kEingaben[i], werte[i]);
        auto* liste = Finde<QComboBox*>(haupt, QStringLiteral("cmbZeitintervall"));
        liste->setCurrentIndex(liste->findText(intervall));
    }
    void Waehrung(const char* menue) { Finde<QAction*>(haupt, QLatin1String(menue))->trigger(); }

    // "Kosten/Nutzen Optimierung" in the main window; the window it shows.
    FrmOptimize* Oeffnen() {
        QTest::mouseClick(Finde<QPushButton*>(haupt, QStringLiteral("cmdOptimiere")), Qt::LeftButton);
        opt = Offen<FrmOptimize>("frmOptimize");
        if (opt) aktiv = Aktivieren(opt);
        return opt;
    }

    // Shortcuts reach only the active window. A window of the main window
    // counts as active while the main window is, so wait for the window itself.
    static bool Aktivieren(QWidget* w) {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }

    // The shown window of that name; windows closed a moment ago are gone.
    template <typename T>
    static T* Offen(const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return qobject_cast<T*>(w);
        return nullptr;
    }
    FrmGrenzwert* Grenzwert() { return Offen<FrmGrenzwert>("frmGrenzwert"); }

    // The worked search: the example's base parameters, the window opened,
    // a margin of 5 and a cost of 20 per TSR and hour computed.
    FrmOptimize* Beispielsuche() {
        Grundparameter();
        if (Oeffnen()) Berechne(QStringLiteral("5"), QStringLiteral("20"));
        return opt;
    }

    void Eingeben(const QString& deckungsbeitrag, const QString& kosten) {
        Tippen(opt, QStringLiteral("txtDeckungsbeitrag"), deckungsbeitrag);
        Tippen(opt, QStringLiteral("txtKostenTSR"), kosten);
    }
    void Klick(QPushButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }
    void Berechne(const QString& deckungsbeitrag, const QString& kosten) {
        Eingeben(deckungsbeitrag, kosten);
        Klick(Finde<QPushButton*>(opt, "cmdCalcOpt"));
    }
    FrmGrenzwert* Grenzwerte() {
        Klick(Finde<QPushButton*>(opt, "cmdGrenzwerte"));
        return Grenzwert();
    }

    // The seven results, "|"-separated in the order of the panel.
    QString Ergebnisse() const {
        QStringList t;
        for (QLabel* l : {Finde<QLabel*>(opt, "lblTSR"), Finde<QLabel*>(opt, "lblSL"), Finde<QLabel*>(opt, "lblLC"), Finde<QLabel*>(opt, "lblOCC"), Finde<QLabel*>(opt, "lblTKLD"), Finde<QLabel*>(opt, "lblASA"), Finde<QLabel*>(opt, "lblP0")})
            t << l->text();
        return t.join(QLatin1Char('|'));
    }
    // The marginal values: row texts and values, "|"-separated.
    static QString Zeilen(const FrmGrenzwert* g) {
        return QStringList({Finde<QLabel*>(g, "lblTSRWirt")->text(), Finde<QLabel*>(g, "lblDBLetzterTSR")->text(), Finde<QLabel*>(g, "lblTSRUnwirt")->text(),
                            Finde<QLabel*>(g, "lblDBnaechsterTSR")->text(), Finde<QLabel*>(g, "lblCCErgebnis")->text()})
            .join(QLatin1Char('|'));
    }
    // The four follow-on commands: buttons and menu items, enabled or not.
    QString Folgebefehle() const {
        return QStringLiteral("%1%2%3%4")
            .arg(Finde<QPushButton*>(opt, "cmdGrenzwerte")->isEnabled())
            .arg(Finde<QAction*>(opt, "mnuGrenzwerte")->isEnabled())
            .arg(Finde<QPushButton*>(opt, "cmdGrafikOpt")->isEnabled())
            .arg(Finde<QAction*>(opt, "mnuGrafikOpt")->isEnabled());
    }
    bool RechnenFrei() const { return Finde<QPushButton*>(opt, "cmdCalcOpt")->isEnabled() && Finde<QAction*>(opt, "mnuCalcOpt")->isEnabled(); }
    bool RechnenGesperrt() const { return !Finde<QPushButton*>(opt, "cmdCalcOpt")->isEnabled() && !Finde<QAction*>(opt, "mnuCalcOpt")->isEnabled(); }

    FrischesVerzeichnis verzeichnis;
    MeldungsRekorder meldungen;
    Anwendung app;
    std::shared_ptr<QStringList> log;
    std::unique_ptr<Attrappe> grafik;
    FrmHaupt* haupt = nullptr;
    FrmOptimize* opt = nullptr;
    bool aktiv = false;
};

QRect Twips(const QWidget* w) {
    const QRect p = w->geometry();
    return {platform::PixelZuTwipsX(p.x()), platform::PixelZuTwipsY(p.y()), platform::PixelZuTwipsX(p.width()),
            platform::PixelZuTwipsY(p.height())};
}

}  // namespace

class TestOptimize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
        // Help is not started for real.
        platform::SetzeHilfeStarter([this](const QString&, const QStringList& argumente) {
            hilfethemen << argumente.value(1);
            return true;
        });
    }
    void cleanupTestCase() { platform::SetzeHilfeStarter({}); }

    // Where its boxes and buttons lie; opened from an empty directory
    // nothing to compute and nothing to follow up; the inputs take six
    // typed characters.
    void steuerelemente() {
        Aufbau a;
        a.Grundparameter();
        FrmOptimize* opt = a.Oeffnen();
        QVERIFY(opt);
        for (const char* name : {"lblTSR", "lblSL", "lblLC", "lblOCC", "lblTKLD", "lblASA", "lblP0"})
            QCOMPARE(Twips(Finde<QLabel*>(opt, QLatin1String(name))).size(), QSize(735, 315));
        QCOMPARE(Twips(Finde<QLabel*>(opt, "lblP0")).topLeft(), QPoint(3480, 1440));
        const struct {
            const char* name;
            QRect twips;
        } knoepfe[] = {
            {"cmdCalcOpt", QRect(3360, 120, 1215, 735)},
            {"cmdGrenzwerte", QRect(120, 3000, 2175, 375)},
            {"cmdGrafikOpt", QRect(2400, 3000, 2175, 375)},
        };
        for (const auto& k : knoepfe) QCOMPARE(Twips(Finde<QPushButton*>(opt, QLatin1String(k.name))), k.twips);
        QVERIFY(a.RechnenGesperrt());
        QCOMPARE(a.Folgebefehle(), QStringLiteral("0000"));

        for (platform::TextFeld* t : {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Finde<platform::TextFeld*>(opt, "txtKostenTSR")}) {
            Tippen(opt, t->objectName(), QStringLiteral("1234567"));
            QCOMPARE(t->text(), QStringLiteral("123456"));
        }
    }

    // Sizes: the optimisation window's controls need its whole design size
    // below the menu bar; the marginal values have their outer height and
    // their controls leave room for a title bar and frame of 30 pixels. Both
    // stay clear of the main window.
    void fenstergroessen() {
        Aufbau a;
        FrmOptimize* opt = a.Beispielsuche();
        QVERIFY(opt);
        FrmGrenzwert* g = a.Grenzwerte();
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QTRY_COMPARE(g->frameGeometry().size(),
                     QSize(platform::TwipsZuPixelX(4710), platform::TwipsZuPixelY(2850)));
        for (QWidget* fenster : {static_cast<QWidget*>(opt), static_cast<QWidget*>(g)}) {
            auto* w = static_cast<QMainWindow*>(fenster);
            int unten = 0;
            for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(w->centralWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
                unten = std::max(unten, c->geometry().bottom() + 1);
            }
            if (w == g) QVERIFY(g->menuBar()->height() + unten + 30 <= platform::TwipsZuPixelY(2850));
            QVERIFY(!w->frameGeometry().intersects(a.haupt->frameGeometry()));
        }
        QCOMPARE(g->frameGeometry().top(), opt->frameGeometry().bottom() + 1);
    }

    // The captions follow the currency each time the main window's command
    // runs, before the base parameters are checked; not while the window
    // stays open.
    void waehrungInDenBeschriftungen() {
        Aufbau a;
        a.Grundparameter();
        FrmOptimize* opt = a.Oeffnen();
        QCOMPARE(Finde<QLabel*>(opt, "lblInZielSLLC")->text(), QStringLiteral("Kosten eines TSR pro Stunde ():"));
        a.Waehrung("mnuPound");
        QCOMPARE(Finde<QLabel*>(opt, "lblInZielSLLC")->text(), QStringLiteral("Kosten eines TSR pro Stunde ():"));
        // A refused record: the captions change all the same.
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("0"));
        a.Waehrung("mnuDollar");
        a.Oeffnen();
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(Finde<QLabel*>(opt, "Label1")->text(), QStringLiteral("Durchschnittl. Deckungsbeitrag pro geführtem Gespräch ($):"));
        QCOMPARE(Finde<QLabel*>(opt, "lblInZielSLLC")->text(), QStringLiteral("Kosten eines TSR pro Stunde ($):"));

        // The frame of the marginal values takes the currency chosen when
        // the command runs.
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("100"));
        a.Oeffnen();
        a.Berechne(QStringLiteral("5"), QStringLiteral("20"));
        a.Waehrung("mnuYen");
        QCOMPARE(Finde<QGroupBox*>(a.Grenzwerte(), "Frame1")->title(), QStringLiteral("Durchschnittl. erwirtschafteter Deckungsbeitrag in ¥ /h"));
    }

    // The optimum and its marginal values for a few base parameter sets, as
    // the calculation gives them.
    void optimumUndGrenzwerte_data() {
        QTest::addColumn<QStringList>("grundparameter");
        QTest::addColumn<QString>("intervall");
        QTest::addColumn<QString>("deckungsbeitrag");
        QTest::addColumn<QString>("kosten");
        QTest::addColumn<QString>("ergebnisse");
        QTest::addColumn<QString>("grenzwerte");
        QTest::newRow("worked example") << kBeispiel << "Stunde" << "5" << "20"
                                        << "7|83,6%|6,4%|66,9%|4,4|5,9s|25,3%"
                                        << "...des 7. TSR* (wirtschaftlich):|5,36|"
                                           "...eines 8. TSR* (nicht wirtschaftlich):|-3,50|328,03";
        // Free TSRs: the search runs to the end of the staffing range, where
        // the next TSR would still pay.
        QTest::newRow("staffing range") << kBeispiel << "Stunde" << "5" << "0"
                                        << "12|99,9%|0,1%|41,6%|4,2|0,0s|0,6%"
                                        << "...des 12. TSR* (wirtschaftlich):|0,72|"
                                           "...eines 13. TSR* (nicht wirtschaftlich):|0,00|499,59";
        QTest::newRow("half hour") << QStringList{"350", "180", "30", "20", "5", "120", "40"} << "30 Min." << "2,5"
                                   << "18"
                                   << "42|76,0%|5,9%|91,5%|38,1|10,6s|47,0%"
                                   << "...des 42. TSR* (wirtschaftlich):|1,54|"
                                      "...eines 43. TSR* (nicht wirtschaftlich):|-0,63|891,47";
        QTest::newRow("all call again") << QStringList{"200", "120", "10", "15", "20", "90", "100"} << "Stunde" << "4"
                                        << "15"
                                        << "8|35,2%|0,0%|90,3%|13,3|118,5s|70,9%"
                                        << "...des 8. TSR* (wirtschaftlich):|9,62|"
                                           "...eines 9. TSR* (nicht wirtschaftlich):|-15,00|680,00";
        // Loaded beyond 99.9 %: trunk load and mean wait are "zu hoch".
        QTest::newRow("saturated") << QStringList{"500", "180", "0", "20", "0", "999999", "90"} << "Stunde" << "3"
                                   << "20"
                                   << "25|0,7%|0,1%|99,9%|zu hoch|zu hoch|99,5%"
                                   << "...des 25. TSR* (wirtschaftlich):|38,86|"
                                      "...eines 26. TSR* (nicht wirtschaftlich):|-18,87|998,85";
        // No margin, or a negative one: no TSR pays. The first TSR loses its
        // cost, and with a negative margin what the calls it handles cost.
        for (const auto& [db, erster] : {std::pair{"0", "-1,50"}, std::pair{"-3", "-61,31"}})
            QTest::newRow(qPrintable(QStringLiteral("margin %1").arg(QLatin1String(db))))
                << kBeispiel << "Stunde" << db << "1,5"
                << "0|0,0%|100,0%|nicht def.|unendlich|unendlich|100,0%"
                << QStringLiteral("...des 0. TSR* (wirtschaftlich):|nicht def.|"
                                  "...eines 1. TSR* (nicht wirtschaftlich):|%1|0,00").arg(QLatin1String(erster));
    }
    void optimumUndGrenzwerte() {
        QFETCH(QStringList, grundparameter);
        QFETCH(QString, intervall);
        QFETCH(QString, deckungsbeitrag);
        QFETCH(QString, kosten);
        QFETCH(QString, ergebnisse);
        QFETCH(QString, grenzwerte);
        Aufbau a;
        a.Grundparameter(grundparameter, intervall);
        FrmOptimize* opt = a.Oeffnen();
        a.Berechne(deckungsbeitrag, kosten);
        QVERIFY(a.meldungen.meldungen.isEmpty());
        QCOMPARE(a.Ergebnisse(), ergebnisse);
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));

        FrmGrenzwert* g = a.Grenzwerte();
        QVERIFY(g);
        QCOMPARE(Aufbau::Zeilen(g), grenzwerte);
        QCOMPARE(Finde<QLabel*>(g, "lblDBnaechsterTSR")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(g->windowTitle(), QStringLiteral("Grenzwerte im Optimum"));
        // Directly below the optimisation window.
        QCOMPARE(g->frameGeometry().topLeft(), opt->frameGeometry().bottomLeft() + QPoint(0, 1));
        QCOMPARE(Twips(Finde<QLabel*>(g, "lblCCErgebnis")), QRect(3480, 1020, 735, 315));
    }

    // The total's box widens to the left above 9999,99; the texts are
    // grouped money texts with two decimals. No value is ever cut: a box too
    // narrow for its text widens, as far as the captions leave room, and
    // beyond that the text is set smaller (a loss cut from the left would
    // lose its minus sign).
    void gesamtbetragBreite_data() {
        QTest::addColumn<QString>("deckungsbeitrag");
        QTest::addColumn<QString>("kosten");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<QRect>("feld");
        QTest::newRow("9999,99") << "100,13" << "0,3924" << "13,95|0,00|9.999,99" << QRect(3480, 1020, 735, 315);
        QTest::newRow("10000,00") << "100,12" << "0,3083" << "14,03|0,00|10.000,00" << QRect(3240, 1020, 975, 315);
        QTest::newRow("999999") << "999999" << "999999" << "707.243,21|-191.939,64|89.612.785,13" << QRect(3240, 1020, 975, 315);
    }
    void gesamtbetragBreite() {
        QFETCH(QString, deckungsbeitrag);
        QFETCH(QString, kosten);
        QFETCH(QString, werte);
        QFETCH(QRect, feld);
        Aufbau a;
        a.Grundparameter();
        a.Oeffnen();
        a.Berechne(deckungsbeitrag, kosten);
        FrmGrenzwert* g = a.Grenzwerte();
        QCOMPARE(QStringList({Finde<QLabel*>(g, "lblDBLetzterTSR")->text(), Finde<QLabel*>(g, "lblDBnaechsterTSR")->text(), Finde<QLabel*>(g, "lblCCErgebnis")->text()})
                     .join(QLatin1Char('|')),
                 werte);
        QCOMPARE(Twips(Finde<QLabel*>(g, "lblCCErgebnis")), feld);
        for (const QLabel* l : {Finde<QLabel*>(g, "lblDBLetzterTSR"), Finde<QLabel*>(g, "lblDBnaechsterTSR"), Finde<QLabel*>(g, "lblCCErgebnis")})
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) + l->indent() <= l->contentsRect().width(),
                     qPrintable(l->objectName()));
        // The next run with a small total narrows it again.
        Tippen(a.opt, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("5"));
        a.Klick(Finde<QPushButton*>(a.opt, "cmdCalcOpt"));
        QCOMPARE(Twips(Finde<QLabel*>(a.Grenzwerte(), "lblCCErgebnis")), QRect(3480, 1020, 735, 315));
    }

    // The three input messages; 999999 and −0 are accepted.
    void eingabemeldungen_data() {
        QTest::addColumn<QString>("deckungsbeitrag");
        QTest::addColumn<QString>("kosten");
        QTest::addColumn<QString>("text");  // empty: accepted
        QTest::addColumn<QString>("fokus");
        const QString dbHoch = QStringLiteral(
            "Der durchschnittliche Deckungsbeitrag pro Anruf ist zu hoch. Bitte kleineren Wert eingeben.");
        const QString kostenHoch = QStringLiteral("Die Kosten eines TSR /h sind zu hoch. Bitte kleineren Wert eingeben.");
        const QString negativ = QStringLiteral("Die Kosten eines TSR /h dürfen nicht negativ sein. Bitte Eingabe ändern.");
        QTest::newRow("999999") << "999999" << "999999" << QString() << QString();
        QTest::newRow("-0 cost") << "5" << "-0" << QString() << QString();
        QTest::newRow("1E6 margin") << "1E6" << "20" << dbHoch << "txtDeckungsbeitrag";
        QTest::newRow("1E6 cost") << "5" << "1E6" << kostenHoch << "txtKostenTSR";
        QTest::newRow("negative cost") << "5" << "-0,01" << negativ << "txtKostenTSR";
        QTest::newRow("margin first") << "1000000" << "-1" << dbHoch << "txtDeckungsbeitrag";
        // Numbers beyond the money range.
        QTest::newRow("1E300 margin") << "1E300" << "20" << dbHoch << "txtDeckungsbeitrag";
        QTest::newRow("1E300 cost") << "5" << "1E300" << kostenHoch << "txtKostenTSR";
    }
    void eingabemeldungen() {
        QFETCH(QString, deckungsbeitrag);
        QFETCH(QString, kosten);
        QFETCH(QString, text);
        QFETCH(QString, fokus);
        Aufbau a;
        a.Grundparameter();
        a.Oeffnen();
        // The texts are set as a pasted text would be: six characters are
        // all that can be typed.
        Finde<platform::TextFeld*>(a.opt, "txtDeckungsbeitrag")->setText(deckungsbeitrag);
        Finde<platform::TextFeld*>(a.opt, "txtKostenTSR")->setText(kosten);
        QTest::keyClick(Finde<platform::TextFeld*>(a.opt, "txtKostenTSR"), Qt::Key_End);
        QVERIFY(a.RechnenFrei());
        a.Klick(Finde<QPushButton*>(a.opt, "cmdCalcOpt"));
        if (text.isEmpty()) {
            QVERIFY(a.meldungen.meldungen.isEmpty());
            QVERIFY(!Finde<QLabel*>(a.opt, "lblTSR")->text().isEmpty());
            return;
        }
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        const platform::Meldung& m = a.meldungen.meldungen[0];
        QCOMPARE(m.titel, QStringLiteral("Überlauf"));
        QCOMPARE(m.text, text);
        QCOMPARE(m.symbol, platform::MeldungsSymbol::Fehler);
        QCOMPARE(a.opt->focusWidget()->objectName(), fokus);
        QCOMPARE(a.Ergebnisse(), QStringLiteral("||||||"));
        QCOMPARE(a.Folgebefehle(), QStringLiteral("0000"));
    }

    // A refused input leaves the last search on screen, and the marginal
    // values still describe that search, not the refused text.
    void abgelehnteEingabeLaesstDieSucheStehen() {
        Aufbau a;
        QVERIFY(a.Beispielsuche());
        const QString vorher = a.Ergebnisse();
        const QString grenzwerte = Aufbau::Zeilen(a.Grenzwerte());
        QVERIFY(Aufbau::Aktivieren(a.opt));
        // Pasted without a key: results and commands stay.
        Finde<platform::TextFeld*>(a.opt, "txtDeckungsbeitrag")->setText(QStringLiteral("2E6"));
        a.Klick(Finde<QPushButton*>(a.opt, "cmdCalcOpt"));
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(a.Ergebnisse(), vorher);
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));
        QCOMPARE(Aufbau::Zeilen(a.Grenzwerte()), grenzwerte);
    }

    // A money text that is no number while "Berechne" is enabled (pasted
    // without a key, or enabled by the base parameters): nothing happens.
    void nichtNumerischeEingabe() {
        Aufbau a;
        QVERIFY(a.Beispielsuche());
        const QString vorher = a.Ergebnisse();
        Finde<platform::TextFeld*>(a.opt, "txtKostenTSR")->setText(QStringLiteral("abc"));
        a.Klick(Finde<QPushButton*>(a.opt, "cmdCalcOpt"));
        QCOMPARE(a.Ergebnisse(), vorher);
        QVERIFY(a.meldungen.meldungen.isEmpty());

        // Empty texts; a changed base parameter enables "Berechne".
        a.Eingeben(QString(), QString());
        QVERIFY(a.RechnenGesperrt());
        Tippen(a.haupt, QStringLiteral("txtInSLO"), QStringLiteral("25"));
        QVERIFY(a.RechnenFrei());
        Finde<QAction*>(a.opt, "mnuCalcOpt")->trigger();
        a.Klick(Finde<QPushButton*>(a.opt, "cmdCalcOpt"));
        QCOMPARE(a.Ergebnisse(), QStringLiteral("||||||"));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // "Berechne" follows the two texts at every released key.
    void checkEntryOptimize() {
        Aufbau a;
        a.Grundparameter();
        FrmOptimize* opt = a.Oeffnen();
        const struct {
            platform::TextFeld* feld;
            Qt::Key taste;
            bool frei;
        } schritte[] = {
            {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Qt::Key_1, false}, {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Qt::Key_2, false},
            {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_3, true},
            // Whether "12," is a number is the regional reader's decision.
            {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Qt::Key_Comma, platform::LiesZahl("12,").has_value()},
            {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Qt::Key_5, true},  {Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag"), Qt::Key_0, true},
            {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_0, true},        {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_Backspace, true},
            {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_Backspace, false}, {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_Minus, false},
            {Finde<platform::TextFeld*>(opt, "txtKostenTSR"), Qt::Key_0, true},
        };
        for (const auto& s : schritte) {
            QTest::keyClick(s.feld, s.taste);
            QVERIFY2(s.frei ? a.RechnenFrei() : a.RechnenGesperrt(),
                     qPrintable(Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag")->text() + " / " + Finde<platform::TextFeld*>(opt, "txtKostenTSR")->text()));
        }
        QCOMPARE(Finde<platform::TextFeld*>(opt, "txtDeckungsbeitrag")->text(), QStringLiteral("12,50"));
        QCOMPARE(Finde<platform::TextFeld*>(opt, "txtKostenTSR")->text(), QStringLiteral("-0"));
    }

    // Any key released in an input, even one that changes nothing, empties
    // the results, disables the follow-on commands and closes the marginal
    // values and the graph.
    void tasteLeertErgebnisse_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        QTest::newRow("arrow in margin") << "txtDeckungsbeitrag" << int(Qt::Key_Left);
        QTest::newRow("arrow in cost") << "txtKostenTSR" << int(Qt::Key_Right);
        QTest::newRow("shift in cost") << "txtKostenTSR" << int(Qt::Key_Shift);
    }
    void tasteLeertErgebnisse() {
        QFETCH(QString, feld);
        QFETCH(int, taste);
        Aufbau a(true);
        QVERIFY(a.Beispielsuche());
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));
        a.Klick(Finde<QPushButton*>(a.opt, "cmdGrafikOpt"));
        QVERIFY(a.Grenzwerte());
        a.log->clear();
        QVERIFY(Aufbau::Aktivieren(a.opt));
        auto* box = Finde<platform::TextFeld*>(a.opt, feld);
        QTest::keyClick(box, static_cast<Qt::Key>(taste));
        QCOMPARE(Finde<platform::TextFeld*>(a.opt, "txtDeckungsbeitrag")->text() + Finde<platform::TextFeld*>(a.opt, "txtKostenTSR")->text(), QStringLiteral("520"));
        QCOMPARE(a.Ergebnisse(), QStringLiteral("||||||"));
        QCOMPARE(a.Folgebefehle(), QStringLiteral("0000"));
        QVERIFY(a.RechnenFrei());
        QVERIFY(!a.Grenzwert());
        QCOMPARE(*a.log, QStringList({"GrafikOpt.Schliessen"}));
    }

    // Enter in an input starts the search through the default button, and
    // its release leaves the results on screen.
    void enterBehaeltErgebnisse() {
        Aufbau a;
        a.Grundparameter();
        a.Oeffnen();
        a.Eingeben(QStringLiteral("5"), QStringLiteral("20"));
        QTest::keyClick(Finde<platform::TextFeld*>(a.opt, "txtKostenTSR"), Qt::Key_Return);
        QCOMPARE(a.Ergebnisse(), QStringLiteral("7|83,6%|6,4%|66,9%|4,4|5,9s|25,3%"));
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));
    }

    // The menu items do what their buttons do, by their shortcuts from the
    // inputs. The keys of a shortcut are no key released in the box: a search
    // started with Ctrl+B keeps its results. The marginal values' own menus
    // and keys; closing them leaves the optimisation window open.
    void tastenkuerzel() {
        Aufbau a(true);
        a.Grundparameter();
        a.Oeffnen();
        QVERIFY(a.aktiv);
        a.Eingeben(QStringLiteral("5"), QStringLiteral("20"));
        QTest::keyClick(Finde<platform::TextFeld*>(a.opt, "txtKostenTSR"), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(a.Ergebnisse(), QStringLiteral("7|83,6%|6,4%|66,9%|4,4|5,9s|25,3%"));
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));
        QTest::keyClick(Finde<platform::TextFeld*>(a.opt, "txtDeckungsbeitrag"), Qt::Key_O, Qt::ControlModifier);
        FrmGrenzwert* g = a.Grenzwert();
        QVERIFY(g);
        QVERIFY(Aufbau::Aktivieren(a.opt));
        QTest::keyClick(Finde<platform::TextFeld*>(a.opt, "txtKostenTSR"), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(a.log->filter(QStringLiteral("GrafikOptOeffnen")), QStringList({"GrafikOpt.GrafikOptOeffnen(7)"}));
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));

        // The marginal values: their menus, help by F1, closing by Ctrl+S.
        const struct {
            const char* name;
            const char* text;
            QKeySequence taste;
        } menue[] = {{"mnuFenster", "Fenster", {}},
                     {"mnuCloseWindow", "Schließen", QKeySequence("Ctrl+S")},
                     {"mnuHelp", "Hilfe", {}},
                     {"mnuHelpTopics", "Hilfe Themen", QKeySequence("F1")},
                     {"mnuAbout", "Über Telidor", QKeySequence("Ctrl+U")}};
        for (const auto& m : menue) {
            auto* act = Finde<QAction*>(g, QLatin1String(m.name));
            QVERIFY2(act && act->text() == QString::fromUtf8(m.text) && act->shortcut() == m.taste, m.name);
        }
        QVERIFY(Aufbau::Aktivieren(g));
        hilfethemen.clear();
        QTest::keyClick(g, Qt::Key_F1);
        QCOMPARE(hilfethemen, QStringList({"::fenster\\Grenzwerte im Optimum.htm"}));
        QTest::keyClick(g, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!a.Grenzwert());
        QVERIFY(Aufbau::Offen<FrmOptimize>("frmOptimize"));
    }

    // The cost/benefit graph: a search enables its command, which hands over
    // the optimum, with the graph the program registers as with a recorder.
    void kostenNutzenGrafik() {
        {
            Aufbau ohne;
            QVERIFY(ohne.Beispielsuche());
            QCOMPARE(ohne.Folgebefehle(), QStringLiteral("1111"));
        }
        Aufbau a(true);
        QVERIFY(a.Beispielsuche());
        QCOMPARE(a.Folgebefehle(), QStringLiteral("1111"));
        a.Klick(Finde<QPushButton*>(a.opt, "cmdGrafikOpt"));
        Finde<QAction*>(a.opt, "mnuGrafikOpt")->trigger();
        QCOMPARE(a.log->filter(QStringLiteral("GrafikOptOeffnen")),
                 QStringList({"GrafikOpt.GrafikOptOeffnen(7)", "GrafikOpt.GrafikOptOeffnen(7)"}));
        // Closing the optimisation window leaves the graph open.
        a.log->clear();
        a.opt->close();
        QVERIFY(!a.log->contains(QStringLiteral("GrafikOpt.Schliessen")));
    }

    // A change of a base parameter empties the marginal values, which stay
    // open with their frame's caption.
    void hauptfensterLeert() {
        Aufbau a;
        QVERIFY(a.Beispielsuche());
        FrmGrenzwert* g = a.Grenzwerte();
        QVERIFY(g);
        const QString rahmen = Finde<QGroupBox*>(g, "Frame1")->title();
        // A digit added: the text stays a number all along.
        auto* slo = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInSLO"));
        slo->end(false);
        QTest::keyClick(slo, Qt::Key_5);
        QCOMPARE(a.Grenzwert(), g);
        QCOMPARE(Aufbau::Zeilen(g), QStringLiteral("||||"));
        QCOMPARE(Finde<QGroupBox*>(g, "Frame1")->title(), rahmen);
    }

    // Closing closes the marginal values; opened again with the texts read
    // back, "Berechne" follows them and the follow-on commands wait for a
    // search. Two empty fields are stored as eight zero bytes and read back
    // as empty fields with "Berechne" disabled.
    void schliessenUndWiederOeffnen() {
        Aufbau a;
        a.Grundparameter();
        a.Oeffnen();
        a.Berechne(QStringLiteral("12,50"), QStringLiteral("30"));
        QVERIFY(a.Grenzwerte());
        Finde<QAction*>(a.opt, "mnuCloseWindow")->trigger();
        QVERIFY(!Aufbau::Offen<FrmOptimize>("frmOptimize"));
        QVERIFY(!a.Grenzwert());

        FrmOptimize* opt = a.Oeffnen();
        QVERIFY(opt);
        QVERIFY(a.RechnenFrei());
        QCOMPARE(a.Folgebefehle(), QStringLiteral("0000"));

        a.Eingeben(QString(), QString());
        opt->close();
        QCOMPARE(Dateiinhalt("OptPar.dat"), QByteArray(8, '\0'));
        QVERIFY(a.Oeffnen());
        QCOMPARE(Finde<platform::TextFeld*>(a.opt, "txtDeckungsbeitrag")->text() + Finde<platform::TextFeld*>(a.opt, "txtKostenTSR")->text(), QString());
        QVERIFY(a.RechnenGesperrt());
    }

    // A window the main window did not open writes no OptPar.dat.
    void ohneHauptfensterKeineDatei() {
        Aufbau a;
        a.app.Anzeigen(Fenster::Optimize);
        FrmOptimize* opt = Aufbau::Offen<FrmOptimize>("frmOptimize");
        QVERIFY(opt);
        Tippen(opt, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("3"));
        opt->close();
        QVERIFY(!QFile::exists(QStringLiteral("OptPar.dat")));
    }

    // Reset closes the marginal values with the window.
    void reset() {
        Aufbau a;
        QVERIFY(a.Beispielsuche());
        QVERIFY(a.Grenzwerte());
        Finde<QAction*>(a.haupt, QStringLiteral("mnuReset"))->trigger();
        QVERIFY(!Aufbau::Offen<FrmOptimize>("frmOptimize"));
        QVERIFY(!a.Grenzwert());
    }

private:
    QStringList hilfethemen;
};

QTEST_MAIN(TestOptimize)
#include "test_optimize.moc"
