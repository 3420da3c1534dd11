// The rules every calculation window of the main window keeps, checked once
// over a table of the three windows (performance, staffing, cost/benefit
// optimisation): its frame, captions and menus, its slot below the main
// window and its opened flag, its data file written on closing and read on
// opening, opening again while open, closing by the title bar and by
// "Schließen", Reset and exit with and without "Daten beim Beenden
// speichern", a base parameter changed under its results, its menu shortcuts
// typed in every input, help and the about box, and the names assistive
// technology reads for its boxes. What is a window's own (its calculations,
// messages and key rules) is in its own test file.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaType>
#include <QTest>
#include <QVector>

#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/beispiel_aufbau.h"
#include "tests/gui/finde.h"
#include "tests/gui/tastenkuerzel.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

// An input of the window (a box or a selection list) and its text.
struct Eingabe {
    const char* feld;
    const char* text;
};
// A control and its caption, or a menu item, its text and its shortcut.
struct Text {
    const char* name;
    const char* text;
};
struct Menueeintrag {
    const char* name;
    const char* text;
    const char* taste;  // portable text, empty for none
};

// One calculation window as the main window opens it.
struct Rechenfenster {
    const char* zeile;  // the data row's name
    ui::Fenster fenster;
    const char* knopf;  // the main window's button that opens it
    const char* name;   // its objectName
    const char* titel;
    // Its outer size in twips (frame, title bar and menu bar) where its
    // design gives that, else the size of its controls' area below the menu bar.
    QSize aussen, flaeche;
    std::int16_t ui::Anwendung::*slot;  // the slot number it recorded
    const char* datei;
    QVector<Text> beschriftungen;
    QVector<Text> knoepfe;
    Text ergebnisrahmen;  // the group box around the results
    QVector<Menueeintrag> menue;
    QVector<const char*> ausgaben;
    const char* rechnen;        // "Berechne"
    const char* rechnenMenue;  // "Berechnung"
    // The inputs as opened without a data file; a sample typed in order and
    // the file it is stored as; the inputs and the file after Reset with and
    // without "Standard Eingabewerte anzeigen", and whether "Berechne" is
    // enabled when opened with them.
    QVector<Eingabe> leer;
    QVector<Eingabe> beispiel;
    QByteArray beispielDatei;
    QVector<Eingabe> standard;
    QByteArray standardDatei;
    QVector<Eingabe> ohneStandard;
    QByteArray ohneStandardDatei;
    bool rechnenMitStandard, rechnenOhneStandard;
    // Enabled while every base parameter is a number (buttons and menu items).
    QVector<const char*> freigaben;
    // The follow-on commands a calculation enables: a change of a base
    // parameter disables the buttons, not the menu items.
    QVector<const char*> folgeKnoepfe, folgeMenues;
    QStringList kuerzel;
    const char* hilfethema;
    // Each input, list and output box with the name assistive technology
    // reads for it: its caption (the currency is the euro).
    QVector<Text> zugangsnamen;
};

