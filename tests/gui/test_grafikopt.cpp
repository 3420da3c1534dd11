// The cost/benefit graph window beyond the frame it shares with the
// performance graph (test_grafikrahmen.cpp): where its rows lie, the values
// its drawing leaves, GrafikOptPar.dat read back (which selects nothing in
// the panels); and in the program: opened by the optimisation window, closed
// by a key in its inputs, by a base parameter, by Reset and at the end.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "params/grafikoptpar_file.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/grafikhilfe.h"
#include "tests/gui/testklassen.h"
#include "ui/grafik/frmgrafikopt.h"
#include "ui/main/frmhaupt.h"
#include "ui/optimize/frmoptimize.h"

using namespace telidor;
using namespace telidor::testhilfe;
using graph::KostenKurve;

namespace {

// The optimum of the worked example at 5 per call and 30 per TSR and hour.
const ui::OptimumStand kOptimum{6, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)};

// The graph registered with an application whose base parameters are the
// worked example; no main window.
struct Aufbau {
    Aufbau() {
        app.Grundparameter = Beispielparameter();
        app.WaehrungsSymbol = QStringLiteral("€");
        g = ui::grafik::GrafikOptAnschliessen(app);
    }
    ~Aufbau() {
        g->Schliessen();
        Aufraeumen();
    }
    ui::grafik::FrmGrafikOpt* Oeffnen(const ui::OptimumStand& o = kOptimum) {
        app.KostenGrafik().GrafikOptOeffnen(o);
        return g->Fenster();
    }
    // What the window must show: the graph of its settings drawn on its own.
    QImage Soll(ui::grafik::FrmGrafikOpt* f) const {
        const graph::KostenEingaben e{g->Optimum.TSROpt, g->Optimum.Deckungsbeitrag, g->Optimum.KostenTSR};
        return graph::KostengrafikBild(app.Grundparameter, e, *g, app.WaehrungsSymbol.toStdString(),
                                       Zeichnung(f).size());
    }

    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    std::shared_ptr<ui::grafik::GrafikOpt> g;
};

QString Schluessel(KostenKurve k) { return QLatin1String(graph::KurvenSchluessel(k)); }

