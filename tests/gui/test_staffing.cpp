// The staffing window through its controls: the worked targets by Enter,
// click and menu, the write-back of a missed target, the checks of the target
// box, the target kind and its captions, the Erlang C counts below the
// window, the hand-over to the graph, the kinds and targets its data file
// reads back, and the Erlang C results on its closing and on the main
// window's clearing. What every calculation window does (frame, menus, slots,
// data file, Reset, exit, shortcuts, help) is checked in
// test_rechenfenster.cpp.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include "calc/personalbedarf.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/beispiel_aufbau.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

const char* const kAusgaben[] = {"lblOutTSRKap",  "lblOutSLKap",  "lblOutLCKap", "lblOutOCCKap",
                                 "lblOutTKLDKap", "lblOutASAKap", "lblOutP0Kap"};

struct StaffingAufbau : BeispielAufbau {
    using BeispielAufbau::BeispielAufbau;

    // "Plane Personalbedarf" in the main window; the window it opens.
    QMainWindow* Oeffnen() {
        tsr = BeispielAufbau::Oeffnen("cmdTSR", "frmCalcTSR");
        return tsr;
    }

    platform::TextFeld* Box() const { return Finde<platform::TextFeld*>(tsr, QStringLiteral("txtInZielSLLC")); }
    QComboBox* Liste() const { return Finde<QComboBox*>(tsr, QStringLiteral("cmbZielSLLC")); }
    QPushButton* Knopf(const char* name, Ort ort = Ort::current()) const {
        return Finde<QPushButton*>(tsr, QLatin1String(name), ort);
    }
    QAction* Menue(const char* name, Ort ort = Ort::current()) const {
        return Finde<QAction*>(tsr, QLatin1String(name), ort);
    }
    QString Text(const char* name, Ort ort = Ort::current()) const {
        return Finde<QLabel*>(tsr, QLatin1String(name), ort)->text();
    }
    // The seven results: count, SL, LC, OCC, TKLD, ASA, P(0).
    QStringList Ergebnisse() const {
        QStringList t;
        for (const char* n : kAusgaben) t << Text(n);
        return t;
    }
    bool RechnenFrei() const { return Knopf("cmdCalcTSR")->isEnabled() && Menue("mnuCalcTSR")->isEnabled(); }
    bool RechnenGesperrt() const { return !Knopf("cmdCalcTSR")->isEnabled() && !Menue("mnuCalcTSR")->isEnabled(); }
    bool VergleichFrei() const { return Knopf("cmdVglErlangCTSR")->isEnabled(); }
    bool VergleichMenueFrei() const { return Menue("mnuVglErlangC")->isEnabled(); }
    QStringList Beschriftungen() const { return {Text("lblVariableBeschriftung"), Text("lblEinheit")}; }

    // The kind chosen as a user does.
    void Waehlen(const QString& art) { Auswaehlen(Liste(), art); }
    // The target typed as a user does, after clicking into the box.
    void Zielen(const QString& text) {
        Box()->setFocus(Qt::TabFocusReason);
        Tippen(tsr, QStringLiteral("txtInZielSLLC"), text);
    }
    void Vorgabe(const QString& art, const QString& ziel) {
        Waehlen(art);
        Zielen(ziel);
    }
    // The performance window opened first, this one beside it; the
    // performance window.
    QMainWindow* NebenPerf() {
        QMainWindow* perf = BeispielAufbau::Oeffnen("cmdPerf", "frmCalcPerf");
        Oeffnen();
        return perf;
    }
    void Berechnen() { QTest::mouseClick(Knopf("cmdCalcTSR"), Qt::LeftButton); }
    // The comparison clicked; it returns once the Erlang C results have come
    // to the front (under X11 that happens some time after the click).
    void Vergleichen() {
        QTest::mouseClick(Knopf("cmdVglErlangCTSR"), Qt::LeftButton);
        ErlangCVorn();
    }
    // The performance window's count typed, calculated and compared.
    void PerfVergleichen(QMainWindow* perf, const QString& anzahl) {
        QVERIFY(Aktivieren(perf));
        Tippen(perf, QStringLiteral("txtInTSR"), anzahl);
        QTest::mouseClick(Finde<QPushButton*>(perf, QStringLiteral("cmdCalcPerf")), Qt::LeftButton);
        QTest::mouseClick(Finde<QPushButton*>(perf, QStringLiteral("cmdVglErlangCPerf")), Qt::LeftButton);
        ErlangCVorn();
    }
    static void ErlangCVorn() {
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);
        QVERIFY(QTest::qWaitFor([e] { return QApplication::activeWindow() == e; }));
    }

    QMainWindow* tsr = nullptr;
};

