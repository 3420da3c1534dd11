// The performance graph window beyond the frame it shares with the cost/benefit
// graph (test_grafikrahmen.cpp): the Erlang C hint, GrafikPar.dat read back
// into the members and panels, the dots at the count of the opening window,
// and the main window closing it.
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "params/grafikpar_file.h"
#include "platform/schrift.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/grafikhilfe.h"
#include "tests/gui/testklassen.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;
using graph::Kurve;

namespace {

// The graph registered with an application whose base parameters are the
// worked example; no main window.
struct Grafikaufbau {
    Grafikaufbau() {
        app.Grundparameter = Beispielparameter();
        g = ui::grafik::GrafikAnschliessen(app);
    }
    ~Grafikaufbau() {
        g->Schliessen();
        Aufraeumen();
    }
    ui::grafik::FrmGrafik* Oeffnen(std::int32_t punkt) {
        app.LeistungsGrafik().GrafikOeffnen(punkt);
        return g->Fenster();
    }
    QImage Soll(ui::grafik::FrmGrafik* f) const {
        return SollZeichnung(app.Grundparameter, *g, g->TSRPunkt, Zeichnung(f).size());
    }

    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    std::shared_ptr<ui::grafik::Grafik> g;
};

QString Schluessel(Kurve k) { return QLatin1String(graph::KurvenSchluessel(k)); }

}  // namespace

class TestGrafik : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Hidden on opening; ticking the Erlang C lost calls shows the hint;
    // clicking it, or any action that redraws, hides it.
    void hinweisErlangC() {
        Grafikaufbau a;
        ui::grafik::FrmGrafik* f = a.Oeffnen(6);
        QVERIFY(f);
        KIND(hinweis, QPlainTextEdit, f, QStringLiteral("txtHinweisErlangC"));
        QVERIFY(!hinweis->isVisible());
        QCOMPARE(hinweis->toPlainText(),
                 QStringLiteral("Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz \nder Anrufer, so dass "
                                "keine Lost Calls auftreten können.\n"));
        ZEILE(lc, f, Schluessel(Kurve::LCErlang));
        ZEILE(sl, f, Schluessel(Kurve::SL));
        Ankreuzen(lc.chk);
        QVERIFY(hinweis->isVisible());
        QTest::mouseClick(hinweis->viewport(), Qt::LeftButton);
        QVERIFY(!hinweis->isVisible());
        Ankreuzen(lc.chk);  // cleared: no hint
        QVERIFY(!hinweis->isVisible());
        Ankreuzen(lc.chk);
        QVERIFY(hinweis->isVisible());
        Ankreuzen(sl.chk);
        QVERIFY(!hinweis->isVisible());
        // Reopening with the curve ticked in the file shows no hint.
        a.g->Schliessen();
        f = a.Oeffnen(6);
        QVERIFY(f);
        ZEILE(lcNeu, f, Schluessel(Kurve::LCErlang));
        QVERIFY(lcNeu.chk->isChecked());
        KIND(hinweisNeu, QPlainTextEdit, f, QStringLiteral("txtHinweisErlangC"));
        QVERIFY(!hinweisNeu->isVisible());
    }

    // Reopening reads GrafikPar.dat back, and the panels follow the file;
    // changes since the last closing are lost when the window is opened
    // again while open.
    void einstellungsdatei() {
        Grafikaufbau a;
        ui::grafik::FrmGrafik* f = a.Oeffnen(6);
        QVERIFY(f);
        {
            ZEILE(occ, f, Schluessel(Kurve::OCC));
            QTest::mouseClick(occ.cmdStyle, Qt::LeftButton);
            QTest::mouseClick(occ.optStyle[4], Qt::LeftButton);
        }
        a.g->ColorKS = 255;
        f->close();
        Aufraeumen();
        QCOMPARE(datafiles::GrafikParLesen().Kurven[Kurve::OCC].Style, std::int16_t{4});
        f = a.Oeffnen(3);
        QVERIFY(f);
        QCOMPARE(a.g->Kurven[Kurve::OCC].Style, std::int16_t{4});
        ZEILE(occ, f, Schluessel(Kurve::OCC));
        QVERIFY(occ.optStyle[4]->isChecked());  // the panels follow the file
        a.g->ColorKS = 65280;
        QCOMPARE(a.Oeffnen(3), f);  // open already: to the front, members from the file
        QCOMPARE(a.g->ColorKS, 255);
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Opened with count 0 the model's dots stand on the vertical axis; with a
    // negative count there are none.
    void punkteDesOeffnendenFensters() {
        Grafikaufbau a;
        for (std::int32_t punkt : {0, -1, 6, 9999}) {
            ui::grafik::FrmGrafik* f = a.Oeffnen(punkt);
            QVERIFY(f);
            QCOMPARE(a.g->TSRPunkt, punkt);
            QCOMPARE(Zeichnung(f), a.Soll(f));
        }
        const QImage mitNull = SollZeichnung(a.app.Grundparameter, *a.g, 0, graph::kBezugsgroesse);
        QVERIFY(mitNull != SollZeichnung(a.app.Grundparameter, *a.g, -1, graph::kBezugsgroesse));
    }
};

