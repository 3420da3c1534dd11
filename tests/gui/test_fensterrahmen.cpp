// Design sizes are outer sizes: the main window's frame has its design size
// and position, its controls fit into what the frame, title bar and menu bar
// leave, and a calculation window in any slot stays clear of it. Every other
// window is a dialog window of the main window and leaves its frame free. Run
// offscreen (frames of 2 pixels) and under xcb without a window manager (no
// frames).
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/beispiel_aufbau.h"
#include "ui/grafik/frmcolor.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;
using platform::TwipsZuPixelX;
using platform::TwipsZuPixelY;

namespace {

QSize Pixel(int breite, int hoehe) { return {TwipsZuPixelX(breite), TwipsZuPixelY(hoehe)}; }
QPoint PixelPunkt(int links, int oben) { return {TwipsZuPixelX(links), TwipsZuPixelY(oben)}; }

// A calculation window as the window groups build one: a menu bar, a fixed
// outer size, placed by the main window in a slot.
struct Rechenfenster : Attrappe {
    Rechenfenster(Anwendung& app, Fenster f) : Attrappe(app, f, nullptr) {}
    void Platzieren(int x, int y) override {
        Erzeugen();
        platform::PlatziereFenster(widget, x, y);
    }
    void Anzeigen() override {
        Erzeugen();
        widget->show();
    }
    ~Rechenfenster() override { delete widget; }
    void Erzeugen() {
        if (widget) return;
        widget = new QMainWindow;
        widget->menuBar()->addMenu(QStringLiteral("Fenster"));
        widget->setCentralWidget(new QWidget);
        platform::SetzeFenstergroesse(widget, 4695, 3990);
    }
    QPointer<QMainWindow> widget;
};

void Klicken(QWidget* fenster, const char* knopf) {
    QTest::mouseClick(Finde<QPushButton*>(fenster, QLatin1String(knopf)), Qt::LeftButton);
}

// Every window of the program open at once, each with something to show:
// the three calculation windows, both result lists, the Erlang C results,
// the marginal values, both graphs, the estimate window and the about box.
void AlleOeffnen(BeispielAufbau& a) {
    QMainWindow* perf = a.Oeffnen("cmdPerf", "frmCalcPerf");
    Klicken(perf, "cmdCalcPerf");  // no count: the result list
    Klicken(perf, "cmdVglErlangCPerf");
    Tippen(perf, QStringLiteral("txtInTSR"), QStringLiteral("7"));
    Klicken(perf, "cmdCalcPerf");
    Klicken(perf, "cmdVglErlangCPerf");
    Klicken(perf, "cmdGrafik");
    QMainWindow* opt = a.Oeffnen("cmdOptimiere", "frmOptimize");
    Tippen(opt, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("5"));
    Tippen(opt, QStringLiteral("txtKostenTSR"), QStringLiteral("20"));
    Klicken(opt, "cmdCalcOpt");
    Klicken(opt, "cmdGrenzwerte");
    Klicken(opt, "cmdGrafikOpt");
    QMainWindow* tsr = a.Oeffnen("cmdTSR", "frmCalcTSR");
    Tippen(tsr, QStringLiteral("txtInZielSLLC"), QStringLiteral("80"));
    Klicken(tsr, "cmdCalcTSR");
    Klicken(a.haupt, "cmdEstimate");
    auto* ueber = Finde<QAction*>(a.haupt, QStringLiteral("mnuAbout"));
    QVERIFY(ueber);
    ueber->trigger();
}

}  // namespace