QStringList ErlangC(QMainWindow* e) {
    QStringList t;
    for (const char* n : {"lblOutTSRErlang", "lblOutSLErlang", "lblOutLCErlang", "lblOutOCCErlang", "lblOutTKLDErlang",
                          "lblOutASAErlang", "lblOutP0Erlang"})
        t << Finde<QLabel*>(e, QLatin1String(n))->text();
    return t;
}

}  // namespace

class TestStaffing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // The six kinds in a list that takes no typing, 6 characters in the
    // target box; opened without a data file no calculation, the graph
    // enabled, nothing to compare; the longest texts fit.
    void steuerelemente() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        QMainWindow* w = a.tsr;
        QStringList arten;
        for (int i = 0; i < a.Liste()->count(); ++i) arten << a.Liste()->itemText(i);
        QCOMPARE(arten, QStringList({"Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)"}));
        QVERIFY(!a.Liste()->isEditable());
        QCOMPARE(a.Box()->MaxLaenge(), 6);

        // Opened without a data file: no target yet, so no calculation; the
        // graph can be drawn; nothing to compare.
        QVERIFY(a.RechnenGesperrt());
        QVERIFY(a.Knopf("cmdGrafik")->isEnabled() && a.Menue("mnuGrafik")->isEnabled());
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());

        // The longest texts fit: every kind's captions, the results of zero
        // TSRs and of a large staff with a long trunk load written back.
        for (const char* art : {"Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Service Level"}) {
            a.Waehlen(QLatin1String(art));
            QCOMPARE(Abgeschnitten(w), QStringList());
        }
        a.Zielen(QStringLiteral("0"));
        a.Berechnen();
        QCOMPARE(a.Text("lblOutOCCKap"), QStringLiteral("nicht def."));
        QCOMPARE(Abgeschnitten(w), QStringList());
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("14120"));
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("100"));
        a.Berechnen();
        QCOMPARE(a.Text("lblOutTSRKap"), QStringLiteral("770"));
        QCOMPARE(Abgeschnitten(w), QStringList());
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    void zielvorgaben_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("danach");
        const struct {
            const char *art, *ziel, *anzahl, *ausgabe, *wert, *danach;
        } zeilen[] = {
            {"Service Level", "80", "7", "lblOutSLKap", "83,6%", "80"},
            {"Service Level", "100", "12", "lblOutP0Kap", "0,6%", "99,9"},
            {"Lost Calls", "5", "8", "lblOutLCKap", "3,1%", "5"},
            {"Auslastung", "70", "6", "lblOutOCCKap", "73,8%", "70"},
            {"Trunk Load", "5", "6", "lblOutTKLDKap", "4,8", "5"},
            {"ASA", "20", "5", "lblOutASAKap", "18,3s", "20"},
            {"P(0)", "20", "8", "lblOutP0Kap", "14,6%", "20"},
            {"P(0)", "0,5", "12", "lblOutP0Kap", "0,6%", "0,6"},
            {"Service Level", "0", "0", "lblOutSLKap", "0,0%", "0"},
        };
        for (const auto& z : zeilen)
            for (const char* weg : kBerechneWege)
                QTest::addRow("%s %s, %s", z.art, z.ziel, weg)
                    << z.art << z.ziel << weg << z.anzahl << z.ausgabe << z.wert << z.danach;
    }

    // The worked targets: the count found, the value that ends the search,
    // and the target box afterwards — rewritten with the value reached,
    // focused and selected, where the target was missed. The results stay
    // when the key that started the search is let go.
    void zielvorgaben() {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QFETCH(QString, weg);
        QFETCH(QString, anzahl);
        QFETCH(QString, ausgabe);
        QFETCH(QString, wert);
        QFETCH(QString, danach);
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(art, ziel);
        QVERIFY(a.RechnenFrei());
        BerechneAuf(weg, a.Box(), a.Knopf("cmdCalcTSR"));
        QCOMPARE(a.Text("lblOutTSRKap"), anzahl);
        QCOMPARE(a.Text(qPrintable(ausgabe)), wert);
        for (const QString& e : a.Ergebnisse()) QVERIFY(!e.isEmpty());
        QCOMPARE(a.Box()->text(), danach);
        if (danach != ziel) {
            QCOMPARE(a.tsr->focusWidget(), static_cast<QWidget*>(a.Box()));
            QCOMPARE(a.Box()->selectedText(), danach);
        }
        QCOMPARE(a.VergleichFrei(), art != QLatin1String("Lost Calls"));
        QCOMPARE(a.VergleichMenueFrei(), art != QLatin1String("Lost Calls"));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Zero TSRs: the staffing window's own texts for occupancy, trunk load
    // and mean wait.
    void nullTSRs() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("0"));
        QTest::keyClick(a.Box(), Qt::Key_Return);
        QCOMPARE(a.Ergebnisse(), QStringList({"0", "0,0%", a.Text("lblOutLCKap"), "nicht def.", "unendlich",
                                              "unendlich", "100,0%"}));
        QVERIFY(a.Text("lblOutLCKap").endsWith(QLatin1Char('%')));
    }

    void zielfeld_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("frei");
        QTest::newRow("Service Level 150") << "Service Level" << "150" << false;
        QTest::newRow("Service Level 100") << "Service Level" << "100" << true;
        QTest::newRow("Service Level -1") << "Service Level" << "-1" << false;
        QTest::newRow("Service Level 0") << "Service Level" << "0" << true;
        QTest::newRow("Lost Calls 100,1") << "Lost Calls" << "100,1" << false;
        QTest::newRow("P(0) 0,5") << "P(0)" << "0,5" << true;
        QTest::newRow("ASA 0") << "ASA" << "0" << true;
        QTest::newRow("ASA -0,5") << "ASA" << "-0,5" << false;
        QTest::newRow("Trunk Load 2,5") << "Trunk Load" << "2,5" << true;
        QTest::newRow("Trunk Load 999999") << "Trunk Load" << "999999" << true;
        QTest::newRow("keine Zahl") << "Auslastung" << "80x" << false;
        QTest::newRow("leer") << "Auslastung" << "" << false;
    }

    // Each key in the target box enables "Berechne" and its menu entry for a
    // usable target and disables them otherwise, without a message.
    void zielfeld() {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QFETCH(bool, frei);
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Waehlen(art);
        a.Zielen(QStringLiteral("50"));
        QVERIFY(a.RechnenFrei());
        a.Zielen(ziel);
        QCOMPARE(a.Box()->text(), ziel);
        QCOMPARE(a.RechnenFrei(), frei);
        QCOMPARE(a.RechnenGesperrt(), !frei);
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // The box takes six typed characters.
    void zielfeldLaenge() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Waehlen(QStringLiteral("Trunk Load"));
        a.Zielen(QStringLiteral("12345678"));
        QCOMPARE(a.Box()->text(), QStringLiteral("123456"));
    }

    // Each kind sets its captions; choosing one empties the target and the
    // results, disables the calculation until a target is typed, closes the
    // Erlang C results this window filled and leaves the comparison as it
    // was — except "Lost Calls", which disables it at once.
    void zielart_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("beschriftungen");
        QTest::newRow("Service Level") << "Service Level" << QStringList({"Mindestens", "Prozent"});
        QTest::newRow("Lost Calls") << "Lost Calls" << QStringList({"Maximal", "Prozent"});
        QTest::newRow("Auslastung") << "Auslastung" << QStringList({"Mindestens", "Prozent"});
        QTest::newRow("Trunk Load") << "Trunk Load" << QStringList({"Maximal", "Leitungen"});
        QTest::newRow("ASA") << "ASA" << QStringList({"Maximal", "Sekunden"});
        QTest::newRow("P(0)") << "P(0)" << QStringList({"Maximal", "Prozent"});
    }
    void zielart() {
        QFETCH(QString, art);
        QFETCH(QStringList, beschriftungen);
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        // A kind other than the one of the search, so that choosing it changes it.
        const QString vorher = art == QLatin1String("Auslastung") ? QStringLiteral("Service Level")
                                                                   : QStringLiteral("Auslastung");
        a.Vorgabe(vorher, QStringLiteral("70"));
        a.Berechnen();
        a.Vergleichen();
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        a.Waehlen(art);
        QCOMPARE(a.Beschriftungen(), beschriftungen);
        QCOMPARE(a.Box()->text(), QString());
        QCOMPARE(a.Ergebnisse(), QStringList(7, QString()));
        QVERIFY(a.RechnenGesperrt());
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        const bool vergleich = art != QLatin1String("Lost Calls");
        QCOMPARE(a.VergleichFrei(), vergleich);
        QCOMPARE(a.VergleichMenueFrei(), vergleich);
        // The comparison still works, with the bounds of the last search.
        if (vergleich) {
            a.Vergleichen();
            QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
            QVERIFY(e);
            // Occupancy 70 % and service level 70 % both ask for 7 TSRs under Erlang C.
            QCOMPARE(ErlangC(e).first(), QStringLiteral("7"));
        }
        a.Zielen(QStringLiteral("3"));
        QVERIFY(a.RechnenFrei());
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    void erlangC_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Service Level 80") << "Service Level" << "80" << "8" << "lblOutSLErlang" << "88,0%";
        QTest::newRow("Auslastung 70") << "Auslastung" << "70" << "7" << "lblOutOCCErlang" << "71,4%";
        QTest::newRow("Trunk Load 5") << "Trunk Load" << "5" << "7" << "lblOutTKLDErlang" << "5,0";
        QTest::newRow("ASA 20") << "ASA" << "20" << "8" << "lblOutASAErlang" << "10,0s";
        QTest::newRow("P(0) 20") << "P(0)" << "20" << "8" << "lblOutP0Erlang" << "16,7%";
        QTest::newRow("P(0) 0,5 umgeschrieben") << "P(0)" << "0,5" << "12" << "lblOutLCErlang" << "0,0%";
        QTest::newRow("Service Level 0") << "Service Level" << "0" << "0" << "lblOutLCErlang" << "nicht def.";
    }

    // The Erlang C count for the target, in the results window directly
    // below the staffing window; the target box is not touched.
    void erlangC() {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QFETCH(QString, anzahl);
        QFETCH(QString, ausgabe);
        QFETCH(QString, wert);
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(art, ziel);
        a.Berechnen();
        const QString nach = a.Box()->text();
        a.Vergleichen();
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);
        QCOMPARE(a.app.ErgebnisseErlangQuelle, ui::ErlangQuelle::Personal);
        QCOMPARE(Finde<QLabel*>(e, QStringLiteral("lblOutTSRErlang"))->text(), anzahl);
        QCOMPARE(Finde<QLabel*>(e, ausgabe)->text(), wert);
        if (anzahl == QLatin1String("0"))
            QCOMPARE(ErlangC(e), QStringList({"0", "0,0%", "nicht def.", "100,0%", "unendlich", "unendlich", "100,0%"}));
        QCOMPARE(a.Box()->text(), nach);
        // Directly below: the same left edge, its top at the window's outer bottom.
        QCOMPARE(e->frameGeometry().left(), a.tsr->frameGeometry().left());
        QCOMPARE(e->frameGeometry().top(), a.tsr->frameGeometry().bottom() + 1);
        QTRY_COMPARE(e->frameGeometry().size(), Aussen(4710, 2970));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // The main window enables "Berechne" whenever its own inputs become
    // numbers, whatever the target box holds: a target that is no number is
    // then refused without a word, by click, Enter and Ctrl+B alike.
    void unlesbaresZiel() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        a.Zielen(QStringLiteral("8x"));
        QVERIFY(a.RechnenGesperrt());
        Tippen(a.haupt, QStringLiteral("txtInSLO"), QStringLiteral("25"));
        QVERIFY(a.RechnenFrei());
        QVERIFY(Aktivieren(a.tsr));
        a.Berechnen();
        a.Box()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a.Box(), Qt::Key_Return);
        QTest::keyClick(a.Box(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(a.Ergebnisse(), QStringList(7, QString()));
        QCOMPARE(a.Box()->text(), QStringLiteral("8x"));
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());
        QVERIFY(a.meldungen.meldungen.isEmpty());
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
    }

    // Base parameters the check refuses: the main window's message, nothing
    // computed, nothing handed over.
    void grundparameterAbgelehnt() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("0"));
        QVERIFY(Aktivieren(a.tsr));
        a.Berechnen();
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(a.Ergebnisse(), QStringList(7, QString()));
        QCOMPARE(a.Box()->text(), QStringLiteral("80"));
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        QCOMPARE(a.meldungen.meldungen.size(), 2);
        QVERIFY(a.log->filter(QStringLiteral("GrafikOeffnen")).isEmpty());
    }

    // "Performance Grafik" marks the count shown; with the results emptied
    // (a key in the target box, a change of the base parameters) it marks
    // nothing. The button and the menu entry alike.
    void grafik() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        auto Uebergaben = [&a] { return a.log->filter(QStringLiteral("GrafikOeffnen")); };
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        QTest::keyClick(a.Box(), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(a.Box(), Qt::Key_End);
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        a.Berechnen();
        Tippen(a.haupt, QStringLiteral("txtInSLO"), QStringLiteral("15"));
        QVERIFY(Aktivieren(a.tsr));
        QTest::keyClick(a.Box(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(Uebergaben(), QStringList({"Grafik.GrafikOeffnen(-1)", "Grafik.GrafikOeffnen(7)",
                                            "Grafik.GrafikOeffnen(7)", "Grafik.GrafikOeffnen(-1)",
                                            "Grafik.GrafikOeffnen(-1)"}));
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // The hand-over reaches the program's graph window, which marks the
    // count found.
    void grafikFenster() {
        StaffingAufbau a(true);
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("P(0)"), QStringLiteral("20"));
        a.Berechnen();
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        QVERIFY(Offen(QStringLiteral("frmGrafik")));
        QCOMPARE(a.Text("lblOutTSRKap"), QStringLiteral("8"));
    }

    // CalcTSRPar.dat holds the target text and the kind as they were when
    // the window closed; opened again, the window shows both, the captions
    // of the kind, and "Berechne" enabled exactly for a numeric target.
    void datei_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QStringList>("beschriftungen");
        QTest::addColumn<bool>("frei");
        QTest::newRow("Trunk Load 12") << "Trunk Load" << "12" << QStringList({"Maximal", "Leitungen"}) << true;
        QTest::newRow("ASA 12,5") << "ASA" << "12,5" << QStringList({"Maximal", "Sekunden"}) << true;
        QTest::newRow("Lost Calls 5") << "Lost Calls" << "5" << QStringList({"Maximal", "Prozent"}) << true;
        QTest::newRow("P(0) leer") << "P(0)" << "" << QStringList({"Maximal", "Prozent"}) << false;
        QTest::newRow("Auslastung keine Zahl") << "Auslastung" << "7o" << QStringList({"Mindestens", "Prozent"})
                                              << false;
        // Out of range, but a number: the opening enables it.
        QTest::newRow("Service Level 150") << "Service Level" << "150" << QStringList({"Mindestens", "Prozent"})
                                          << true;
    }
    void datei() {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QFETCH(QStringList, beschriftungen);
        QFETCH(bool, frei);
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(art, ziel);
        a.tsr->close();
        QCOMPARE(Dateiinhalt("CalcTSRPar.dat"), ZielDatei(ziel.toLatin1(), art.toLatin1()));
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Liste()->currentText(), art);
        QCOMPARE(a.Beschriftungen(), beschriftungen);
        QCOMPARE(a.Box()->text(), ziel);
        QCOMPARE(a.RechnenFrei(), frei);
        QCOMPARE(a.RechnenGesperrt(), !frei);
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());
        if (frei) {
            a.Berechnen();
            QVERIFY(!a.Text("lblOutTSRKap").isEmpty());
            QCOMPARE(a.VergleichFrei(), art != QLatin1String("Lost Calls"));
        }
    }

    // A file from elsewhere: a kind that is none of the six reads as
    // "Service Level"; a file cut short leaves the rest empty.
    void fremdeDatei_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("unbekannte Art") << ZielDatei("90", "Servicelevel") << "90";
        QTest::newRow("ohne Art") << ZielDatei("90", "").left(6) << "90";
        QTest::newRow("abgeschnitten") << QByteArray("\x05\x00\x00\x00" "8", 5) << "";
        QTest::newRow("leer") << QByteArray() << "";
    }
    void fremdeDatei() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, ziel);
        StaffingAufbau a;
        QFile f(QStringLiteral("CalcTSRPar.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datei);
        f.close();
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Liste()->currentText(), QStringLiteral("Service Level"));
        QCOMPARE(a.Beschriftungen(), QStringList({"Mindestens", "Prozent"}));
        QCOMPARE(a.Box()->text(), ziel);
    }

    // Opened again while open, it sets "Berechne" from the target text
    // again: a target typed out of range is enabled, being a number.
    void wiederOeffnen() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        QCOMPARE(a.Oeffnen(), a.tsr);
        QVERIFY(a.RechnenFrei() && a.VergleichFrei());
        a.Zielen(QStringLiteral("150"));
        QVERIFY(a.RechnenGesperrt());
        QCOMPARE(a.Oeffnen(), a.tsr);
        QVERIFY(a.RechnenFrei());
    }

    // In its slot beside the performance window, the Erlang C results below
    // it there.
    void platz() {
        StaffingAufbau a;
        QVERIFY(a.NebenPerf() && a.tsr);
        QCOMPARE(platform::FensterLinks(a.tsr), 5100);
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        a.Vergleichen();
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);
        QCOMPARE(e->frameGeometry().left(), a.tsr->frameGeometry().left());
        QCOMPARE(e->frameGeometry().top(), a.tsr->frameGeometry().bottom() + 1);
    }

    // Closing by the title bar or by "Schließen" (Ctrl+S from the target
    // box) closes the Erlang C results, whichever window filled them, and
    // leaves the performance window open.
    void schliessen_data() {
        QTest::addColumn<bool>("menue");
        QTest::addColumn<int>("quelle");
        QTest::newRow("Titelleiste, eigene Ergebnisse") << false << 2;
        QTest::newRow("Menü, eigene Ergebnisse") << true << 2;
        QTest::newRow("Titelleiste, Ergebnisse der Performance") << false << 1;
        QTest::newRow("Menü, Ergebnisse der Performance") << true << 1;
    }
    void schliessen() {
        QFETCH(bool, menue);
        QFETCH(int, quelle);
        StaffingAufbau a;
        QMainWindow* perf = a.NebenPerf();
        QVERIFY(perf && a.tsr);
        a.Vorgabe(QStringLiteral("ASA"), QStringLiteral("20"));
        a.Berechnen();
        if (quelle == 2) {
            a.Vergleichen();
        } else {
            a.PerfVergleichen(perf, QStringLiteral("6"));
            QVERIFY(Aktivieren(a.tsr));
        }
        QCOMPARE(a.app.ErgebnisseErlangQuelle, static_cast<ui::ErlangQuelle>(quelle));
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        if (menue) {
            QVERIFY(Aktivieren(a.tsr));
            a.Box()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(a.Box(), Qt::Key_S, Qt::ControlModifier);
        } else {
            a.tsr->close();
        }
        QVERIFY(!OffenesFenster(QStringLiteral("frmCalcTSR")));
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        QVERIFY(OffenesFenster(QStringLiteral("frmCalcPerf")));
    }

    // A key in the target box and a change of the kind close the Erlang C
    // results this window filled, not those of the performance window.
    void erlangQuelle() {
        StaffingAufbau a;
        QMainWindow* perf = a.NebenPerf();
        QVERIFY(perf && a.tsr);
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        a.Vergleichen();
        QVERIFY(Aktivieren(a.tsr));
        QTest::keyClick(a.Box(), Qt::Key_End);
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));

        a.PerfVergleichen(perf, QStringLiteral("6"));
        QVERIFY(Aktivieren(a.tsr));
        a.Zielen(QStringLiteral("85"));
        a.Waehlen(QStringLiteral("ASA"));
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        QCOMPARE(a.app.ErgebnisseErlangQuelle, ui::ErlangQuelle::Leistung);
        // And the performance window's keys leave this window's results.
        a.Zielen(QStringLiteral("20"));
        a.Berechnen();
        a.Vergleichen();
        QVERIFY(Aktivieren(perf));
        Tippen(perf, QStringLiteral("txtInTSR"), QStringLiteral("7"));
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
    }

    // A change of a base parameter closes the Erlang C results. Base
    // parameters that become numbers again enable "Berechne", whatever the
    // target box holds.
    void grundparameter() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        a.Vergleichen();
        auto* anzahl = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInAnzahl"));
        anzahl->end(false);
        QTest::keyClick(anzahl, Qt::Key_1);
        QCOMPARE(anzahl->text(), QStringLiteral("1001"));
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));

        a.Zielen(QStringLiteral("150"));
        QVERIFY(a.RechnenGesperrt());
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QString());
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("100"));
        QVERIFY(a.RechnenFrei());
    }

    // Its menu entry still runs the comparison after a change of a base
    // parameter: with the bounds of the last search, under the base
    // parameters as they are now, talk share included. With ten times the
    // wrap-up only a third of the handling time holds a line; under the talk
    // share of the search the trunk load would exceed 5 lines up to the 1 %
    // bound.
    void vergleichNachAenderung() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Trunk Load"), QStringLiteral("5"));
        a.Berechnen();
        const double alterAnteil = calc::TalkanteilVon(a.app.Grundparameter);
        auto* wrapup = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInWrapup"));
        QVERIFY(Aktivieren(a.haupt));
        wrapup->setFocus(Qt::TabFocusReason);
        wrapup->end(false);
        QTest::keyClick(wrapup, Qt::Key_0);
        QCOMPARE(wrapup->text(), QStringLiteral("300"));
        QVERIFY(!a.VergleichFrei() && a.VergleichMenueFrei());
        QVERIFY(Aktivieren(a.tsr));
        QTest::keyClick(a.Box(), Qt::Key_V, Qt::ControlModifier);
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);

        calc::Zielgrenzen grenzen;
        grenzen.TKLDMax = 5;
        const Grundparameter& gp = a.app.Grundparameter;
        QCOMPARE(gp.Wrapup, 300);
        const auto neu = calc::SuchePersonalbedarfErlangC(grenzen, calc::TalkanteilVon(gp), gp, platform::Zahlformat());
        const auto alt = calc::SuchePersonalbedarfErlangC(grenzen, alterAnteil, gp, platform::Zahlformat());
        QVERIFY(neu.TSR != alt.TSR);
        const QStringList t = ErlangC(e);
        QCOMPARE(t[0], QString::number(neu.TSR));
        QVERIFY2(platform::LiesZahl(t[4].toStdString()).value_or(99) <= 5, qPrintable(t[4]));
    }

    // Ctrl+V typed in the target box runs the comparison instead of pasting.
    void tastenkuerzel() {
        StaffingAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgabe(QStringLiteral("Service Level"), QStringLiteral("80"));
        a.Berechnen();
        QApplication::clipboard()->setText(QStringLiteral("5"));
        QVERIFY(Aktivieren(a.tsr));
        a.Box()->setFocus(Qt::TabFocusReason);
        a.Box()->end(false);
        QTest::keyClick(a.Box(), Qt::Key_V, Qt::ControlModifier);
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);
        QCOMPARE(ErlangC(e)[0], QStringLiteral("8"));
        QCOMPARE(a.Box()->text(), QStringLiteral("80"));
        QCOMPARE(a.Text("lblOutTSRKap"), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestStaffing)
#include "test_staffing.moc"
