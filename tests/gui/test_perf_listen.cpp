// The result lists and the Erlang C results of the performance window: the
// worked rows, the columns lining up in the fixed-pitch font, the resize
// rules, the place of the Erlang C results below their caller and which
// window's edits close them.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QScrollBar>
#include <QTest>

#include "calc/liste.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/perf_aufbau.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

QPlainTextEdit* Kasten(QWidget* fenster, const char* name, Ort ort = Ort::current()) {
    return Finde<QPlainTextEdit*>(fenster, QLatin1String(name), ort);
}

QStringList Zeilen(QPlainTextEdit* kasten) { return kasten->toPlainText().split(QLatin1Char('\n')); }

// The screen x of the right edge of the character at `spalte` in the first
// line of the box, or in line `zeile`.
int RechterRand(QPlainTextEdit* kasten, int zeile, int spalte) {
    QTextCursor c(kasten->document()->findBlockByNumber(zeile));
    c.setPosition(c.position() + spalte + 1);
    return kasten->viewport()->mapToGlobal(kasten->cursorRect(c).topLeft()).x();
}

}  // namespace

class TestPerfListen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // "beliebig" gives the twelve rows of the worked example; the comparison
    // then gives the Erlang C list of the same counts.
    void listen() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(QStringLiteral("beliebig"));
        QTest::keyClick(a.Box(), Qt::Key_Return);
        QMainWindow* liste = OffenesFenster(QStringLiteral("frmErgebnisListe"));
        QVERIFY(liste);
        QCOMPARE(liste->windowTitle(), QStringLiteral("Ergebnisliste"));
        QVERIFY(a.VergleichFrei() && a.VergleichMenueFrei());
        QCOMPARE(a.Ergebnisse(), QStringList(6, QString()));
        QCOMPARE(a.Box()->text(), QStringLiteral("beliebig"));

        QPlainTextEdit* kopf = Kasten(liste, "txtErgebnisHeader");
        QPlainTextEdit* zeilen = Kasten(liste, "txtErgebnisListe");
        QCOMPARE(kopf->toPlainText(), QStringLiteral("TSRs      SL      LC     OCC     ASA    TKLD    P(0)"));
        QCOMPARE(kopf->toPlainText(), QString::fromStdString(calc::ListenKopf()));
        const QStringList z = Zeilen(zeilen);
        QCOMPARE(z.size(), 12);
        QCOMPARE(z[0], QStringLiteral("   1    1,3%   80,1%   99,7%  309,7s   310,3   99,7%"));
        QCOMPARE(z[1], QStringLiteral("   2    6,7%   60,2%   99,6%  112,3s   225,7   99,3%"));
        QCOMPARE(z[5], QStringLiteral("   6   70,9%   11,5%   73,8%   11,4s     4,8   40,0%"));
        QCOMPARE(z[6], QStringLiteral("   7   83,6%    6,4%   66,9%    5,9s     4,4   25,3%"));
        QCOMPARE(z[11], QStringLiteral("  12   99,9%    0,1%   41,6%    0,0s     4,2    0,6%"));
        QCOMPARE(Finde<QLabel*>(liste, QStringLiteral("lblErklaerung"))->text(),
                 QStringLiteral("Da kein Wert für die Anzahl TSRs eingegeben wurde, werden die Ergebnisse für "
                                "verschiedene Anzahlen TSRs angezeigt:"));

        a.perf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.perf));
        QTest::keyClick(a.Box(), Qt::Key_V, Qt::ControlModifier);
        QMainWindow* erlang = OffenesFenster(QStringLiteral("frmErgebnisListeErlang"));
        QVERIFY(erlang);
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        QCOMPARE(erlang->windowTitle(), QStringLiteral("Ergebnisliste Erlang C"));
        QCOMPARE(Kasten(erlang, "txtErgebnisHeaderErlang")->toPlainText(), kopf->toPlainText());
        const QStringList e = Zeilen(Kasten(erlang, "txtErgebnisListeErlang"));
        QCOMPARE(e.size(), 12);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(e[i], QStringLiteral("%1    0,0%  undef.  100,0% unendl. unendl.  100,0%").arg(i + 1, 4));
        QCOMPARE(e[5], QStringLiteral("   6   47,4%    0,0%   83,3%  105,8s     7,1   58,8%"));
        QVERIFY(Finde<QLabel*>(erlang, QStringLiteral("lblErklaerungErlang")));
        QCOMPARE(Finde<QLabel*>(erlang, QStringLiteral("lblHinweisErlangC"))->text(),
                 QStringLiteral("Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz der Anrufer, so dass "
                                "keine Lost Calls auftreten können."));
        // Both stay while the count box is typed in.
        a.Zaehlen(QStringLiteral("6"));
        QVERIFY(OffenesFenster(QStringLiteral("frmErgebnisListe")) && OffenesFenster(QStringLiteral("frmErgebnisListeErlang")));

        // The menu shortcuts from the lists, where the rows can be selected.
        QPlainTextEdit* zeilenErlang = Kasten(erlang, "txtErgebnisListeErlang");
        QVERIFY(Aktivieren(erlang));
        zeilenErlang->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zeilenErlang, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisListeErlang")));
        QVERIFY(Aktivieren(liste));
        zeilen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zeilen, Qt::Key_U, Qt::ControlModifier);
        QVERIFY(Offen(QStringLiteral("frmAbout")));
    }

    // Read-only boxes in a fixed-pitch font: header and rows line up column
    // by column on the screen.
    void spaltenFluchten() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        a.Vergleichen();
        for (const char* art : {"", "Erlang"}) {
            QMainWindow* w = OffenesFenster(QStringLiteral("frmErgebnisListe") + QLatin1String(art));
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QPlainTextEdit* kopf = Kasten(w, qPrintable(QStringLiteral("txtErgebnisHeader") + QLatin1String(art)));
            QPlainTextEdit* liste = Kasten(w, qPrintable(QStringLiteral("txtErgebnisListe") + QLatin1String(art)));
            for (QPlainTextEdit* k : {kopf, liste}) {
                QVERIFY(k->isReadOnly());
                QVERIFY(QFontInfo(k->font()).fixedPitch());
            }
            QCOMPARE(liste->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            // The right edge of every column's last character.
            for (int spalte : {3, 11, 19, 27, 35, 43, 51})
                for (int zeile : {0, 5, 11})
                    QCOMPARE(RechterRand(liste, zeile, spalte), RechterRand(kopf, 0, spalte));
            // A whole row is visible without scrolling sideways.
            QVERIFY(!liste->horizontalScrollBar()->isVisible());
            QCOMPARE(Abgeschnitten(w), QStringList());
        }
    }

    // The lists open at their design places; the list fills the height of
    // the window below its top, the Erlang C note keeps its distance from the
    // bottom; widths stay.
    void groesse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("hinweis");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("Ergebnisliste") << "" << 6000 << 1080 << 0 << 3375;
        QTest::newRow("Ergebnisliste Erlang C") << "Erlang" << 8055 << 1680 << 615 << 3975;
    }
    void groesse() {
        QFETCH(QString, name);
        QFETCH(int, links);
        QFETCH(int, rest);
        QFETCH(int, hinweis);
        QFETCH(int, hoehe);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        a.Vergleichen();
        QMainWindow* w = OffenesFenster(QStringLiteral("frmErgebnisListe") + name);
        QCOMPARE(platform::FensterLinks(w), links);
        QCOMPARE(platform::FensterOben(w), 795);
        QTRY_COMPARE(w->frameGeometry().size(), Aussen(6975, hoehe));
        QPlainTextEdit* liste = Kasten(w, qPrintable(QStringLiteral("txtErgebnisListe") + name));
        QLabel* note = w->findChild<QLabel*>(QStringLiteral("lblHinweisErlangC"));
        QCOMPARE(note != nullptr, hinweis != 0);
        // At its design size the list ends above the window's bottom edge.
        QVERIFY(liste->geometry().bottom() < w->centralWidget()->height());
        if (note) QVERIFY(note->geometry().bottom() < w->centralWidget()->height());
        const int breite = liste->width();
        for (int pixel : {500, 320, 260}) {
            w->resize(w->width() + 30, pixel);
            QTRY_COMPARE(w->height(), pixel);
            const int innen = platform::PixelZuTwipsY(w->centralWidget()->height());
            QCOMPARE(liste->width(), breite);
            QCOMPARE(liste->y(), platform::TwipsZuPixelY(960));
            QVERIFY(qAbs(liste->height() - platform::TwipsZuPixelY(innen - rest)) <= 1);
            if (note) QCOMPARE(note->y(), platform::TwipsZuPixelY(innen - hinweis));
        }
        // Smaller than the rest: the list keeps its height.
        const int vorher = liste->height();
        w->resize(w->width(), platform::TwipsZuPixelY(rest) - 20);
        QTRY_VERIFY(platform::PixelZuTwipsY(w->centralWidget()->height()) < rest);
        QCOMPARE(liste->height(), vorher);
        // Closed and shown again: back at the design place.
        w->move(w->pos() + QPoint(50, 50));
        w->close();
        a.Vorgeben(QStringLiteral("beliebig"));
        a.Berechnen();
        a.Vergleichen();
        w = OffenesFenster(QStringLiteral("frmErgebnisListe") + name);
        QCOMPARE(platform::FensterLinks(w), links);
    }

    // The comparison of one count: the Erlang C values of the last
    // calculation's count, directly below the performance window.
    void erlangEinzel() {
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        a.perf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.perf));
        QTest::keyClick(a.Box(), Qt::Key_V, Qt::ControlModifier);
        QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QVERIFY(e);
        QCOMPARE(a.app.ErgebnisseErlangQuelle, ui::ErlangQuelle::Leistung);
        QCOMPARE(e->windowTitle(), QStringLiteral("Ergebnisse Erlang C"));
        auto T = [&e](const char* n) { return Finde<QLabel*>(e, QLatin1String(n))->text(); };
        QCOMPARE(QStringList({T("lblOutTSRErlang"), T("lblOutSLErlang"), T("lblOutLCErlang"), T("lblOutOCCErlang"),
                              T("lblOutTKLDErlang"), T("lblOutASAErlang"), T("lblOutP0Erlang")}),
                 QStringList({"6", "47,4%", "0,0%", "83,3%", "7,1", "105,8s", "58,8%"}));
        const struct {
            const char* name;
            const char* text;
        } captions[] = {{"conOutTSRErlang", "Anzahl TSRs:"},      {"conOutSLErlang", "Service Level:"},
                        {"conOutLCErlang", "Lost Calls:"},        {"conOutOCCErlang", "Auslastung:"},
                        {"conOutTKLDErlang", "Trunk Load:"},      {"conOutASAErlang", "Durchschittl. Wartezeit:"},
                        {"conOutP0Erlang", "Wahrscheinlichkeit, dass Wartezeit auftritt:"}};
        for (const auto& c : captions) QCOMPARE(T(c.name), QString::fromUtf8(c.text));
        const QColor gelb(255, 255, 128);
        for (const char* n : {"lblOutLCErlang", "lblHinweisErlangC"}) {
            auto* l = Finde<QLabel*>(e, QLatin1String(n));
            QCOMPARE(l->palette().color(QPalette::Window), gelb);
            QVERIFY(l->autoFillBackground());
        }
        QCOMPARE(e->frameGeometry().left(), a.perf->frameGeometry().left());
        QCOMPARE(e->frameGeometry().top(), a.perf->frameGeometry().bottom() + 1);
        QTRY_COMPARE(e->frameGeometry().size(), Aussen(4710, 2970));
        QCOMPARE(PasstUnterTitel(e, 2970), QString());
        QCOMPARE(e->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Abgeschnitten(e), QStringList());

        // A count up to the traffic: not stable under Erlang C.
        a.Zaehlen(QStringLiteral("5"));
        a.Berechnen();
        a.Vergleichen();
        e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
        QCOMPARE(QStringList({T("lblOutTSRErlang"), T("lblOutSLErlang"), T("lblOutLCErlang"), T("lblOutOCCErlang"),
                              T("lblOutTKLDErlang"), T("lblOutASAErlang"), T("lblOutP0Erlang")}),
                 QStringList({"5", "0,0%", "nicht def.", "100,0%", "unendlich", "unendlich", "100,0%"}));
        QCOMPARE(Abgeschnitten(e), QStringList());
        // Its own "Schließen".
        QVERIFY(Aktivieren(e));
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
    }

    // A key in the count box closes the Erlang C results it filled, not
    // those the staffing window filled.
    void erlangQuelle_data() {
        QTest::addColumn<int>("quelle");
        QTest::newRow("Performance") << 1;
        QTest::newRow("Personalbedarf") << 2;
    }
    void erlangQuelle() {
        QFETCH(int, quelle);
        PerfAufbau a;
        QVERIFY(a.Oeffnen());
        a.Zaehlen(QStringLiteral("6"));
        a.Berechnen();
        if (quelle == 1) {
            a.Vergleichen();
        } else {
            // As the staffing window asks for them, below itself.
            QWidget personal;
            personal.setObjectName(QStringLiteral("frmCalcTSR"));
            personal.setGeometry(400, 300, 300, 200);
            personal.show();
            a.app.ErgebnisseErlang().ErgebnisseErlangZeigen(std::int32_t{8},
                       static_cast<const QWidget*>(&personal), ui::ErlangQuelle::Personal);
            QMainWindow* e = OffenesFenster(QStringLiteral("frmErgebnisseErlang"));
            QCOMPARE(e->frameGeometry().topLeft(), QPoint(personal.frameGeometry().left(),
                                                         personal.frameGeometry().bottom() + 1));
            QCOMPARE(Finde<QLabel*>(e, QStringLiteral("lblOutTSRErlang"))->text(), QStringLiteral("8"));
        }
        QCOMPARE(a.app.ErgebnisseErlangQuelle, static_cast<ui::ErlangQuelle>(quelle));
        a.perf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.perf));
        QTest::keyClick(a.Box(), Qt::Key_7);
        QCOMPARE(OffenesFenster(QStringLiteral("frmErgebnisseErlang")) != nullptr, quelle == 2);
        // Closing the performance window closes them whoever filled them; the
        // source is kept.
        a.perf->close();
        QVERIFY(!OffenesFenster(QStringLiteral("frmErgebnisseErlang")));
        QCOMPARE(a.app.ErgebnisseErlangQuelle, static_cast<ui::ErlangQuelle>(quelle));
    }
};

QTEST_MAIN(TestPerfListen)
#include "test_perf_listen.moc"
