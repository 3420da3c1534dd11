// The performance window through its controls: the results of one count by
// Enter, click and menu, the rewrite of a fractional count, the refused
// counts, the rules of the count box, the hand-over to the graph, the counts
// its data file reads back, and the lists and Erlang C results on its
// closing and on the main window's clearing. What every calculation window
// does (frame, menus, slots, data file, Reset, exit, shortcuts, help) is
// checked in test_rechenfenster.cpp.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "calc/leistung.h"
#include "params/settings_file.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/perf_aufbau.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

const char* const kListen[] = {"frmErgebnisListe", "frmErgebnisListeErlang", "frmErgebnisseErlang"};

// Both result lists and the Erlang C results opened: "beliebig" calculated
// and compared, then 6 TSRs.
void ListenOeffnen(PerfAufbau& a) {
    a.Vorgeben(QStringLiteral("beliebig"));
    a.Berechnen();
    a.Vergleichen();
    a.Zaehlen(QStringLiteral("6"));
    a.Berechnen();
    a.Vergleichen();
    for (const char* n : kListen) QVERIFY2(OffenesFenster(QLatin1String(n)), n);
}

}  // namespace

class TestPerf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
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
            for (const char* weg : kBerechneWege)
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
        BerechneAuf(weg, a.Box(), a.Knopf("cmdCalcPerf"));
        QCOMPARE(a.Ergebnisse(), ergebnisse);
        QVERIFY(a.VergleichFrei() && a.VergleichMenueFrei());
        QCOMPARE(a.Box()->text(), anzahl);
        QVERIFY(a.meldungen.meldungen.isEmpty());
    }

    // Opened: 8 characters in the count box, the calculations and the graph
    // enabled, nothing to compare yet; the longest texts fit.
    void steuerelemente() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        QMainWindow* w = a.perf;
        QCOMPARE(a.Box()->MaxLaenge(), 8);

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
    // closed; reading takes the first field, so 12,5 comes back as 12; a
    // count read back that is no number gives the list.
    void datei_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("12,5") << "12,5" << QByteArray("12,5\r\n") << "12";
        QTest::newRow("beliebig") << "beliebig" << QByteArray("beliebig\r\n") << "beliebig";
        QTest::newRow("leer") << "" << QByteArray("\r\n") << "";
    }
    void datei() {
        QFETCH(QString, eingabe);
        QFETCH(QByteArray, datei);
        QFETCH(QString, zurueck);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(eingabe);
        a.perf->close();
        QCOMPARE(Dateiinhalt("CalcPerfPar.dat"), datei);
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

    // Opened again while open: the comparison button is disabled (its menu
    // entry is not), though the results stay.
    void wiederOeffnen() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        QVERIFY(a.VergleichFrei());
        QCOMPARE(a.Oeffnen(), a.perf);
        QCOMPARE(a.Text("lblOutSLPerf"), QStringLiteral("70,9%"));
        QVERIFY(!a.VergleichFrei() && a.VergleichMenueFrei());
    }

    // "Schließen" in the menu closes the window and the result list; the
    // title bar closes only the window. Both close the Erlang C results and
    // leave the Erlang C list.
    void schliessen_data() {
        QTest::addColumn<bool>("menue");
        QTest::newRow("Menü Schließen") << true;
        QTest::newRow("Titelleiste") << false;
    }
    void schliessen() {
        QFETCH(bool, menue);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        ListenOeffnen(a);
        if (QTest::currentTestFailed()) return;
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
    }

    // A change of a base parameter closes both lists and the Erlang C
    // results.
    void grundparameter() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        ListenOeffnen(a);
        if (QTest::currentTestFailed()) return;
        // "100" becomes "1001" without ever being no number.
        auto* anzahl = Finde<QLineEdit*>(a.haupt, QStringLiteral("txtInAnzahl"));
        anzahl->end(false);
        QTest::keyClick(anzahl, Qt::Key_1);
        QCOMPARE(anzahl->text(), QStringLiteral("1001"));
        for (const char* n : kListen) QVERIFY2(!OffenesFenster(QLatin1String(n)), n);
        QVERIFY(OffenesFenster(QStringLiteral("frmCalcPerf")));
    }
};

QTEST_MAIN(TestPerf)
#include "test_perf.moc"