// Where a control placed at these twips lies, in pixels.
QRect Pixel(const QRect& twips) {
    return platform::TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

class TestGrafikOpt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // The rows: the two costs left, the total and the realised contribution
    // right, the upper row of each column with room for a caption of two
    // lines. And the drawing's members: the axis and the values at the
    // optimum.
    void zeilenUndZeichenwerte() {
        Aufbau a;
        ui::grafik::FrmGrafikOpt* f = a.Oeffnen();
        QVERIFY(f);
        const struct {
            KostenKurve k;
            QRect chk;
            int knoepfeOben, farbe, style, breite;
            QPoint styleFeld, breiteFeld;
        } zeilen[] = {
            {KostenKurve::OppCost, {120, 120, 2055, 615}, 320, 2275, 2880, 3480, {3120, 480}, {3720, 480}},
            {KostenKurve::KostenTSR, {120, 720, 2055, 375}, 800, 2275, 2880, 3480, {3120, 960}, {3720, 960}},
            {KostenKurve::KostenGesamt, {4440, 120, 2055, 615}, 320, 6595, 7200, 7800, {7440, 480}, {8040, 480}},
            {KostenKurve::CCErgebnis, {4440, 720, 2295, 375}, 800, 6595, 7200, 7800, {7440, 960}, {8040, 960}},
        };
        for (const auto& z : zeilen) {
            ZEILE(zeile, f, Schluessel(z.k));
            QCOMPARE(zeile.chk->geometry(), Pixel(z.chk));
            QCOMPARE(zeile.cmdColor->geometry(), Pixel(QRect(z.farbe, z.knoepfeOben, 525, 195)));
            QCOMPARE(zeile.cmdStyle->geometry(), Pixel(QRect(z.style, z.knoepfeOben, 520, 195)));
            QCOMPARE(zeile.cmdBreite->geometry(), Pixel(QRect(z.breite, z.knoepfeOben, 520, 195)));
            QCOMPARE(zeile.picStyle->geometry(), Pixel(QRect(z.styleFeld, QSize(1695, 1935))));
            QCOMPARE(zeile.picBreite->geometry(), Pixel(QRect(z.breiteFeld, QSize(495, 1455))));
        }

        const graph::KostenKurven& w = a.g->Werte();
        QCOMPARE(a.g->TSRMax, std::int16_t{12});
        QCOMPARE(a.g->StepLenX, 1);
        QCOMPARE(a.g->MultiplikatorY, 1);
        QCOMPARE(a.g->StepLenY, 20);
        QCOMPARE(a.g->MaxY, calc::Geld::Einheiten(520));
        QCOMPARE(a.g->MinY, calc::Geld{});
        QCOMPARE(a.g->MaxOppCost, calc::Geld::Einheiten(500));
        QCOMPARE(a.g->MaxKostenTSR, calc::Geld::Einheiten(360));
        QCOMPARE(a.g->OppCost, w.OppCost);
        QCOMPARE(a.g->KumuliertKostenTSR, calc::Geld::Einheiten(180));
        QCOMPARE(a.g->KostenGesamt, w.OppCost + calc::Geld::Einheiten(180));
    }

    // Reading the file selects nothing in the panels: the style read from
    // the file is selected only when its panel opens.
    void dateiWaehltNichtsAus() {
        Aufbau a;
        datafiles::GrafikOptParDaten d = datafiles::GrafikOptParStandard();
        d.Kurven[KostenKurve::KostenTSR].Style = 3;
        QVERIFY(datafiles::GrafikOptParSchreiben(d));
        ui::grafik::FrmGrafikOpt* f = a.Oeffnen();
        QVERIFY(f);
        ZEILE(tsr, f, Schluessel(KostenKurve::KostenTSR));
        QCOMPARE(a.g->Kurven[KostenKurve::KostenTSR].Style, std::int16_t{3});
        QVERIFY(!tsr.optStyle[3]->isChecked());
        QTest::mouseClick(tsr.cmdStyle, Qt::LeftButton);
        QVERIFY(tsr.picStyle->isVisible());
        QVERIFY(tsr.optStyle[3]->isChecked());
    }

    // The next opening reads GrafikOptPar.dat back; opening again while open
    // only brings the window to the front, without reading or drawing.
    void einstellungsdatei() {
        Aufbau a;
        ui::grafik::FrmGrafikOpt* f = a.Oeffnen();
        QVERIFY(f);
        {
            ZEILE(cc, f, Schluessel(KostenKurve::CCErgebnis));
            ZEILE(opp, f, Schluessel(KostenKurve::OppCost));
            QTest::mouseClick(cc.cmdStyle, Qt::LeftButton);
            QTest::mouseClick(cc.optStyle[4], Qt::LeftButton);
            Ankreuzen(opp.chk);
        }
        AUSLOESEN(f, QStringLiteral("mnuDrawModeValue(6)"));
        f->close();
        Aufraeumen();
        datafiles::GrafikOptParDaten gespeichert = datafiles::GrafikOptParLesen();
        QCOMPARE(gespeichert.Kurven[KostenKurve::CCErgebnis].Style, std::int16_t{4});
        QCOMPARE(gespeichert.Kurven[KostenKurve::OppCost].Zeichne, std::int16_t{0});
        QCOMPARE(gespeichert.DrawModeIndex, std::int16_t{6});

        f = a.Oeffnen();
        QVERIFY(f);
        QCOMPARE(static_cast<const datafiles::GrafikOptParDaten&>(*a.g), gespeichert);
        ZEILE(opp, f, Schluessel(KostenKurve::OppCost));
        QVERIFY(!opp.chk->isChecked());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        const QImage vorher = Zeichnung(f).copy();
        a.g->ColorKS = 255;
        QCOMPARE(a.Oeffnen(ui::OptimumStand{3, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)}), f);
        QCOMPARE(a.g->ColorKS, 255);
        QCOMPARE(a.g->Optimum.TSROpt, 6);
        QCOMPARE(Zeichnung(f), vorher);
    }
};