const Rechenfenster kPerf{
    "Performance",
    ui::Fenster::CalcPerf,
    "cmdPerf",
    "frmCalcPerf",
    "Berechne Performance",
    QSize(4710, 3495),
    QSize(),
    &ui::Anwendung::CalcPerfSlot,
    "CalcPerfPar.dat",
    {{"lblInTSR", "Anzahl TSRs:"},
     {"conOutSLPerf", "Service Level:"},
     {"conOutLCPerf", "Lost Calls:"},
     {"conOutOCCPerf", "Auslastung:"},
     {"conOutTKLDPerf", "Trunk Load:"},
     {"conOutASAPerf", "Durchschnittl. Wartezeit:"},
     {"conOutP0Perf", "Wahrscheinlichkeit, dass Wartezeit auftritt:"}},
    {{"cmdCalcPerf", "Berechne"},
     {"cmdVglErlangCPerf", "Vergleich mit Erlang C"},
     {"cmdGrafik", "Performance Grafik"}},
    {"frmErgebnissePerf", "Ergebnisse"},
    {{"mnuFenster", "Fenster", ""},
     {"mnuCloseWindow", "Schließen", "Ctrl+S"},
     {"mnuExe", "Ausführen", ""},
     {"mnuCalcPerf", "Berechnung", "Ctrl+B"},
     {"mnuGrafik", "Performance Grafik zeichnen", "Ctrl+G"},
     {"mnuVglErlangC", "Erlang C Vergleich", "Ctrl+V"},
     {"mnuHelp", "Hilfe", ""},
     {"mnuHelpTopics", "Hilfe Themen", "F1"},
     {"mnuAbout", "Über Telidor", "Ctrl+U"}},
    {"lblOutSLPerf", "lblOutLCPerf", "lblOutOCCPerf", "lblOutTKLDPerf", "lblOutASAPerf", "lblOutP0Perf"},
    "cmdCalcPerf",
    "mnuCalcPerf",
    {{"txtInTSR", ""}},
    {{"txtInTSR", "6"}},
    QByteArray("6\r\n"),
    {{"txtInTSR", "beliebig"}},
    QByteArray("beliebig\r\n"),
    {{"txtInTSR", ""}},
    QByteArray("\r\n"),
    true,
    true,
    {"cmdCalcPerf", "mnuCalcPerf", "cmdGrafik", "mnuGrafik"},
    {"cmdVglErlangCPerf"},
    {"mnuVglErlangC"},
    {"Ctrl+S", "Ctrl+B", "Ctrl+G", "Ctrl+V", "F1", "Ctrl+U"},
    "::fenster\\Berechne Performance.htm",
    {{"txtInTSR", "Anzahl TSRs"},
     {"lblOutSLPerf", "Service Level"},
     {"lblOutLCPerf", "Lost Calls"},
     {"lblOutOCCPerf", "Auslastung"},
     {"lblOutTKLDPerf", "Trunk Load"},
     {"lblOutASAPerf", "Durchschnittl. Wartezeit"},
     {"lblOutP0Perf", "Wahrscheinlichkeit, dass Wartezeit auftritt"}},
};

const Rechenfenster kPersonal{
    "Personalbedarf",
    ui::Fenster::CalcTSR,
    "cmdTSR",
    "frmCalcTSR",
    "Plane Personalbedarf",
    QSize(4710, 3495),
    QSize(),
    &ui::Anwendung::CalcTSRSlot,
    "CalcTSRPar.dat",
    {{"lblInZielSLLC", "Zielvorgabe für"},
     {"lblDoppelpunkt", " :"},
     {"lblVariableBeschriftung", "Mindestens"},
     {"lblEinheit", "Prozent"},
     {"conOutTSRKap", "Anzahl TSRs:"},
     {"conOutSLKap", "Service Level:"},
     {"conOutLCKap", "Lost Calls:"},
     {"conOutOCCKap", "Auslastung:"},
     {"conOutTKLDKap", "Trunk Load:"},
     {"conOutASAKap", "Durchschittl. Wartezeit:"},
     {"conOutP0Kap", "Wahrscheinlichkeit, dass Wartezeit auftritt:"}},
    {{"cmdCalcTSR", "Berechne"}, {"cmdVglErlangCTSR", "Vergleich mit Erlang C"}, {"cmdGrafik", "Performance Grafik"}},
    {"frmErgebnisseKap", "Ergebnisse"},
    {{"mnuFenster", "Fenster", ""},
     {"mnuCloseWindow", "Schließen", "Ctrl+S"},
     {"mnuExe", "Ausführen", ""},
     {"mnuCalcTSR", "Berechnung", "Ctrl+B"},
     {"mnuGrafik", "Performance Grafik zeichnen", "Ctrl+G"},
     {"mnuVglErlangC", "Erlang C Vergleich", "Ctrl+V"},
     {"mnuHelp", "Hilfe", ""},
     {"mnuHelpTopics", "Hilfe Themen", "F1"},
     {"mnuAbout", "Über Telidor", "Ctrl+U"}},
    {"lblOutTSRKap", "lblOutSLKap", "lblOutLCKap", "lblOutOCCKap", "lblOutTKLDKap", "lblOutASAKap", "lblOutP0Kap"},
    "cmdCalcTSR",
    "mnuCalcTSR",
    {{"cmbZielSLLC", "Service Level"}, {"txtInZielSLLC", ""}},
    {{"cmbZielSLLC", "Trunk Load"}, {"txtInZielSLLC", "5"}},
    ZielDatei("5", "Trunk Load"),
    {{"cmbZielSLLC", "Service Level"}, {"txtInZielSLLC", "80"}},
    ZielDatei("80", "Service Level"),
    {{"cmbZielSLLC", "Service Level"}, {"txtInZielSLLC", ""}},
    ZielDatei("", "Service Level"),
    true,
    false,
    {"cmdCalcTSR", "mnuCalcTSR", "cmdGrafik", "mnuGrafik"},
    {"cmdVglErlangCTSR"},
    {"mnuVglErlangC"},
    {"Ctrl+S", "Ctrl+B", "Ctrl+G", "Ctrl+V", "F1", "Ctrl+U"},
    "::fenster\\Plane Personalbedarf.htm",
    {{"cmbZielSLLC", "Zielvorgabe für"},
     {"txtInZielSLLC", "Mindestens"},
     {"lblOutTSRKap", "Anzahl TSRs"},
     {"lblOutSLKap", "Service Level"},
     {"lblOutLCKap", "Lost Calls"},
     {"lblOutOCCKap", "Auslastung"},
     {"lblOutTKLDKap", "Trunk Load"},
     {"lblOutASAKap", "Durchschittl. Wartezeit"},
     {"lblOutP0Kap", "Wahrscheinlichkeit, dass Wartezeit auftritt"}},
};