class TestFensterrahmen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Frame of the design size at the design position; the controls inside
    // the client area, with room for a title bar and frame of 30 pixels.
    void hauptfenster() {
        FrischesVerzeichnis dir;
        Anwendung app;
        AlleAttrappen alle(app);
        ui::FrmHaupt& haupt = HauptErzeugen(app);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QTRY_COMPARE(haupt.frameGeometry().size(), Pixel(5580, 3495));
        QCOMPARE(haupt.frameGeometry().topLeft(), PixelPunkt(345, 780));
        QCOMPARE(platform::FensterHoehe(&haupt), 3495);

        QWidget* flaeche = haupt.centralWidget();
        int unten = 0;
        for (QWidget* w : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(flaeche->rect().contains(w->geometry()), qPrintable(w->objectName()));
            unten = std::max(unten, w->geometry().bottom() + 1);
        }
        QVERIFY(unten > 0);
        const int titelUndRahmen = 30;
        QVERIFY2(haupt.menuBar()->height() + unten + titelUndRahmen <= TwipsZuPixelY(3495),
                 qPrintable(QStringLiteral("controls end %1 px below the menu bar").arg(unten)));
    }

    // The three slots at top 4320 lie below the main window's frame.
    void fensterplaetze() {
        FrischesVerzeichnis dir;
        Anwendung app;
        AlleAttrappen alle(app);
        std::vector<std::unique_ptr<Rechenfenster>> fenster;
        for (Fenster f : {Fenster::CalcPerf, Fenster::CalcTSR, Fenster::Optimize})
            fenster.push_back(std::make_unique<Rechenfenster>(app, f));
        ui::FrmHaupt& haupt = HauptErzeugen(app);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        const QStringList werte = {"100", "180", "0", "20", "0", "60", "0"};
        const QStringList eingaben = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                                      "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
        for (int i = 0; i < eingaben.size(); ++i) Finde<QLineEdit*>(&haupt, eingaben[i])->setText(werte[i]);
        for (const char* k : {"cmdPerf", "cmdTSR", "cmdOptimiere"})
            QTest::mouseClick(Finde<QPushButton*>(&haupt, QLatin1String(k)), Qt::LeftButton);

        const int links[] = {300, 5100, 9900};
        for (std::size_t i = 0; i < fenster.size(); ++i) {
            QMainWindow* w = fenster[i]->widget;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            QTRY_COMPARE(w->frameGeometry().size(), Pixel(4695, 3990));
            QCOMPARE(w->frameGeometry().topLeft(), PixelPunkt(links[i], 4320));
            QVERIFY2(!w->frameGeometry().intersects(haupt.frameGeometry()), qPrintable(QString::number(i + 1)));
        }
    }

    // Every window the program opens is a dialog window of the main window:
    // no task-bar entry of its own (WM_TRANSIENT_FOR, window type dialog
    // under X11), kept above the main window by the window manager. So none
    // may cover any part of the main window's frame, where its title bar and
    // close box lie; only the estimate window opens over the main window, at
    // the ATA box it fills. The graph windows, and the colour picker beside
    // them, need a screen of 768 pixels' height to keep clear of it.
    void nebenfenster() {
        BeispielAufbau a(true);
        QWidget* haupt = a.haupt;
        AlleOeffnen(a);
        if (QTest::currentTestFailed()) return;

        const QRect rahmen = haupt->frameGeometry();
        auto Pruefen = [&](QWidget* w, bool darfUeberdecken) -> QString {
            if (w->windowType() != Qt::Dialog) return QStringLiteral("no dialog window");
            if (!w->windowHandle() || w->windowHandle()->transientParent() != haupt->windowHandle())
                return QStringLiteral("not a window of the main window");
            if (!darfUeberdecken && w->frameGeometry().intersects(rahmen))
                return QStringLiteral("covers the main window: %1,%2 %3x%4")
                    .arg(w->frameGeometry().x())
                    .arg(w->frameGeometry().y())
                    .arg(w->frameGeometry().width())
                    .arg(w->frameGeometry().height());
            return {};
        };
        const bool grossGenug = haupt->screen()->availableGeometry().height() >= 768;
        const struct {
            const char* name;
            bool darfUeberdecken;
        } fenster[] = {{"frmCalcPerf", false},          {"frmCalcTSR", false},
                       {"frmErgebnisListe", false},
                       {"frmErgebnisListeErlang", false}, {"frmErgebnisseErlang", false},
                       {"frmOptimize", false},          {"frmGrenzwert", false},
                       {"frmAbout", false},             {"frmEstimateATA", true},
                       {"frmGrafik", !grossGenug},      {"frmGrafikOpt", !grossGenug}};
        for (const auto& f : fenster) {
            QWidget* w = Offen(QLatin1String(f.name));
            QVERIFY2(w, f.name);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QString fehler = Pruefen(w, f.darfUeberdecken);
            QVERIFY2(fehler.isEmpty(), qPrintable(QLatin1String(f.name) + QLatin1String(": ") + fehler));
        }

        // The colour picker, opened from a graph window, waits for its answer.
        QString farbwahl = QStringLiteral("not opened");
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(ui::grafik::OffenerFarbwaehler() && ui::grafik::OffenerFarbwaehler()->isVisible());
            farbwahl = Pruefen(ui::grafik::OffenerFarbwaehler(), !grossGenug);
            ui::grafik::OffenerFarbwaehler()->cmdCancel_Click();
        });
        Klicken(Offen(QStringLiteral("frmGrafik")), "cmdColorSL");
        QVERIFY2(farbwahl.isEmpty(), qPrintable(farbwahl));
    }

    // Every input, list and output box carries its caption as its accessible
    // name, so that a screen reader announces the caption rather than the kind
    // of box; a selection list, whose name on Linux is its choice, is linked
    // to its caption as the label. An output box gives the result it shows as
    // its value. Every such box is in the table: a new one must be named. A
    // caption that changes its text renames its box.
    void zugangsnamen() {
        BeispielAufbau a(true);
        auto Name = [](QWidget* fenster, const char* feld) {
            QWidget* w = fenster ? fenster->findChild<QWidget*>(QLatin1String(feld)) : nullptr;
            QAccessibleInterface* zugang = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
            return zugang ? zugang->text(QAccessible::Name) : QStringLiteral("(no %1)").arg(QLatin1String(feld));
        };
        auto Waehrung = [&](const char* menue) {
            auto* eintrag = Finde<QAction*>(a.haupt, QLatin1String(menue));
            QVERIFY2(eintrag, menue);
            eintrag->trigger();
        };
        Waehrung("mnuEuro");
        AlleOeffnen(a);
        if (QTest::currentTestFailed()) return;
        const QString ergebnisse = QStringLiteral(
            "Anzahl TSRs|Service Level|Lost Calls|Auslastung|Trunk Load|Durchschittl. Wartezeit|"
            "Wahrscheinlichkeit, dass Wartezeit auftritt");
        const QString liste = QStringLiteral(
            "Da kein Wert für die Anzahl TSRs eingegeben wurde, werden die Ergebnisse für verschiedene Anzahlen TSRs "
            "angezeigt");
        const struct {
            const char* fenster;
            QString namen;  // the boxes' captions in creation order
        } kFenster[] = {
            {"frmHaupt", QStringLiteral("Durchschnittl. Anzahl nachgefragter Gespräche|pro|Durchschnittl. Gesprächsdauer|"
                                        "Durchschnittl. Nacharbeitszeit|Zumutbare Wartezeit (für Service Level)|"
                                        "Anteil Sofortaufleger in Warteschleife|"
                                        "Durchschnittl. Wartezeit bis Abbruch (ohne Sofortaufleger)|"
                                        "Wahrscheinlichkeit des wiederholten Anrufs nach Abbruch")},
            {"frmCalcPerf", QStringLiteral("Anzahl TSRs|Service Level|Lost Calls|Auslastung|Trunk Load|"
                                           "Durchschnittl. Wartezeit|Wahrscheinlichkeit, dass Wartezeit auftritt")},
            {"frmCalcTSR", QStringLiteral("Zielvorgabe für|Mindestens|") + ergebnisse},
            {"frmOptimize", QStringLiteral("Durchschnittl. Deckungsbeitrag pro geführtem Gespräch (€)|"
                                           "Kosten eines TSR pro Stunde (€)|") + ergebnisse},
            {"frmGrenzwert", QStringLiteral("...des 7. TSR* (wirtschaftlich)|...eines 8. TSR* (nicht wirtschaftlich)|"
                                            "...im Optimum insgesamt*")},
            {"frmErgebnisseErlang", ergebnisse},
            {"frmErgebnisListe", liste + QLatin1Char('|') + liste},
            {"frmErgebnisListeErlang", liste + QLatin1Char('|') + liste},
            {"frmEstimateATA", QStringLiteral("Tatsächlich registrierte Lost Calls (ohne Sofortaufleger)|"
                                              "Durchschnittl. Wartezeit bis Abbruch bei diesen Lost Calls|"
                                              "Geschätzte durchschnittl. Wartezeit bis Abbruch aller Anrufer")},
        };
        for (const auto& f : kFenster) {
            QWidget* fenster = Offen(QLatin1String(f.fenster));
            QVERIFY2(fenster, f.fenster);
            QStringList namen;
            for (QWidget* w : fenster->findChildren<QWidget*>()) {
                auto* l = qobject_cast<QLabel*>(w);
                const bool ausgabe = l && l->frameShape() == QFrame::Panel && l->frameShadow() == QFrame::Sunken;
                const bool auswahl = qobject_cast<QComboBox*>(w);
                if (w->window() != fenster ||
                    (!ausgabe && !auswahl && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)))
                    continue;
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
                QVERIFY(zugang);
                if (auswahl) {
                    const auto beschriftung = zugang->relations(QAccessible::Label);
                    namen << (beschriftung.isEmpty() ? QStringLiteral("(none)")
                                                     : beschriftung.first().first->text(QAccessible::Name));
                } else {
                    namen << zugang->text(QAccessible::Name);
                }
                if (ausgabe) QCOMPARE(zugang->text(QAccessible::Value), l->text());
            }
            QCOMPARE(namen.join(QLatin1Char('|')), f.namen);
        }

        Waehrung("mnuYen");  // taken when the window is opened again
        Klicken(a.haupt, "cmdOptimiere");
        QCOMPARE(Name(Offen(QStringLiteral("frmOptimize")), "txtKostenTSR"),
                 QStringLiteral("Kosten eines TSR pro Stunde (¥)"));
        QWidget* tsr = Offen(QStringLiteral("frmCalcTSR"));
        QTest::keyClick(Finde<QComboBox*>(tsr, QStringLiteral("cmbZielSLLC")), Qt::Key_Down);  // Lost Calls
        QCOMPARE(Name(tsr, "txtInZielSLLC"), QStringLiteral("Maximal"));
    }

    // A window placed directly below another takes the other's outer height.
    void direktDarunter() {
        QMainWindow oben;
        oben.menuBar()->addMenu(QStringLiteral("Fenster"));
        platform::SetzeFenstergroesse(&oben, 4695, 3990);
        platform::PlatziereFenster(&oben, 300, 4320);
        oben.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oben));
        QTRY_COMPARE(platform::FensterHoehe(&oben), 3990);

        QWidget unten;
        platform::SetzeFenstergroesse(&unten, 4695, 2970);
        platform::PlatziereFenster(&unten, platform::FensterLinks(&oben),
                                   platform::FensterOben(&oben) + platform::FensterHoehe(&oben));
        unten.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unten));
        QTRY_COMPARE(unten.frameGeometry().size(), Pixel(4695, 2970));
        QCOMPARE(unten.frameGeometry().top(), oben.frameGeometry().bottom() + 1);
        QCOMPARE(unten.frameGeometry().left(), oben.frameGeometry().left());
    }

    // A sizeable window starts at its outer design size and keeps the size
    // the user gives it.
    void veraenderbar() {
        QWidget liste;
        platform::SetzeAnfangsgroesse(&liste, 6975, 3375);
        platform::PlatziereFenster(&liste, 6000, 795);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        QTRY_COMPARE(liste.frameGeometry().size(), Pixel(6975, 3375));
        const QSize groesser = liste.size() + QSize(40, 30);
        liste.resize(groesser);
        QTRY_COMPARE(liste.size(), groesser);
        liste.hide();
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        QCOMPARE(liste.size(), groesser);
    }
};

QTEST_MAIN(TestFensterrahmen)
#include "test_fensterrahmen.moc"