// With the main window and the optimisation window: the graph opens from the
// optimisation window's command and stays when that window closes; a key in
// its inputs, a base parameter, Reset and the end close it, and it writes its
// settings each time; at the end without "Einstellungen beim Beenden
// speichern" the defaults are stored.
class TestGrafikOptImProgramm : public QObject {
    Q_OBJECT

    struct Programm {
        Programm() {
            app.ProgrammBeenden = [] {};
            ui::FensterAnschliessen(app);
            haupt = &HauptErzeugen(app);
            haupt->show();
            if (auto* euro = Finden<QAction>(haupt, "mnuEuro")) euro->trigger();
            const QStringList namen = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                                       "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
            const QStringList werte = {"100", "150", "30", "20", "10", "60", "30"};
            for (int i = 0; i < namen.size(); ++i) Tippen(haupt, namen[i], werte[i]);
            if (auto* optimiere = Finden<QPushButton>(haupt, "cmdOptimiere"))
                QTest::mouseClick(optimiere, Qt::LeftButton);
            opt = haupt->findChild<ui::FrmOptimize*>();
            if (!opt && fehlt.isEmpty()) fehlt = QStringLiteral("frmOptimize");
        }
        // The control of that name, or nullptr with its name noted in `fehlt`.
        template <typename T>
        T* Finden(QWidget* w, const char* name) {
            T* c = w->findChild<T*>(QLatin1String(name));
            if (!c && fehlt.isEmpty()) fehlt = QLatin1String(name);
            return c;
        }
        // A search, then "Kosten/Nutzen Grafik".
        ui::grafik::FrmGrafikOpt* Grafik(const QString& kosten = QStringLiteral("30")) {
            if (!opt) return nullptr;
            Tippen(opt, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("5"));
            Tippen(opt, QStringLiteral("txtKostenTSR"), kosten);
            QTest::mouseClick(Finde<QPushButton*>(opt, "cmdCalcOpt"), Qt::LeftButton);
            if (!Finde<QPushButton*>(opt, "cmdGrafikOpt")->isEnabled()) return nullptr;
            QTest::mouseClick(Finde<QPushButton*>(opt, "cmdGrafikOpt"), Qt::LeftButton);
            return Offen();
        }
        static ui::grafik::FrmGrafikOpt* Offen() {
            Aufraeumen();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmGrafikOpt") && w->isVisible())
                    return qobject_cast<ui::grafik::FrmGrafikOpt*>(w);
            return nullptr;
        }
        static bool Aktivieren(QWidget* w) {
            w->activateWindow();
            return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
        }
        // The first control the program lacked while being set up.
        QString fehlt;
        FrischesVerzeichnis verzeichnis;
        MeldungsRekorder meldungen;
        Anwendung app;
        ui::FrmHaupt* haupt = nullptr;
        QPointer<ui::FrmOptimize> opt;
    };