const Rechenfenster kOptimierung{
    "Optimierung",
    ui::Fenster::Optimize,
    "cmdOptimiere",
    "frmOptimize",
    "Kosten/Nutzen Optimierung",
    QSize(),
    QSize(4710, 3495),
    &ui::Anwendung::OptimizeSlot,
    "OptPar.dat",
    {{"Label1", "Durchschnittl. Deckungsbeitrag pro geführtem Gespräch (€):"},
     {"lblInZielSLLC", "Kosten eines TSR pro Stunde (€):"},
     {"conOutTSRKap(1)", "Anzahl TSRs:"},
     {"conOutSLKap(0)", "Service Level:"},
     {"conOutLCKap", "Lost Calls:"},
     {"conOutOCCKap", "Auslastung:"},
     {"conOutTKLDKap", "Trunk Load:"},
     {"conOutASAKap", "Durchschittl. Wartezeit:"},
     {"conOutP0Kap", "Wahrscheinlichkeit, dass Wartezeit auftritt:"}},
    {{"cmdCalcOpt", "Berechne"}, {"cmdGrenzwerte", "Grenzwerte im Optimum"}, {"cmdGrafikOpt", "Kosten/Nutzen Grafik"}},
    {"frmErgebnisseKap", "Ergebnisse für optimale Dimensionierung"},
    {{"mnuFenster", "Fenster", ""},
     {"mnuCloseWindow", "Schließen", "Ctrl+S"},
     {"mnuExe", "Ausführen", ""},
     {"mnuCalcOpt", "Berechnung", "Ctrl+B"},
     {"mnuGrenzwerte", "Grenzwerte im Optimum anzeigen", "Ctrl+O"},
     {"mnuGrafikOpt", "Kosten/Nutzen Grafik zeichnen", "Ctrl+G"},
     {"mnuHelp", "Hilfe", ""},
     {"mnuHelpTopics", "Hilfe Themen", "F1"},
     {"mnuAbout", "Über Telidor", "Ctrl+U"}},
    {"lblTSR", "lblSL", "lblLC", "lblOCC", "lblTKLD", "lblASA", "lblP0"},
    "cmdCalcOpt",
    "mnuCalcOpt",
    {{"txtDeckungsbeitrag", ""}, {"txtKostenTSR", ""}},
    {{"txtDeckungsbeitrag", "12,50"}, {"txtKostenTSR", "30"}},
    QByteArray("\x05\0\0\0" "12,50" "\x02\0\0\0" "30", 15),
    {{"txtDeckungsbeitrag", ""}, {"txtKostenTSR", ""}},
    QByteArray(8, '\0'),
    {{"txtDeckungsbeitrag", ""}, {"txtKostenTSR", ""}},
    QByteArray(8, '\0'),
    false,
    false,
    {"cmdCalcOpt", "mnuCalcOpt"},
    {"cmdGrenzwerte", "cmdGrafikOpt"},
    {"mnuGrenzwerte", "mnuGrafikOpt"},
    {"Ctrl+S", "Ctrl+B", "Ctrl+O", "Ctrl+G", "F1", "Ctrl+U"},
    "::fenster\\KostenNutzen Optimierung.htm",
    {{"txtDeckungsbeitrag", "Durchschnittl. Deckungsbeitrag pro geführtem Gespräch (€)"},
     {"txtKostenTSR", "Kosten eines TSR pro Stunde (€)"},
     {"lblTSR", "Anzahl TSRs"},
     {"lblSL", "Service Level"},
     {"lblLC", "Lost Calls"},
     {"lblOCC", "Auslastung"},
     {"lblTKLD", "Trunk Load"},
     {"lblASA", "Durchschittl. Wartezeit"},
     {"lblP0", "Wahrscheinlichkeit, dass Wartezeit auftritt"}},
};