// With the main window: it closes the graph on a change of a base parameter,
// on Reset and at the end, and the graph writes its settings each time; at
// the end without "Einstellungen beim Beenden speichern" the defaults are
// stored.
class TestGrafikImProgramm : public QObject {
    Q_OBJECT

    struct Aufbau {
        Aufbau() : log(std::make_shared<QStringList>()) {
            app.ProgrammBeenden = [] {};
            g = ui::grafik::GrafikAnschliessen(app);  // in place of its stand-in
            haupt = &HauptErzeugen(app);
            haupt->show();
            const QStringList namen = {"txtInAnzahl", "txtInTalktime", "txtInWrapup", "txtInSLO",
                                       "txtInSofortaufleger", "txtInATA", "txtRetryProb"};
            const QStringList werte = {"100", "150", "30", "20", "10", "60", "30"};
            for (int i = 0; i < namen.size(); ++i) Tippen(haupt, namen[i], werte[i]);
        }
        ui::grafik::FrmGrafik* Oeffnen() {
            if (!haupt->Prolog()) return nullptr;
            app.LeistungsGrafik().GrafikOeffnen(std::int32_t{6});
            return g->Fenster();
        }
        FrischesVerzeichnis verzeichnis;
        Anwendung app;
        std::shared_ptr<QStringList> log;
        AlleAttrappen alle{app, log};
        std::shared_ptr<ui::grafik::Grafik> g;
        ui::FrmHaupt* haupt = nullptr;
    };

private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    void hauptfensterSchliesstDieGrafik() {
        Aufbau a;
        ui::grafik::FrmGrafik* f = a.Oeffnen();
        QVERIFY(f);
        QCOMPARE(a.app.Grundparameter.Anzahl, 100);
        QCOMPARE(Zeichnung(f), SollZeichnung(Beispielparameter(), *a.g, 6, Zeichnung(f).size()));
        a.g->ColorKS = 255;
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("120"));
        QVERIFY(!a.g->Fenster());
        QCOMPARE(datafiles::GrafikParLesen().ColorKS, 255);

        QVERIFY(a.Oeffnen());
        a.g->ColorKS = 65280;
        AUSLOESEN(a.haupt, QStringLiteral("mnuReset"));
        QVERIFY(!a.g->Fenster());
        QCOMPARE(datafiles::GrafikParLesen().ColorKS, 65280);
    }

    void endeOhneEinstellungenSpeichern() {
        for (bool speichern : {true, false}) {
            Aufbau a;
            KIND(option, QAction, a.haupt, QStringLiteral("mnuSaveSettings"));
            option->setChecked(speichern);
            QVERIFY(a.Oeffnen());
            a.g->ColorKS = 255;
            a.haupt->close();
            QVERIFY(!a.g->Fenster());
            QCOMPARE(datafiles::GrafikParLesen().ColorKS, speichern ? 255 : 0);
            Aufraeumen();
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGrafik fenster;
    TestGrafikImProgramm imProgramm;
    return testhilfe::FuehreTestklassenAus({&fenster, &imProgramm}, argc, argv);
}

#include "test_grafik.moc"