    static datafiles::GrafikOptParDaten Gespeichert() { return datafiles::GrafikOptParLesen(); }

private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // The button, after a search, opens the graph of that optimum; closing
    // the optimisation window leaves it open with its drawing.
    void vomOptimierungsfensterGeoeffnet() {
        Programm p;
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
        QVERIFY(p.opt);
        QVERIFY(!Finde<QPushButton*>(p.opt, "cmdGrafikOpt")->isEnabled());
        ui::grafik::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        QCOMPARE(Finde<QLabel*>(p.opt, "lblTSR")->text(), QStringLiteral("6"));
        const graph::KostenEingaben e{6, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)};
        const QImage soll = graph::KostengrafikBild(Beispielparameter(), e, datafiles::GrafikOptParStandard(), "€",
                                                    Zeichnung(f).size());
        QCOMPARE(Zeichnung(f), soll);
        Finde<QAction*>(p.opt, "mnuCloseWindow")->trigger();
        Aufraeumen();
        QVERIFY(!p.opt);
        QCOMPARE(Programm::Offen(), f);
        QCOMPARE(Zeichnung(f), soll);
        f->resize(f->width() + 1, f->height());
        QTRY_COMPARE(Zeichnung(f), graph::KostengrafikBild(Beispielparameter(), e, datafiles::GrafikOptParStandard(), "€",
                                                       Zeichnung(f).size()));
    }

    // A key released in an input of the optimisation window closes the graph
    // and saves its settings; the next "Kosten/Nutzen Grafik" loads them.
    void tasteImOptimierungsfenster() {
        for (const char* feld : {"txtDeckungsbeitrag", "txtKostenTSR"}) {
            Programm p;
            QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
            ui::grafik::FrmGrafikOpt* f = p.Grafik();
            QVERIFY(f);
            {
                ZEILE(opp, f, Schluessel(KostenKurve::OppCost));
                Ankreuzen(opp.chk);
            }
            // The key goes to the input itself, active window or not.
            KIND(eingabe, QLineEdit, p.opt, QLatin1String(feld));
            QTest::keyClick(eingabe, Qt::Key_Left);
            QVERIFY(!Programm::Offen());
            QCOMPARE(Gespeichert().Kurven[KostenKurve::OppCost].Zeichne, std::int16_t{0});
            f = p.Grafik();
            QVERIFY(f);
            ZEILE(opp, f, Schluessel(KostenKurve::OppCost));
            QVERIFY(!opp.chk->isChecked());
        }
    }

    // A change of a base parameter and the main window's Reset close the
    // graph, which writes its settings each time.
    void hauptfensterSchliesstDieGrafik() {
        Programm p;
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
        ui::grafik::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        {
            ZEILE(tsr, f, Schluessel(KostenKurve::KostenTSR));
            Ankreuzen(tsr.chk);
        }
        Tippen(p.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("120"));
        QVERIFY(!Programm::Offen());
        QCOMPARE(Gespeichert().Kurven[KostenKurve::KostenTSR].Zeichne, std::int16_t{0});

        f = p.Grafik();
        QVERIFY(f);
        ZEILE(tsr, f, Schluessel(KostenKurve::KostenTSR));
        Ankreuzen(tsr.chk);
        AUSLOESEN(p.haupt, QStringLiteral("mnuReset"));
        QVERIFY(!Programm::Offen());
        QCOMPARE(Gespeichert().Kurven[KostenKurve::KostenTSR].Zeichne, std::int16_t{1});
    }

    void endeMitUndOhneEinstellungenSpeichern() {
        for (bool speichern : {true, false}) {
            Programm p;
            QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
            KIND(option, QAction, p.haupt, QStringLiteral("mnuSaveSettings"));
            option->setChecked(speichern);
            ui::grafik::FrmGrafikOpt* f = p.Grafik();
            QVERIFY(f);
            ZEILE(cc, f, Schluessel(KostenKurve::CCErgebnis));
            Ankreuzen(cc.chk);
            p.haupt->close();
            QVERIFY(!Programm::Offen());
            QCOMPARE(Gespeichert().Kurven[KostenKurve::CCErgebnis].Zeichne, static_cast<std::int16_t>(speichern ? 0 : 1));
            Aufraeumen();
        }
    }

    // Ctrl+U in the graph shows the program's about box.
    void infoImProgramm() {
        Programm p;
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + p.fehlt));
        ui::grafik::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        QVERIFY(Programm::Aktivieren(f));
        QTest::keyClick(f, Qt::Key_U, Qt::ControlModifier);
        bool about = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            about |= w->objectName() == QLatin1String("frmAbout") && w->isVisible();
        QVERIFY(about);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGrafikOpt fenster;
    TestGrafikOptImProgramm imProgramm;
    return testhilfe::FuehreTestklassenAus({&fenster, &imProgramm}, argc, argv);
}

#include "test_grafikopt.moc"