const Rechenfenster* const kFenster[] = {&kPerf, &kPersonal, &kOptimierung};

// The texts of a list of inputs, "|"-separated.
QString Texte(const QVector<Eingabe>& eingaben) {
    QStringList t;
    for (const Eingabe& e : eingaben) t << QString::fromUtf8(e.text);
    return t.join(QLatin1Char('|'));
}

// The main window holding the worked example, and one calculation window.
struct Rechenaufbau : BeispielAufbau {
    explicit Rechenaufbau(const Rechenfenster& fenster) : d(fenster) {}

    // The main window's button clicked; the window it opens, made active.
    QMainWindow* Oeffnen() {
        w = BeispielAufbau::Oeffnen(d.knopf, d.name);
        return w;
    }
    // The inputs filled in order: a list's item chosen, a box's text typed
    // after a click into it.
    void Eingeben(const QVector<Eingabe>& eingaben) {
        for (const Eingabe& e : eingaben) {
            QWidget* feld = Finde<QWidget*>(w, QLatin1String(e.feld));
            if (auto* liste = qobject_cast<QComboBox*>(feld)) {
                Auswaehlen(liste, QString::fromUtf8(e.text));
            } else {
                feld->setFocus(Qt::TabFocusReason);
                Tippen(w, QLatin1String(e.feld), QString::fromUtf8(e.text));
            }
        }
    }
    // The texts of the window's inputs, "|"-separated in the table's order.
    QString Eingaben() const {
        QStringList t;
        for (const Eingabe& e : d.leer) {
            QWidget* feld = Finde<QWidget*>(w, QLatin1String(e.feld));
            if (auto* liste = qobject_cast<QComboBox*>(feld))
                t << liste->currentText();
            else
                t << Finde<QLineEdit*>(w, QLatin1String(e.feld))->text();
        }
        return t.join(QLatin1Char('|'));
    }
    // The text boxes among the inputs.
    QList<QLineEdit*> Boxen() const {
        QList<QLineEdit*> b;
        for (const Eingabe& e : d.leer)
            if (auto* box = w->findChild<QLineEdit*>(QLatin1String(e.feld))) b << box;
        return b;
    }
    QStringList Ergebnisse() const {
        QStringList t;
        for (const char* n : d.ausgaben) t << Finde<QLabel*>(w, QLatin1String(n))->text();
        return t;
    }
    void Berechnen() { QTest::mouseClick(Finde<QPushButton*>(w, QLatin1String(d.rechnen)), Qt::LeftButton); }
    // Buttons and menu items, '1' for enabled, '0' for disabled.
    QString Frei(const QVector<const char*>& namen) const {
        QString f;
        for (const char* n : namen) {
            const bool frei = Finde<QObject*>(w, QLatin1String(n))->property("enabled").toBool();
            f += frei ? QLatin1Char('1') : QLatin1Char('0');
        }
        return f;
    }
    std::int16_t Slot() const { return app.*d.slot; }
    // Closed: not shown, its flag and its slot released.
    bool Zu() const { return !OffenesFenster(QLatin1String(d.name)) && !app.Geoeffnet(d.fenster) && Slot() == 0; }

    const Rechenfenster& d;
    QMainWindow* w = nullptr;
};

