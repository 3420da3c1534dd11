// The performance window through its controls: the results of one count by
// Enter, click and menu, the rewrite of a fractional count, the refused
// counts, the rules of the count box, the hand-over to the graph, its data
// file, its closing, and its part in the main window's clearing and Reset.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTest>

#include "calc/leistung.h"
#include "params/settings_file.h"
#include "perf_aufbau.h"
#include "tastenkuerzel.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/twips.h"

using namespace telidor;
using namespace telidor::testhilfe;

class TestPerf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    void fensterUndSteuerelemente() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        QMainWindow* w = a.perf;
        QCOMPARE(w->windowTitle(), QStringLiteral("Berechne Performance"));
        QTRY_COMPARE(w->frameGeometry().size(), Aussen(4710, 3495));
        QCOMPARE(platform::FensterLinks(w), 300);
        QCOMPARE(platform::FensterOben(w), 4320);
        QCOMPARE(PasstUnterTitel(w, 3495), QString());
        QVERIFY(!w->frameGeometry().intersects(a.haupt->frameGeometry()));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const struct {
            const char* name;
            const char* text;
        } captions[] = {
            {"lblInTSR", "Anzahl TSRs:"},
            {"conOutSLPerf", "Service Level:"},
            {"conOutLCPerf", "Lost Calls:"},
            {"conOutOCCPerf", "Auslastung:"},
            {"conOutTKLDPerf", "Trunk Load:"},
            {"conOutASAPerf", "Durchschnittl. Wartezeit:"},
            {"conOutP0Perf", "Wahrscheinlichkeit, dass Wartezeit auftritt:"},
        };
        for (const auto& c : captions) QCOMPARE(a.Text(c.name), QString::fromUtf8(c.text));
        for (const char* o : {"lblOutSLPerf", "lblOutLCPerf", "lblOutOCCPerf", "lblOutTKLDPerf", "lblOutASAPerf",
                              "lblOutP0Perf"}) {
            auto* l = w->findChild<QLabel*>(QLatin1String(o));
            QVERIFY2(l->frameShape() != QFrame::NoFrame, o);
            QVERIFY(l->alignment() & Qt::AlignRight);
            QVERIFY(l->text().isEmpty());
        }
        QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("frmErgebnissePerf"))->title(), QStringLiteral("Ergebnisse"));
        QCOMPARE(a.Knopf("cmdCalcPerf")->text(), QStringLiteral("Berechne"));
        QCOMPARE(a.Knopf("cmdVglErlangCPerf")->text(), QStringLiteral("Vergleich mit Erlang C"));
        QCOMPARE(a.Knopf("cmdGrafik")->text(), QStringLiteral("Performance Grafik"));
        QVERIFY(a.Knopf("cmdCalcPerf")->isDefault());
        QVERIFY(a.Box()->alignment() & Qt::AlignRight);
        QCOMPARE(a.Box()->MaxLaenge(), 8);

        const struct {
            const char* name;
            const char* text;
            QKeySequence taste;
        } menue[] = {
            {"mnuFenster", "Fenster", QKeySequence()},
            {"mnuCloseWindow", "Schließen", QKeySequence("Ctrl+S")},
            {"mnuExe", "Ausführen", QKeySequence()},
            {"mnuCalcPerf", "Berechnung", QKeySequence("Ctrl+B")},
            {"mnuGrafik", "Performance Grafik zeichnen", QKeySequence("Ctrl+G")},
            {"mnuVglErlangC", "Erlang C Vergleich", QKeySequence("Ctrl+V")},
            {"mnuHelp", "Hilfe", QKeySequence()},
            {"mnuHelpTopics", "Hilfe Themen", QKeySequence("F1")},
            {"mnuAbout", "Über Telidor", QKeySequence("Ctrl+U")},
        };
        for (const auto& m : menue) {
            QAction* act = a.Menue(m.name);
            QVERIFY2(act, m.name);
            QCOMPARE(act->text(), QString::fromUtf8(m.text));
            QCOMPARE(act->shortcut(), m.taste);
        }

        // Opened: the calculations and the graph enabled, nothing to compare yet.
        QVERIFY(a.Knopf("cmdCalcPerf")->isEnabled() && a.Menue("mnuCalcPerf")->isEnabled());
        QVERIFY(a.Knopf("cmdGrafik")->isEnabled() && a.Menue("mnuGrafik")->isEnabled());
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());

        // The longest texts fit: results of an overloaded count and of a large one.
        a.Zaehlen(QStringLiteral("0"));
        a.Berechnen();
        QCOMPARE(Abgeschnitten(w), QStringList());
        a.Zaehlen(QStringLiteral("6300"));
        a.Berechnen();
        QCOMPARE(Abgeschnitten(w), QStringList());
    }

    void einzelwerte_data() {
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QStringList>("ergebnisse");
        const struct {
            const char* n;
            QStringList e;
        } werte[] = {
            {"0", {"0,0%", "100,0%", "100,0%", "zu hoch", "unendlich", "100,0%"}},
            {"3", {"20,2%", "41,2%", "98,1%", "51,9", "50,3s", "96,4%"}},
            {"6", {"70,9%", "11,5%", "73,8%", "4,8", "11,4s", "40,0%"}},
            {"8", {"92,5%", "3,1%", "60,6%", "4,3", "2,5s", "14,6%"}},
        };
        for (const auto& w : werte)
            for (const char* weg : {"Enter", "Klick", "Strg+B"})
                QTest::addRow("%s TSRs, %s", w.n, weg) << QString::fromLatin1(w.n) << QString::fromLatin1(weg) << w.e;
    }

    // The worked values in the six labels, however "Berechne" is given; the
    // results stay when the key that started them is let go.
    void einzelwerte() {
        QFETCH(QString, anzahl);
        QFETCH(QString, weg);
        QFETCH(QStringList, ergebnisse);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(anzahl);
        QVERIFY(!a.VergleichFrei());
        if (weg == QLatin1String("Enter"))
            QTest::keyClick(a.Box(), Qt::Key_Return);
        else if (weg == QLatin1String("Klick"))
            a.Berechnen();
        else
            QTest::keyClick(a.Box(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(a.Ergebnisse(), ergebnisse);
        QVERIFY(a.VergleichFrei() && a.VergleichMenueFrei());
        QCOMPARE(a.Box()->text(), anzahl);
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // A count with a fraction is written back rounded, half to even, and the
    // focus goes into the box with its text selected; a whole number with a
    // decimal comma stays as typed.
    void bruchteile_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("N");
        QTest::newRow("12,6") << "12,6" << "13" << 13;
        QTest::newRow("12,5") << "12,5" << "12" << 12;
        QTest::newRow("13,5") << "13,5" << "14" << 14;
        QTest::newRow("12,0") << "12,0" << "12,0" << 12;
    }
    void bruchteile() {
        QFETCH(QString, eingabe);
        QFETCH(QString, danach);
        QFETCH(int, N);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(eingabe);
        a.Berechnen();
        QCOMPARE(a.Box()->text(), danach);
        if (danach != eingabe) {
            QCOMPARE(a.perf->focusWidget(), static_cast<QWidget*>(a.Box()));
            QCOMPARE(a.Box()->selectedText(), danach);
        }
        const auto t = calc::LeistungsAnzeige(calc::CalcPerfMetrics(N, a.app.Grundparameter), N, platform::Zahlformat());
        QCOMPARE(a.Ergebnisse(), QStringList({QString::fromStdString(t.SL), QString::fromStdString(t.LC),
                                              QString::fromStdString(t.OCC), QString::fromStdString(t.TKLD),
                                              QString::fromStdString(t.ASA), QString::fromStdString(t.P0)}));
    }

    // A negative count and one above 35 × AHT are refused with their
    // messages; the results stay empty and nothing can be compared.
    void abgelehnt_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("text");
        const QString negativ = QString::fromUtf8(calc::kTsrNegativ);
        const QString zuHoch = QString::fromUtf8(calc::kTsrZuHoch);
        QTest::newRow("-3") << "-3" << "-3" << negativ;
        QTest::newRow("35 x AHT + 1") << "6301" << "6301" << zuHoch;
        QTest::newRow("6300,6 erst umgeschrieben") << "6300,6" << "6301" << zuHoch;
        QTest::newRow("-2,7 erst umgeschrieben") << "-2,7" << "-3" << negativ;
        QTest::newRow("jenseits 32 Bit") << "1e10" << "1e10" << zuHoch;
    }
    void abgelehnt() {
        QFETCH(QString, eingabe);
        QFETCH(QString, danach);
        QFETCH(QString, text);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(eingabe);
        QTest::keyClick(a.Box(), Qt::Key_Return);
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(a.meldungen.meldungen[0].titel, QStringLiteral("Überlauf"));
        QCOMPARE(a.meldungen.meldungen[0].text, text);
        QVERIFY(a.meldungen.meldungen[0].symbol == platform::MeldungsSymbol::Fehler);
        QCOMPARE(a.Box()->text(), danach);
        QCOMPARE(a.perf->focusWidget(), static_cast<QWidget*>(a.Box()));
        QCOMPARE(a.Ergebnisse(), QStringList(6, QString()));
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisListe")));

        // 35 × AHT itself is accepted.
        a.Zaehlen(QStringLiteral("6300"));
        QTest::keyClick(a.Box(), Qt::Key_Return);
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(a.Text("lblOutSLPerf"), QStringLiteral("100,0%"));
    }

    // The count box: 8 characters for the first key after it gains the focus,
    // 6 after every key, 8 again once it loses the focus. Any key released in
    // it empties the results and disables the comparison, the list stays.
    void zaehlfeld() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("123456789"));
        QCOMPARE(a.Box()->text(), QStringLiteral("123456"));
        QCOMPARE(a.Box()->MaxLaenge(), 6);
        a.Knopf("cmdGrafik")->setFocus(Qt::TabFocusReason);
        QCOMPARE(a.Box()->MaxLaenge(), 8);

        // A text set while the box is not being typed in keeps 8 characters.
        a.Box()->setFocus(Qt::TabFocusReason);
        QCOMPARE(a.Box()->MaxLaenge(), 8);

        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisListe")));
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        QVERIFY(a.VergleichFrei());
        // An arrow key changes nothing in the text, but counts as a key.
        QTest::keyClick(a.Box(), Qt::Key_Left);
        QCOMPARE(a.Ergebnisse(), QStringList(6, QString()));
        QVERIFY(!a.VergleichFrei() && !a.VergleichMenueFrei());
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisListe")));
        QCOMPARE(a.Box()->text(), QStringLiteral("6"));
    }

    // "Performance Grafik" hands the count of the box, rounded as "Berechne"
    // rounds it, to the graph; no number marks nothing (-1). The same from the
    // menu, from the main window's "Zeichne Grafik" (also with the window
    // closed), and not at all while the base parameters are refused.
    void grafik_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("punkt");
        QTest::newRow("6") << "6" << 6;
        QTest::newRow("12,5") << "12,5" << 12;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-3 ohne Bereichstest") << "-3" << -3;
        QTest::newRow("99999999 ohne Bereichstest") << "99999999" << 99999999;
        QTest::newRow("beliebig") << "beliebig" << -1;
        QTest::newRow("leer") << "" << -1;
    }
    void grafik() {
        QFETCH(QString, eingabe);
        QFETCH(int, punkt);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(eingabe);
        const QString erwartet = QStringLiteral("Grafik.GrafikOeffnen(%1)").arg(punkt);
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        a.Menue("mnuGrafik")->trigger();
        a.haupt->mnuGrafik_Click();
        auto Uebergaben = [&a] { return a.log->filter(QStringLiteral("GrafikOeffnen")); };
        QCOMPARE(Uebergaben(), QStringList(3, erwartet));
        a.perf->close();
        a.haupt->mnuGrafik_Click();
        QCOMPARE(Uebergaben(), QStringList(4, erwartet));
        QVERIFY(a.meldungen.meldungen.isEmpty());

        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("0"));
        a.haupt->mnuGrafik_Click();
        QCOMPARE(Uebergaben().size(), 4);
        QCOMPARE(a.meldungen.meldungen.size(), 1);
    }

    // The hand-over reaches the program's graph window, which opens; a
    // change of a base parameter closes it again.
    void grafikFenster() {
        PerfAufbau a(true);
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        QTest::mouseClick(a.Knopf("cmdGrafik"), Qt::LeftButton);
        QVERIFY(Offen(QStringLiteral("frmGrafik")));
        Tippen(a.haupt, QStringLiteral("txtInSLO"), QStringLiteral("15"));
        QVERIFY(!Offen(QStringLiteral("frmGrafik")));
    }

    // CalcPerfPar.dat holds the text of the box as it was when the window
    // closed; reading takes the first field, so 12,5 comes back as 12.
    void datei_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("12,5") << "12,5" << QByteArray("12,5\r\n") << "12";
        QTest::newRow("12") << "12" << QByteArray("12\r\n") << "12";
        QTest::newRow("beliebig") << "beliebig" << QByteArray("beliebig\r\n") << "beliebig";
        QTest::newRow("leer") << "" << QByteArray("\r\n") << "";
    }
    void datei() {
        QFETCH(QString, eingabe);
        QFETCH(QByteArray, datei);
        QFETCH(QString, zurueck);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        // No file yet: the box is empty and "Berechne" gives the list.
        QCOMPARE(a.Box()->text(), QString());
        a.Vorgeben(eingabe);
        a.perf->close();
        QCOMPARE(Dateiinhalt("CalcPerfPar.dat"), datei);
        QVERIFY(!a.app.CalcPerfOpened && !a.app.Slot1Used);
        QVERIFY(a.Oeffnen());
        QCOMPARE(a.Box()->text(), zurueck);
        if (zurueck.isEmpty() || zurueck == QLatin1String("beliebig")) {
            a.Berechnen();
            QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisListe")));
        }
    }

    // CalcPerfPar.dat that cannot be written (a folder in its place): told
    // once when the window closes, not again on the next close; at the end of
    // the session the one closing message names it.
    void dateiNichtGeschrieben() {
        PerfAufbau a;
        QVERIFY(QDir().mkdir(QStringLiteral("CalcPerfPar.dat")));
        for (int mal = 0; mal < 2; ++mal) {
            QVERIFY(a.Oeffnen());
            a.Zaehlen(QStringLiteral("6"));
            a.perf->close();
        }
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QCOMPARE(a.meldungen.meldungen[0].titel, QStringLiteral("Speichern"));
        QCOMPARE(a.meldungen.meldungen[0].text,
                 QStringLiteral("CalcPerfPar.dat konnte nicht im Ordner \"%1\" gespeichert werden.")
                     .arg(QDir::toNativeSeparators(a.verzeichnis.Pfad())));
        QVERIFY(a.Oeffnen());
        a.haupt->close();
        QCOMPARE(a.meldungen.meldungen.size(), 2);
        QVERIFY2(a.meldungen.meldungen[1].text.startsWith(QStringLiteral("CalcPerfPar.dat konnte nicht im Ordner")),
                 qPrintable(a.meldungen.meldungen[1].text));
        QVERIFY(a.meldungen.meldungen[1].text.endsWith(QStringLiteral("beim nächsten Start nicht zur Verfügung.")));
        QVERIFY(QFileInfo(QStringLiteral("Settings.dat")).isFile() && QFileInfo(QStringLiteral("GrundPar.dat")).isFile());
    }

    // Opened again while open: it keeps its place and its box, the results
    // stay, only the comparison button is disabled (its menu entry is not).
    void wiederOeffnen() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        a.perf->move(a.perf->pos() + QPoint(40, 0));
        const QPoint ort = a.perf->pos();
        QFile f(QStringLiteral("CalcPerfPar.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("99\r\n");
        f.close();
        QCOMPARE(a.Oeffnen(), a.perf);
        QCOMPARE(a.perf->pos(), ort);
        QCOMPARE(a.Box()->text(), QStringLiteral("6"));
        QCOMPARE(a.Text("lblOutSLPerf"), QStringLiteral("70,9%"));
        QVERIFY(!a.VergleichFrei() && a.VergleichMenueFrei());
    }

    // "Schließen" in the menu closes the window and the result list; the
    // title bar closes only the window. Both close the Erlang C results and
    // leave the Erlang C list; both release the flag and the slot.
    void schliessen_data() {
        QTest::addColumn<bool>("menue");
        QTest::newRow("Menü Schließen") << true;
        QTest::newRow("Titelleiste") << false;
    }
    void schliessen() {
        QFETCH(bool, menue);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        a.Vergleichen();
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        a.Vergleichen();
        for (const char* n : {"frmErgebnisListe", "frmErgebnisListeErlang", "frmErgebnisseErlang"})
            QVERIFY2(OffenesFenster(QLatin1String(n)), n);
        if (menue) {
            a.perf->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(a.perf));
            QTest::keyClick(a.Box(), Qt::Key_S, Qt::ControlModifier);
        } else {
            a.perf->close();
        }
        QVERIFY(!OffenesFenster(QStringLiteral("frmCalcPerf")));
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        QCOMPARE(OffenesFenster(QStringLiteral("frmErgebnisListe")) != nullptr, !menue);
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisListeErlang")));
        QVERIFY(!a.app.CalcPerfOpened && !a.app.Slot1Used && a.app.CalcPerfSlot == 0);
        QCOMPARE(Dateiinhalt("CalcPerfPar.dat"), QByteArray("6\r\n"));
        // The next window opened takes the freed slot.
        QVERIFY(a.Oeffnen());
        QCOMPARE(platform::FensterLinks(a.perf), 300);
    }

    // A change of a base parameter empties the results, disables the
    // comparison button (not its menu entry) and closes both lists and the
    // Erlang C results; inputs that are not numbers disable the calculations.
    void grundparameter() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        a.Vergleichen();
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        a.Vergleichen();
        // "100" becomes "1001" without ever being no number.
        auto* anzahl = a.haupt->findChild<QLineEdit*>(QStringLiteral("txtInAnzahl"));
        anzahl->end(false);
        QTest::keyClick(anzahl, Qt::Key_1);
        QCOMPARE(anzahl->text(), QStringLiteral("1001"));
        QCOMPARE(a.Ergebnisse(), QStringList(6, QString()));
        QVERIFY(!a.VergleichFrei() && a.VergleichMenueFrei());
        for (const char* n : {"frmErgebnisListe", "frmErgebnisListeErlang", "frmErgebnisseErlang"})
            QVERIFY2(!OffenesFenster(QLatin1String(n)), n);
        QVERIFY(OffenesFenster(QStringLiteral("frmCalcPerf")));
        QCOMPARE(a.Box()->text(), QStringLiteral("6"));

        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QString());
        for (const char* k : {"cmdCalcPerf", "cmdGrafik"}) QVERIFY2(!a.Knopf(k)->isEnabled(), k);
        for (const char* m : {"mnuCalcPerf", "mnuGrafik", "mnuVglErlangC"}) QVERIFY2(!a.Menue(m)->isEnabled(), m);
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("100"));
        for (const char* k : {"cmdCalcPerf", "cmdGrafik"}) QVERIFY2(a.Knopf(k)->isEnabled(), k);
        for (const char* m : {"mnuCalcPerf", "mnuGrafik"}) QVERIFY2(a.Menue(m)->isEnabled(), m);
        QVERIFY(!a.VergleichMenueFrei());
    }

    // Reset closes the window (which writes its file) and stores the default
    // count; exit writes the count when "Daten beim Beenden speichern" is
    // checked and the default otherwise.
    void resetUndBeenden_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("speichern");
        QTest::newRow("Standardwerte, speichern") << true << true;
        QTest::newRow("Standardwerte, nicht speichern") << true << false;
        QTest::newRow("ohne Standardwerte, nicht speichern") << false << false;
    }
    void resetUndBeenden() {
        QFETCH(bool, standard);
        QFETCH(bool, speichern);
        const QByteArray vorgabe = standard ? QByteArray("beliebig\r\n") : QByteArray("\r\n");
        {
            PerfAufbau a;
            a.haupt->findChild<QAction*>(QStringLiteral("mnuShowDefault"))->setChecked(standard);
            a.haupt->findChild<QAction*>(QStringLiteral("mnuSaveData"))->setChecked(speichern);
            QVERIFY(a.Oeffnen());
            a.Zaehlen(QStringLiteral("7"));
            a.haupt->mnuReset_Click();
            QVERIFY(!OffenesFenster(QStringLiteral("frmCalcPerf")));
            QCOMPARE(Dateiinhalt("CalcPerfPar.dat"), vorgabe);
            QVERIFY(!a.app.CalcPerfOpened && !a.app.Slot1Used);

            for (const auto& w : kBeispiel) Tippen(a.haupt, QLatin1String(w[0]), QLatin1String(w[1]));
            QVERIFY(a.Oeffnen());
            QCOMPARE(a.Box()->text(), QString::fromLatin1(vorgabe.chopped(2)));
            a.Zaehlen(QStringLiteral("7"));
            a.haupt->close();
            QCOMPARE(Dateiinhalt("CalcPerfPar.dat"), speichern ? QByteArray("7\r\n") : vorgabe);
        }
    }

    // Every menu shortcut typed in the count box reaches its menu item, not
    // the box's own binding (Ctrl+V pastes, Ctrl+U deletes the line under X11).
    void tastenkuerzel() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        MenuekuerzelAusEingaben(a.perf, {"Ctrl+S", "Ctrl+B", "Ctrl+G", "Ctrl+V", "F1", "Ctrl+U"});
    }

    // The about box from the window's menu.
    void ueberTelidor() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        QTest::keyClick(a.Box(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(Offen(QStringLiteral("frmAbout")));
    }
};

QTEST_MAIN(TestPerf)
#include "test_perf.moc"