QString Alle(const QVector<const char*>& namen, QChar c) { return QString(namen.size(), c); }

}  // namespace

Q_DECLARE_METATYPE(const Rechenfenster*)

class TestRechenfenster : public QObject {
    Q_OBJECT

    // One row for each window.
    static void JedesFenster() {
        QTest::addColumn<const Rechenfenster*>("fenster");
        for (const Rechenfenster* d : kFenster) QTest::newRow(d->zeile) << d;
    }

private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // Its frame below the main window, without minimise and maximise
    // buttons; its captions, buttons and menus; the output boxes framed,
    // right-aligned and empty; "Berechne" the default button.
    void fensterUndSteuerelemente_data() { JedesFenster(); }
    void fensterUndSteuerelemente() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        Finde<QAction*>(a.haupt, QStringLiteral("mnuEuro"))->trigger();
        QMainWindow* w = a.Oeffnen();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString::fromUtf8(fenster->titel));
        if (fenster->aussen.isValid()) {
            QTRY_COMPARE(w->frameGeometry().size(), Aussen(fenster->aussen.width(), fenster->aussen.height()));
            QCOMPARE(PasstUnterTitel(w, fenster->aussen.height()), QString());
        } else {
            const QSize flaeche = w->centralWidget()->size();
            QCOMPARE(QSize(platform::PixelZuTwipsX(flaeche.width()), platform::PixelZuTwipsY(flaeche.height())),
                     fenster->flaeche);
            for (QWidget* c : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(w->centralWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
        QVERIFY(!w->frameGeometry().intersects(a.haupt->frameGeometry()));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        for (const Text& b : fenster->beschriftungen)
            QCOMPARE(Finde<QLabel*>(w, QLatin1String(b.name))->text(), QString::fromUtf8(b.text));
        for (const Text& k : fenster->knoepfe)
            QCOMPARE(Finde<QPushButton*>(w, QLatin1String(k.name))->text(), QString::fromUtf8(k.text));
        QVERIFY(Finde<QPushButton*>(w, QLatin1String(fenster->rechnen))->isDefault());
        QCOMPARE(Finde<QGroupBox*>(w, QLatin1String(fenster->ergebnisrahmen.name))->title(),
                 QString::fromUtf8(fenster->ergebnisrahmen.text));
        for (const char* o : fenster->ausgaben) {
            auto* l = Finde<QLabel*>(w, QLatin1String(o));
            QVERIFY2(l->frameShape() != QFrame::NoFrame, o);
            QVERIFY2(l->alignment() & Qt::AlignRight, o);
            QVERIFY2(l->text().isEmpty(), o);
        }
        for (QLineEdit* box : a.Boxen()) QVERIFY2(box->alignment() & Qt::AlignRight, qPrintable(box->objectName()));
        for (const Menueeintrag& m : fenster->menue) {
            auto* eintrag = Finde<QAction*>(w, QLatin1String(m.name));
            QCOMPARE(eintrag->text(), QString::fromUtf8(m.text));
            QCOMPARE(eintrag->shortcut(), QKeySequence(QLatin1String(m.taste), QKeySequence::PortableText));
        }
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Opened first it takes the first slot below the main window and sets
    // its opened flag; opened beside another calculation window it takes the
    // second. Closing frees its slot alone, and opened again it takes the
    // lowest free one.
    void plaetze_data() {
        QTest::addColumn<const Rechenfenster*>("fenster");
        QTest::addColumn<const Rechenfenster*>("daneben");
        for (const Rechenfenster* d : kFenster)
            QTest::newRow(d->zeile) << d << (d == &kPerf ? &kPersonal : &kPerf);
    }
    void plaetze() {
        QFETCH(const Rechenfenster*, fenster);
        QFETCH(const Rechenfenster*, daneben);
        Rechenaufbau a(*fenster);
        QVERIFY(!a.app.Geoeffnet(fenster->fenster) && a.Slot() == 0);
        QVERIFY(a.Oeffnen());
        QVERIFY(a.app.Geoeffnet(fenster->fenster));
        QCOMPARE(a.Slot(), std::int16_t{1});
        QVERIFY(a.app.Slots[0].belegt && !a.app.Slots[1].belegt);
        QCOMPARE(platform::FensterLinks(a.w), 300);
        QCOMPARE(platform::FensterOben(a.w), 4320);
        a.w->close();
        QVERIFY(a.Zu());
        QVERIFY(!a.app.Slots[0].belegt);

        QMainWindow* anderes = a.BeispielAufbau::Oeffnen(daneben->knopf, daneben->name);
        QVERIFY(anderes);
        QVERIFY(a.Oeffnen());
        QCOMPARE(platform::FensterLinks(a.w), 5100);
        QCOMPARE(platform::FensterOben(a.w), 4320);
        QCOMPARE(a.Slot(), std::int16_t{2});
        a.w->close();
        QVERIFY(a.Zu());
        QVERIFY(!a.app.Slots[1].belegt && a.app.Slots[0].belegt);
        QVERIFY(a.Oeffnen());
        QCOMPARE(platform::FensterLinks(a.w), 5100);
        QCOMPARE(a.Slot(), std::int16_t{2});
        // The other window closed: this one keeps its slot.
        anderes->close();
        QVERIFY(!a.app.Slots[0].belegt && a.app.Slots[1].belegt);
        QCOMPARE(platform::FensterLinks(a.w), 5100);
    }

    // Without a data file the inputs open empty. Closed by the title bar,
    // the window stores its inputs in its data file and releases its flag
    // and its slot; opened again, it shows them, with no results.
    void datei_data() { JedesFenster(); }
    void datei() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Eingaben(), Texte(fenster->leer));
        a.Eingeben(fenster->beispiel);
        QCOMPARE(a.Eingaben(), Texte(fenster->beispiel));
        a.w->close();
        QCOMPARE(Dateiinhalt(fenster->datei), fenster->beispielDatei);
        QVERIFY(a.Zu());
        QVERIFY(!a.app.Slots[0].belegt);
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Eingaben(), Texte(fenster->beispiel));
        QCOMPARE(a.Ergebnisse(), QStringList(fenster->ausgaben.size(), QString()));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Opened again while open: it keeps its place, its inputs and its
    // results, and reads no file.
    void wiederOeffnen_data() { JedesFenster(); }
    void wiederOeffnen() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        QVERIFY(a.Oeffnen());
        a.Eingeben(fenster->beispiel);
        a.Berechnen();
        const QStringList ergebnisse = a.Ergebnisse();
        QVERIFY(!ergebnisse.contains(QString()));
        a.w->move(a.w->pos() + QPoint(40, 0));
        const QPoint ort = a.w->pos();
        QFile f(QLatin1String(fenster->datei));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fenster->standardDatei);
        f.close();
        QMainWindow* vorher = a.w;
        QCOMPARE(a.Oeffnen(), vorher);
        QCOMPARE(a.w->pos(), ort);
        QCOMPARE(a.Eingaben(), Texte(fenster->beispiel));
        QCOMPARE(a.Ergebnisse(), ergebnisse);
        QCOMPARE(a.Slot(), std::int16_t{1});
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Closing by "Schließen" (its shortcut typed in an input) and by the
    // title bar alike: the data file written, the flag and the slot
    // released; the next window opened takes the freed slot.
    void schliessen_data() {
        QTest::addColumn<const Rechenfenster*>("fenster");
        QTest::addColumn<bool>("menue");
        for (const Rechenfenster* d : kFenster) {
            QTest::addRow("%s, Menü Schließen", d->zeile) << d << true;
            QTest::addRow("%s, Titelleiste", d->zeile) << d << false;
        }
    }
    void schliessen() {
        QFETCH(const Rechenfenster*, fenster);
        QFETCH(bool, menue);
        Rechenaufbau a(*fenster);
        QVERIFY(a.Oeffnen());
        a.Eingeben(fenster->beispiel);
        a.Berechnen();
        if (menue) {
            QVERIFY(Aktivieren(a.w));
            QLineEdit* box = a.Boxen().value(0);
            QVERIFY(box);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        } else {
            a.w->close();
        }
        QVERIFY(a.Zu());
        QVERIFY(!a.app.Slots[0].belegt);
        QCOMPARE(Dateiinhalt(fenster->datei), fenster->beispielDatei);
        QVERIFY(a.Oeffnen());
        QCOMPARE(platform::FensterLinks(a.w), 300);
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Reset closes the window (which writes its file) and stores its default
    // inputs, which the next opening shows; exit stores the inputs when "Daten
    // beim Beenden speichern" is checked and the defaults otherwise.
    void resetUndBeenden_data() {
        QTest::addColumn<const Rechenfenster*>("fenster");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("speichern");
        for (const Rechenfenster* d : kFenster) {
            QTest::addRow("%s, Standardwerte, speichern", d->zeile) << d << true << true;
            QTest::addRow("%s, Standardwerte, nicht speichern", d->zeile) << d << true << false;
            QTest::addRow("%s, ohne Standardwerte, nicht speichern", d->zeile) << d << false << false;
        }
    }
    void resetUndBeenden() {
        QFETCH(const Rechenfenster*, fenster);
        QFETCH(bool, standard);
        QFETCH(bool, speichern);
        const QByteArray vorgabe = standard ? fenster->standardDatei : fenster->ohneStandardDatei;
        Rechenaufbau a(*fenster);
        Finde<QAction*>(a.haupt, QStringLiteral("mnuShowDefault"))->setChecked(standard);
        Finde<QAction*>(a.haupt, QStringLiteral("mnuSaveData"))->setChecked(speichern);
        QVERIFY(a.Oeffnen());
        a.Eingeben(fenster->beispiel);
        Finde<QAction*>(a.haupt, QStringLiteral("mnuReset"))->trigger();
        QVERIFY(a.Zu());
        QVERIFY(!a.app.Slots[0].belegt);
        QCOMPARE(Dateiinhalt(fenster->datei), vorgabe);

        for (const auto& w : kBeispiel) Tippen(a.haupt, QLatin1String(w[0]), QLatin1String(w[1]));
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Eingaben(), Texte(standard ? fenster->standard : fenster->ohneStandard));
        const bool frei = standard ? fenster->rechnenMitStandard : fenster->rechnenOhneStandard;
        QCOMPARE(a.Frei({fenster->rechnen, fenster->rechnenMenue}), frei ? QStringLiteral("11") : QStringLiteral("00"));
        a.Eingeben(fenster->beispiel);
        a.haupt->close();
        QCOMPARE(Dateiinhalt(fenster->datei), speichern ? fenster->beispielDatei : vorgabe);
    }

    // A change of a base parameter empties the results and disables the
    // follow-on buttons, not their menu items; the window stays open with its
    // inputs. A base parameter that is no number disables the calculation and
    // every follow-on command; numbers enable the calculation again, the
    // follow-on commands wait for the next calculation.
    void grundparameter_data() { JedesFenster(); }
    void grundparameter() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        QVERIFY(a.Oeffnen());
        a.Eingeben(fenster->beispiel);
        a.Berechnen();
        QVERIFY(!a.Ergebnisse().contains(QString()));
        QCOMPARE(a.Frei(fenster->folgeKnoepfe) + a.Frei(fenster->folgeMenues),
                 Alle(fenster->folgeKnoepfe, u'1') + Alle(fenster->folgeMenues, u'1'));

        // "100" becomes "1001" without ever being no number.
        auto* anzahl = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInAnzahl"));
        anzahl->end(false);
        QTest::keyClick(anzahl, Qt::Key_1);
        QCOMPARE(anzahl->text(), QStringLiteral("1001"));
        QCOMPARE(a.Ergebnisse(), QStringList(fenster->ausgaben.size(), QString()));
        QCOMPARE(a.Frei(fenster->folgeKnoepfe) + a.Frei(fenster->folgeMenues),
                 Alle(fenster->folgeKnoepfe, u'0') + Alle(fenster->folgeMenues, u'1'));
        QCOMPARE(a.Frei(fenster->freigaben), Alle(fenster->freigaben, u'1'));
        QVERIFY(OffenesFenster(QLatin1String(fenster->name)));
        QCOMPARE(a.Eingaben(), Texte(fenster->beispiel));

        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QString());
        QCOMPARE(a.Frei(fenster->freigaben), Alle(fenster->freigaben, u'0'));
        QCOMPARE(a.Frei(fenster->folgeKnoepfe) + a.Frei(fenster->folgeMenues),
                 Alle(fenster->folgeKnoepfe, u'0') + Alle(fenster->folgeMenues, u'0'));
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("100"));
        QCOMPARE(a.Frei(fenster->freigaben), Alle(fenster->freigaben, u'1'));
        QCOMPARE(a.Frei(fenster->folgeKnoepfe) + a.Frei(fenster->folgeMenues),
                 Alle(fenster->folgeKnoepfe, u'0') + Alle(fenster->folgeMenues, u'0'));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Every menu shortcut typed in any input box reaches its menu item, not
    // the box's own binding (Ctrl+V pastes, Ctrl+U deletes the line under
    // X11); the follow-on commands are enabled by a calculation first.
    void tastenkuerzel_data() { JedesFenster(); }
    void tastenkuerzel() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        QVERIFY(a.Oeffnen());
        a.Eingeben(fenster->beispiel);
        a.Berechnen();
        MenuekuerzelAusEingaben(a.w, fenster->kuerzel);
    }

    // "Hilfe Themen" (F1 in any input) opens the window's page of the help
    // file, "Über Telidor" (Ctrl+U) the about box.
    void hilfeUndUeber_data() { JedesFenster(); }
    void hilfeUndUeber() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        QStringList themen;
        const auto alt = platform::SetzeHilfeStarter([&themen](const QString&, const QStringList& argumente) {
            themen << argumente.value(1);
            return true;
        });
        QVERIFY(a.Oeffnen());
        const QList<QLineEdit*> boxen = a.Boxen();
        for (QLineEdit* box : boxen) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_F1);
        }
        platform::SetzeHilfeStarter(alt);
        QCOMPARE(themen, QStringList(boxen.size(), QString::fromUtf8(fenster->hilfethema)));
        QVERIFY(!boxen.isEmpty());
        QVERIFY(!Offen(QStringLiteral("frmAbout")));
        QTest::keyClick(boxen.first(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(Offen(QStringLiteral("frmAbout")));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Every input, list and output box has its caption as its name for
    // assistive technology, and the box is linked to that caption. A
    // selection list is named by that link alone: on Linux its own name is
    // its choice. Every such box of the window is in the table.
    void zugangsnamen_data() { JedesFenster(); }
    void zugangsnamen() {
        QFETCH(const Rechenfenster*, fenster);
        Rechenaufbau a(*fenster);
        Finde<QAction*>(a.haupt, QStringLiteral("mnuEuro"))->trigger();
        QVERIFY(a.Oeffnen());
        QStringList boxen;
        for (QWidget* w : a.w->findChildren<QWidget*>()) {
            auto* l = qobject_cast<QLabel*>(w);
            const bool ausgabe = l && l->frameShape() == QFrame::Panel && l->frameShadow() == QFrame::Sunken;
            if (w->window() == a.w && (ausgabe || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)))
                boxen << w->objectName();
        }
        QStringList erwartet;
        for (const Text& z : fenster->zugangsnamen) erwartet << QLatin1String(z.name);
        boxen.sort();
        erwartet.sort();
        QCOMPARE(boxen, erwartet);

        for (const Text& z : fenster->zugangsnamen) {
            QWidget* w = Finde<QWidget*>(a.w, QLatin1String(z.name));
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(zugang, z.name);
            // The caption whose buddy the box is.
            QLabel* beschriftung = nullptr;
            for (QLabel* l : a.w->findChildren<QLabel*>())
                if (l->buddy() == w) beschriftung = l;
            QVERIFY2(beschriftung, z.name);
            QString caption = beschriftung->text().simplified();
            if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
            QCOMPARE(caption, QString::fromUtf8(z.text));
            QString name;
            if (qobject_cast<QComboBox*>(w)) {
                const auto verweise = zugang->relations(QAccessible::Label);
                QVERIFY2(!verweise.isEmpty(), z.name);
                name = verweise.first().first->text(QAccessible::Name);
            } else {
                name = zugang->text(QAccessible::Name);
            }
            QVERIFY2(!name.isEmpty(), z.name);
            QCOMPARE(name, QString::fromUtf8(z.text));
        }
    }
};

QTEST_MAIN(TestRechenfenster)

#include "test_rechenfenster.moc"
