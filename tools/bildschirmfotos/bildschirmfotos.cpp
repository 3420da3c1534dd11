// Saves pictures of the shell's windows as PNG files into a folder, for
// looking at captions and layout:  telidor-bildschirmfotos FOLDER
//
// It also logs how long the result list at the load limit (706 Erlangs, 771
// rows) takes from the click on "Berechne" to the painted list, and the day
// plan of a week from the click on "Planen" to the painted table and chart.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QSpinBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "graph/leistungsgrafik.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/uebersetzung.h"
#include "tests/wochenprognose.h"
#include "tools/telidor-help/hilfefenster.h"
#include "ui/app/anwendung.h"
#include "ui/estimate/frmestimateata.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/frmsplash.h"
#include "ui/optimize/frmgrenzwert.h"
#include "ui/optimize/frmoptimize.h"
#include "ui/dienstplan/dienstplanung.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/tagesplandiagramm.h"
#include "ui/tagesplanung/tagesplandruck.h"

using namespace telidor;

namespace {

// The graph settings the pictures are drawn with: without them every picture
// after would be wrong, so the program stops.
void Einstellungen(bool geschrieben, const char* datei) {
    if (geschrieben) return;
    std::fprintf(stderr, "%s lässt sich nicht schreiben\n", datei);
    std::exit(2);
}

// The button of a window by its name; the program stops when a window has
// none of that name, since every picture after would show the wrong state.
QPushButton* Knopf(QWidget* fenster, const char* name) {
    if (auto* k = fenster->findChild<QPushButton*>(QLatin1String(name))) return k;
    std::fprintf(stderr, "%s hat keinen Knopf %s\n", qPrintable(fenster->objectName()), name);
    std::exit(2);
}

// Notes when the rows of a result list have been painted.
class ListeGemalt : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && objekt->parent() &&
            objekt->parent()->objectName() == QLatin1String("txtErgebnisListe"))
            gemalt = true;
        return false;
    }
};

// Notes when the count a staffing search found has been painted.
class AusgabeGemalt : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && objekt->objectName() == QLatin1String("lblOutTSRKap") &&
            !static_cast<QLabel*>(objekt)->text().isEmpty())
            gemalt = true;
        return false;
    }
};

// What a planner puts into a report from a graph window: "Bild speichern…"
// as PNG and SVG, and "Drucken" into a PDF file, whose page pdftoppm turns
// into a PNG for looking at it.
void Berichtsbilder(QWidget* grafik, const QString& ziel, const QString& name) {
    QString datei;
    const auto wahl = graph::SetzeBilddateiWahl([&](QWidget*, const QString&) { return datei; });
    const auto druck = graph::SetzeDruckdialog([&](QWidget*, QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        return true;
    });
    for (const char* endung : {".png", ".svg"}) {
        datei = ziel + QLatin1Char('/') + name + QLatin1String(endung);
        grafik->findChild<QAction*>(QStringLiteral("mnuBildSpeichern"))->trigger();
    }
    datei = ziel + QLatin1Char('/') + name + QStringLiteral("_Druck.pdf");
    grafik->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   datei, ziel + QLatin1Char('/') + name + QStringLiteral("_Druck")});
    graph::SetzeBilddateiWahl(wahl);
    graph::SetzeDruckdialog(druck);
}

// The command line's pictures, when the calculator was built beside this
// program: the worked example with a title, at the default size and larger,
// and an axis to 150 TSRs.
void Kommandozeilenbilder(const QString& ziel) {
#ifdef TELIDOR_CALC_PROGRAMM
    const QStringList beispiel = {"--locale", "de_DE", "--talktime", "150", "--wrapup",         "30", "--slo",
                                  "20",       "--ata", "60",         "--sofortaufleger", "10",    "--retry", "30"};
    const struct {
        const char* datei;
        QStringList args;
    } bilder[] = {
        {"cli_grafik.png", {"grafik", "--tsr", "6", "--anzahl", "100", "--titel", "Hotline: 100 Anrufe pro Stunde"}},
        {"cli_grafik_1200x700.png",
         {"grafik", "--tsr", "6", "--anzahl", "100", "--titel", "Hotline", "--breite", "1200", "--hoehe", "700"}},
        {"cli_grafik_150.png", {"grafik", "--anzahl", "2440", "--titel", "Achse bis 150 TSRs"}},
        {"cli_grafik_opt.png",
         {"grafik-opt", "--anzahl", "100", "--deckungsbeitrag", "5", "--kosten", "30", "--waehrung", "€", "--titel",
          "Kosten und Nutzen"}},
        {"cli_grafik_opt_1200x700.png",
         {"grafik-opt", "--anzahl", "100", "--deckungsbeitrag", "5", "--kosten", "30", "--waehrung", "€", "--breite",
          "1200", "--hoehe", "700"}},
    };
    for (const auto& b : bilder)
        QProcess::execute(QStringLiteral(TELIDOR_CALC_PROGRAMM),
                          b.args + beispiel + QStringList{"--png", ziel + QLatin1Char('/') + QLatin1String(b.datei)});
#else
    (void)ziel;
#endif
}

// Notes when a finished plan has been painted in the table and in the chart.
class PlanGemalt : public QObject {
public:
    PlanGemalt(QWidget* tabelle, QWidget* diagramm, QLabel* meldung)
        : m_tabelle(tabelle), m_diagramm(diagramm), m_meldung(meldung) {}
    bool Fertig() const { return m_tabelleGemalt && (m_diagrammGemalt || !m_diagramm); }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_meldung->text().contains(QStringLiteral("Intervalle geplant"))) {
            if (objekt == m_tabelle) m_tabelleGemalt = true;
            if (objekt == m_diagramm) m_diagrammGemalt = true;
        }
        return false;
    }

private:
    QWidget* m_tabelle;
    QWidget* m_diagramm;
    QLabel* m_meldung;
    bool m_tabelleGemalt = false, m_diagrammGemalt = false;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QWidget* OffenesFenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    platform::OberflaecheEinrichten();
    platform::SetzeRegion("de_DE");
    platform::QtTexteUebersetzen(QLocale(QStringLiteral("de_DE")));
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(ziel);
    QTemporaryDir daten;
    QDir::setCurrent(daten.path());

    auto Foto = [&](QWidget* w, const char* name) {
        QTest::qWait(50);
        w->grab().save(ziel + QLatin1Char('/') + QLatin1String(name));
    };

    ui::Anwendung app;
    ui::FensterAnschliessen(app);
    ui::FrmSplash* splash = ui::StartfensterZeigen(app);
    Foto(splash, "frmSplash.png");

    splash->TimerHaupt_Timer();
    ui::FrmHaupt* haupt = app.Haupt();
    Foto(haupt, "frmHaupt.png");

    const char* werte[][2] = {{"txtInAnzahl", "350"},        {"txtInTalktime", "180"}, {"txtInWrapup", "30"},
                              {"txtInSLO", "20"},            {"txtInSofortaufleger", "5"},
                              {"txtInATA", "120"},           {"txtRetryProb", "40"}};
    for (const auto& w : werte)
        haupt->findChild<QLineEdit*>(QLatin1String(w[0]))->setText(QString::fromUtf8(w[1]));
    haupt->activateWindow();
    (void)QTest::qWaitForWindowActive(haupt);
    haupt->AtaEingabe()->setFocus(Qt::TabFocusReason);
    Foto(haupt, "frmHaupt_Schaetzen.png");

    // The menu "Ausführen" with its shortcuts, and an input's context menu.
    if (auto* exe = haupt->findChild<QMenu*>(QStringLiteral("mnuExe"))) {
        exe->popup(haupt->mapToGlobal(QPoint(0, 0)));
        Foto(exe, "frmHaupt_mnuExe.png");
        exe->hide();
    }
    {
        std::unique_ptr<QMenu> kontext(haupt->AtaEingabe()->createStandardContextMenu());
        kontext->popup(haupt->mapToGlobal(QPoint(0, 0)));
        Foto(kontext.get(), "frmHaupt_Kontextmenue.png");
    }

    // The optimum and its marginal values, in euros and in dollars; the
    // dollar case with a total above 9999,99 in the widened box.
    auto Optimierung = [&](const char* waehrung, const char* deckungsbeitrag, const char* kosten, const char* datei,
                           const char* grenzwertDatei) {
        haupt->findChild<QAction*>(QLatin1String(waehrung))->trigger();
        haupt->findChild<QPushButton*>(QStringLiteral("cmdOptimiere"))->click();
        auto* opt = haupt->findChild<ui::FrmOptimize*>();
        opt->TexteSetzen({deckungsbeitrag, kosten});
        Knopf(opt, "cmdCalcOpt")->setEnabled(true);
        Knopf(opt, "cmdCalcOpt")->click();
        Foto(opt, datei);
        Knopf(opt, "cmdGrenzwerte")->click();
        Foto(haupt->findChild<ui::FrmGrenzwert*>(), grenzwertDatei);
        // The three windows as they lie on the screen (under an X server).
        if (QScreen* bildschirm = QGuiApplication::primaryScreen())
            bildschirm->grabWindow(0).save(ziel + QStringLiteral("/Bildschirm_") + QLatin1String(datei));
        opt->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    Optimierung("mnuEuro", "12,50", "30", "frmOptimize_Euro.png", "frmGrenzwert_Euro.png");
    Optimierung("mnuDollar", "30", "1,25", "frmOptimize_Dollar.png", "frmGrenzwert_Dollar.png");
    // The largest margin and cost: values wider than their boxes.
    Optimierung("mnuEuro", "999999", "999999", "frmOptimize_999999.png", "frmGrenzwert_999999.png");

    // The estimate beside the main window, with an accepted estimate; the
    // two side by side as they stand on the screen.
    haupt->cmdEstimate_Click();
    if (auto* schaetzen = haupt->findChild<ui::FrmEstimateATA*>(QStringLiteral("frmEstimateATA"))) {
        schaetzen->SetzeTexte({"12,5", "38,5"});
        Knopf(schaetzen, "cmdCalculate")->click();
        Foto(schaetzen, "frmEstimateATA.png");
        const QRect flaeche = haupt->frameGeometry().united(schaetzen->frameGeometry());
        QPixmap beide(flaeche.size());
        beide.fill(Qt::darkGray);
        QPainter maler(&beide);
        for (QWidget* w : {static_cast<QWidget*>(haupt), static_cast<QWidget*>(schaetzen)})
            maler.drawPixmap(w->geometry().topLeft() - flaeche.topLeft(), w->grab());
        maler.end();
        beide.save(ziel + QStringLiteral("/frmEstimateATA_neben_frmHaupt.png"));
        schaetzen->close();
    }

    // The performance window with the results of the worked example for 6
    // TSRs, the Erlang C results below it.
    const char* beispiel[][2] = {{"txtInAnzahl", "100"}, {"txtInTalktime", "150"}, {"txtInWrapup", "30"},
                                 {"txtInSLO", "20"},     {"txtInSofortaufleger", "10"},
                                 {"txtInATA", "60"},     {"txtRetryProb", "30"}};
    auto Eingeben = [&](const char* anzahl) {
        for (const auto& w : beispiel)
            haupt->findChild<QLineEdit*>(QLatin1String(w[0]))->setText(QString::fromUtf8(w[1]));
        haupt->findChild<QLineEdit*>(QStringLiteral("txtInAnzahl"))->setText(QLatin1String(anzahl));
    };
    Eingeben("100");
    QTest::mouseClick(haupt->findChild<QPushButton*>(QStringLiteral("cmdPerf")), Qt::LeftButton);
    QWidget* perf = OffenesFenster("frmCalcPerf");
    auto* tsr = perf->findChild<QLineEdit*>(QStringLiteral("txtInTSR"));
    tsr->setText(QStringLiteral("6"));
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdCalcPerf")), Qt::LeftButton);
    Foto(perf, "frmCalcPerf.png");
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCPerf")), Qt::LeftButton);
    QWidget* erlang = OffenesFenster("frmErgebnisseErlang");
    Foto(erlang, "frmErgebnisseErlang.png");
    {
        // Both windows where they stand on the screen.
        QTest::qWait(50);
        const QRect flaeche = perf->frameGeometry().united(erlang->frameGeometry());
        QPixmap beide(flaeche.size());
        beide.fill(Qt::darkGray);
        QPainter maler(&beide);
        for (QWidget* w : {perf, erlang}) maler.drawPixmap(w->geometry().topLeft() - flaeche.topLeft(), w->grab());
        maler.end();
        beide.save(ziel + QStringLiteral("/frmCalcPerf_mit_Erlang_C.png"));
    }

    // The staffing window beside it: before a search, with the count for a
    // service level of 80 % and the Erlang C count below it, and with a
    // target it cannot reach written back.
    QTest::mouseClick(haupt->findChild<QPushButton*>(QStringLiteral("cmdTSR")), Qt::LeftButton);
    QWidget* tsrFenster = OffenesFenster("frmCalcTSR");
    auto* art = tsrFenster->findChild<QComboBox*>(QStringLiteral("cmbZielSLLC"));
    auto* zielFeld = tsrFenster->findChild<QLineEdit*>(QStringLiteral("txtInZielSLLC"));
    auto* berechne = tsrFenster->findChild<QPushButton*>(QStringLiteral("cmdCalcTSR"));
    auto Vorgabe = [&](const char* kind, const char* wert) {
        art->setCurrentText(QString::fromUtf8(kind));
        Q_EMIT art->activated(art->currentIndex());
        zielFeld->setText(QString::fromUtf8(wert));
        berechne->setEnabled(true);
    };
    Vorgabe("Trunk Load", "5");
    Foto(tsrFenster, "frmCalcTSR_vorher.png");
    Vorgabe("Service Level", "80");
    QTest::mouseClick(berechne, Qt::LeftButton);
    Foto(tsrFenster, "frmCalcTSR.png");
    QTest::mouseClick(tsrFenster->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCTSR")), Qt::LeftButton);
    {
        QWidget* erlangTSR = OffenesFenster("frmErgebnisseErlang");
        QTest::qWait(50);
        const QRect flaeche = tsrFenster->frameGeometry().united(erlangTSR->frameGeometry());
        QPixmap beide(flaeche.size());
        beide.fill(Qt::darkGray);
        QPainter maler(&beide);
        for (QWidget* w : {tsrFenster, erlangTSR})
            maler.drawPixmap(w->geometry().topLeft() - flaeche.topLeft(), w->grab());
        maler.end();
        beide.save(ziel + QStringLiteral("/frmCalcTSR_mit_Erlang_C.png"));
        if (QScreen* bildschirm = QGuiApplication::primaryScreen())
            bildschirm->grabWindow(0).save(ziel + QStringLiteral("/Bildschirm_frmCalcTSR.png"));
    }
    Vorgabe("P(0)", "0,5");
    QTest::mouseClick(berechne, Qt::LeftButton);
    Foto(tsrFenster, "frmCalcTSR_umgeschrieben.png");

    // The search for a service level of 100 % at the load limit runs to the
    // 1 % bound at 770 TSRs: from the click to the painted count.
    Eingeben("14120");
    {
        std::vector<double> wand, cpu;
        QString gefunden;
        for (int lauf = 0; lauf < 5; ++lauf) {
            Vorgabe("Service Level", "100");
            QTest::qWait(50);
            AusgabeGemalt gemalt;
            qapp.installEventFilter(&gemalt);
            QElapsedTimer uhr;
            uhr.start();
            const std::clock_t c0 = std::clock();
            QTest::mouseClick(berechne, Qt::LeftButton);
            while (!gemalt.gemalt && uhr.elapsed() < 10000) QCoreApplication::processEvents();
            wand.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
            qapp.removeEventFilter(&gemalt);
            gefunden = tsrFenster->findChild<QLabel*>(QStringLiteral("lblOutTSRKap"))->text();
        }
        std::sort(wand.begin(), wand.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("Personalbedarf an der Lastgrenze: %s TSRs, Klick bis gemalte Anzahl %.1f ms (CPU %.1f ms), "
                    "Median aus %zu Läufen\n",
                    qPrintable(gefunden), wand[wand.size() / 2], cpu[cpu.size() / 2], wand.size());
    }
    tsrFenster->close();

    // The result lists at the load limit: 14120 calls per hour.
    Eingeben("14120");
    tsr->setText(QStringLiteral("beliebig"));
    // From the click to the painted list, the list window closed before each
    // run; wall-clock and CPU time, each the median of five runs (the machine
    // is shared, so single runs vary).
    std::vector<double> wand, cpu;
    int zeilen = 0;
    QWidget* liste = nullptr;
    for (int lauf = 0; lauf < 5; ++lauf) {
        if (liste) {
            liste->close();
            QTest::qWait(50);
        }
        ListeGemalt gemalt;
        qapp.installEventFilter(&gemalt);
        QElapsedTimer uhr;
        uhr.start();
        const std::clock_t c0 = std::clock();
        QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdCalcPerf")), Qt::LeftButton);
        while (!gemalt.gemalt && uhr.elapsed() < 10000) QCoreApplication::processEvents();
        wand.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
        qapp.removeEventFilter(&gemalt);
        liste = OffenesFenster("frmErgebnisListe");
        zeilen = liste ? liste->findChild<QPlainTextEdit*>(QStringLiteral("txtErgebnisListe"))->blockCount() : 0;
    }
    std::printf("Ergebnisliste an der Lastgrenze: %d Zeilen, Klick bis gemalte Liste %.1f ms (CPU %.1f ms), "
                "Median aus %zu Läufen\n",
                zeilen, Median(wand), Median(cpu), wand.size());
    Foto(liste, "frmErgebnisListe.png");
    // Where the counts pass the traffic: the numbers of every column.
    if (auto* kasten = liste->findChild<QPlainTextEdit*>(QStringLiteral("txtErgebnisListe"))) {
        kasten->verticalScrollBar()->setValue(700);
        Foto(liste, "frmErgebnisListe_706_Erlang.png");
    }
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCPerf")), Qt::LeftButton);
    Foto(OffenesFenster("frmErgebnisListeErlang"), "frmErgebnisListeErlang.png");

    ui::UeberTelidorZeigen();
    Foto(haupt->findChild<ui::FrmAbout*>(), "frmAbout.png");
    // The main window with the result lists and the about box beside it, as
    // they lie on the screen (under an X server).
    if (QScreen* bildschirm = QGuiApplication::primaryScreen())
        bildschirm->grabWindow(0).save(ziel + QStringLiteral("/Bildschirm_frmAbout.png"));

    // The performance graph of the worked example with all eight curves and
    // 6 TSRs marked; its panels, the Erlang C hint and the colour picker; the
    // graph at the 706-Erlang limit; a small and a large window.
    app.Schliessen(ui::Fenster::About);
    datafiles::GrafikParDaten alle = datafiles::GrafikParStandard();
    for (graph::Kurve k : graph::kKurven) graph::Mitglieder(alle, k).Zeichne = 1;
    Einstellungen(datafiles::GrafikParSchreiben(alle), "GrafikPar.dat");
    auto Grafik = [&](const char* (*eingaben)[2], int anzahl, std::int32_t tsrPunkt) {
        for (int i = 0; i < anzahl; ++i)
            haupt->findChild<QLineEdit*>(QLatin1String(eingaben[i][0]))->setText(QString::fromUtf8(eingaben[i][1]));
        haupt->Prolog();
        app.LeistungsGrafik().GrafikOeffnen(tsrPunkt);
        QWidget* g = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmGrafik") && w->isVisible()) g = w;
        return g;
    };
    QWidget* grafik = Grafik(beispiel, 7, 6);
    Foto(grafik, "frmGrafik.png");
    {
        const QSize flaeche = grafik->findChild<QWidget*>(QStringLiteral("picGrafikAusgabe"))->size();
        std::printf("Zeichenfläche der Grafikfenster in ihrer ersten Größe: %d × %d Pixel\n", flaeche.width(),
                    flaeche.height());
    }
    Berichtsbilder(grafik, ziel, QStringLiteral("frmGrafik_Bild"));
    Kommandozeilenbilder(ziel);
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdStyleSL")), Qt::LeftButton);
    Foto(grafik, "frmGrafik_Style.png");
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdBreiteOCCErlang")), Qt::LeftButton);
    Foto(grafik, "frmGrafik_Breite.png");
    auto* lcErlang = grafik->findChild<QCheckBox*>(QStringLiteral("chkLCErlang"));
    lcErlang->setChecked(false);
    QTest::mouseClick(lcErlang, Qt::LeftButton, {}, QPoint(8, lcErlang->height() / 2));
    Foto(grafik, "frmGrafik_Hinweis.png");
    QTimer::singleShot(300, [&] {
        if (graph::FrmColor* picker = graph::OffenerFarbwaehler()) {
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdColor27")), Qt::LeftButton);
            Foto(picker, "frmColor.png");
            picker->cmdCancel_Click();
        }
    });
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdColorSL")), Qt::LeftButton);

    // An axis to 150 TSRs: the labels every 5 would touch, every 10 stand.
    const char* bis150[][2] = {{"txtInAnzahl", "2440"}};
    grafik = Grafik(bis150, 1, 120);
    Foto(grafik, "frmGrafik_150.png");
    const char* grenze[][2] = {{"txtInAnzahl", "14120"}};
    grafik = Grafik(grenze, 1, 720);
    Foto(grafik, "frmGrafik_706.png");
    grafik->resize(420, 300);
    Foto(grafik, "frmGrafik_klein.png");
    grafik->resize(1400, 900);
    Foto(grafik, "frmGrafik_gross.png");
    graph::LeistungsgrafikBild(app.Grundparameter, alle, 720, QSize(1200, 700))
        .save(ziel + QStringLiteral("/grafik_ohne_fenster.png"));
    app.Schliessen(ui::Fenster::Grafik);

    // The cost/benefit graph of the worked example at a margin of 5 per call
    // and 30 per TSR and hour, with a style panel open; at 60 per TSR the
    // axis reaches below zero; at 400 no TSR pays and the optimum lies on the
    // vertical axis; in dollars, mode XOR, a small and a large window.
    Grafik(beispiel, 7, -1);
    app.Schliessen(ui::Fenster::Grafik);
    Einstellungen(datafiles::GrafikOptParSchreiben(datafiles::GrafikOptParStandard()), "GrafikOptPar.dat");
    auto KostenGrafik = [&](const char* waehrung, const char* kosten) -> QWidget* {
        haupt->findChild<QAction*>(QLatin1String(waehrung))->trigger();
        haupt->findChild<QPushButton*>(QStringLiteral("cmdOptimiere"))->click();
        auto* opt = haupt->findChild<ui::FrmOptimize*>();
        opt->TexteSetzen({"5", kosten});
        Knopf(opt, "cmdCalcOpt")->setEnabled(true);
        Knopf(opt, "cmdCalcOpt")->click();
        app.Schliessen(ui::Fenster::GrafikOpt);
        Knopf(opt, "cmdGrafikOpt")->click();
        QWidget* g = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmGrafikOpt") && w->isVisible()) g = w;
        return g;
    };
    QWidget* kosten = KostenGrafik("mnuEuro", "30");
    Foto(kosten, "frmGrafikOpt.png");
    Berichtsbilder(kosten, ziel, QStringLiteral("frmGrafikOpt_Bild"));
    if (QScreen* bildschirm = QGuiApplication::primaryScreen())
        bildschirm->grabWindow(0).save(ziel + QStringLiteral("/Bildschirm_frmGrafikOpt.png"));
    QTest::mouseClick(kosten->findChild<QPushButton*>(QStringLiteral("cmdStyleOppCost")), Qt::LeftButton);
    Foto(kosten, "frmGrafikOpt_Style.png");
    QTest::mouseClick(kosten->findChild<QPushButton*>(QStringLiteral("cmdBreiteCCErgebnis")), Qt::LeftButton);
    Foto(kosten, "frmGrafikOpt_Breite.png");
    kosten = KostenGrafik("mnuEuro", "60");
    Foto(kosten, "frmGrafikOpt_negativ.png");
    kosten = KostenGrafik("mnuDollar", "400");
    Foto(kosten, "frmGrafikOpt_null.png");
    kosten->findChild<QAction*>(QStringLiteral("mnuDrawModeValue(7)"))->trigger();
    Foto(kosten, "frmGrafikOpt_xor.png");
    kosten->resize(420, 300);
    Foto(kosten, "frmGrafikOpt_klein.png");
    kosten->resize(1400, 900);
    Foto(kosten, "frmGrafikOpt_gross.png");
    app.Schliessen(ui::Fenster::GrafikOpt);

    // The day plan of a week of quarter hours (672 rows, loads up to 706
    // Erlangs) for a service level of 80 % and 30 % shrinkage: from the click
    // on "Planen" to the painted table and chart, median of five runs.
    {
        for (const auto& w : beispiel)
            haupt->findChild<QLineEdit*>(QLatin1String(w[0]))->setText(QString::fromUtf8(w[1]));
        haupt->findChild<QComboBox*>(QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
        haupt->findChild<QAction*>(QStringLiteral("mnuEuro"))->trigger();
        haupt->findChild<QAction*>(QStringLiteral("mnuTagesplanung"))->trigger();
        QWidget* plan = OffenesFenster("frmTagesplanung");
        const QString woche = QDir::current().filePath(QStringLiteral("woche.csv"));
        {
            QFile f(woche);
            if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(testdaten::Wochenprognose()));
        }
        auto Feld = [&](const char* name, const QString& text) {
            plan->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
            Q_EMIT plan->findChild<QLineEdit*>(QLatin1String(name))->textEdited(text);
        };
        auto Ziel = [&](const char* art) {
            auto* liste = plan->findChild<QComboBox*>(QStringLiteral("cmbZiel"));
            liste->setCurrentText(QString::fromUtf8(art));
            Q_EMIT liste->activated(liste->currentIndex());
        };
        Feld("txtCsvDatei", woche);
        Q_EMIT plan->findChild<QLineEdit*>(QStringLiteral("txtCsvDatei"))->returnPressed();
        Ziel("Service Level");
        Feld("txtZielWert", QStringLiteral("80"));
        Feld("txtShrinkage", QStringLiteral("30"));
        Foto(plan, "frmTagesplanung_geladen.png");
        auto* tabelle = plan->findChild<QTableView*>(QStringLiteral("tblPlan"));
        auto* meldung = plan->findChild<QLabel*>(QStringLiteral("lblMeldung"));
        QWidget* diagramm = plan->findChild<QWidget*>(QStringLiteral("picTagesplan"));
        std::vector<double> wand, cpu;
        for (int lauf = 0; lauf < 5; ++lauf) {
            Feld("txtZielWert", QStringLiteral("80"));  // the last plan is old now
            QTest::qWait(50);
            auto* flaeche = qobject_cast<QAbstractScrollArea*>(diagramm);
            PlanGemalt gemalt(tabelle->viewport(), flaeche ? flaeche->viewport() : nullptr, meldung);
            qapp.installEventFilter(&gemalt);
            QElapsedTimer uhr;
            uhr.start();
            const std::clock_t c0 = std::clock();
            QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen")), Qt::LeftButton);
            while (!gemalt.Fertig() && uhr.elapsed() < 30000) QCoreApplication::processEvents();
            wand.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
            qapp.removeEventFilter(&gemalt);
        }
        std::printf("Tagesplanung einer Woche: %s Klick bis gemalte Tabelle und Diagramm %.1f ms (CPU aller Kerne "
                    "%.1f ms), Median aus %zu Läufen\n",
                    qPrintable(meldung->text()), Median(wand), Median(cpu), wand.size());
        Foto(plan, "frmTagesplanung_Woche.png");
        tabelle->scrollToBottom();
        Foto(plan, "frmTagesplanung_Summe.png");
        // Pointing at the busiest interval of Monday shows its values.
        if (auto* ansicht = qobject_cast<ui::TagesplanAnsicht*>(diagramm)) {
            ansicht->setFocus();
            QTest::keyClick(ansicht, Qt::Key_Home);
            for (int i = 0; i < 42; ++i) QTest::keyClick(ansicht, Qt::Key_Right);
            Foto(plan, "frmTagesplanung_Hinweis.png");
        }
        // The Monday for three targets at once: "Weiteres Ziel" twice, an
        // occupancy maximum and a lost-calls limit beside the service level.
        Feld("txtCsvDatei", QStringLiteral(TELIDOR_QUELLEN "/examples/prognose_montag.csv"));
        Q_EMIT plan->findChild<QLineEdit*>(QStringLiteral("txtCsvDatei"))->returnPressed();
        if (auto* weiteres = plan->findChild<QPushButton*>(QStringLiteral("cmdZielHinzufuegen"))) {
            for (int i = 0; i < 2; ++i) QTest::mouseClick(weiteres, Qt::LeftButton);
            if (auto* art = plan->findChild<QComboBox*>(QStringLiteral("cmbZiel3")))
                art->setCurrentText(QStringLiteral("Lost Calls"));
            Feld("txtZielWert2", QStringLiteral("85"));
            Feld("txtZielWert3", QStringLiteral("5"));
            QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen")), Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return meldung->text().startsWith(QStringLiteral("48 Intervalle geplant")); },
                                  20000);
            Foto(plan, "frmTagesplanung_Ziele.png");
            for (const char* name : {"cmdZielEntfernen3", "cmdZielEntfernen2"})
                if (auto* entfernen = plan->findChild<QPushButton*>(QString::fromLatin1(name)))
                    QTest::mouseClick(entfernen, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        // The Monday for the optimum, and as a printed page.
        Ziel("Kosten/Nutzen Optimum");
        Feld("txtDeckungsbeitrag", QStringLiteral("5"));
        Feld("txtKostenTSR", QStringLiteral("30"));
        QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen")), Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return meldung->text().startsWith(QStringLiteral("48 Intervalle geplant")); }, 20000);
        Foto(plan, "frmTagesplanung_Optimum.png");
        // The shifts that cover the Monday's heads, on the tab "Schichten".
        if (auto* seiten = plan->findChild<QTabWidget*>(QStringLiteral("tabSeiten"))) {
            auto* seite = plan->findChild<ui::SchichtenSeite*>(QStringLiteral("tabSchichten"));
            seiten->setCurrentWidget(seite);
            seite->RegelnLaden(QStringLiteral(TELIDOR_QUELLEN "/examples/schichtregeln.csv"));
            QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("cmdSchichtenPlanen")), Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return seite->ErgebnisAktuell(); }, 60000);
            Foto(plan, "frmTagesplanung_Schichten.png");
            // Another shrinkage: the day plan and the shifts outdated, each marked.
            seiten->setCurrentIndex(0);
            Feld("txtShrinkage", QStringLiteral("20"));
            Foto(plan, "frmTagesplanung_veraltet.png");
            seiten->setCurrentWidget(seite);
            Foto(plan, "frmTagesplanung_Schichten_veraltet.png");
            {
                const QString pdf = ziel + QStringLiteral("/frmTagesplanung_Schichten_veraltet_Druck.pdf");
                QString fehler;
                if (ui::PdfSpeichern(pdf, seite->DruckDaten(), &fehler))
                    QProcess::execute(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                       ziel + QStringLiteral("/frmTagesplanung_Schichten_veraltet_Druck")});
            }
            // The menu "Bearbeiten" with the table's keys.
            if (auto* menue = plan->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))) {
                menue->popup(plan->mapToGlobal(QPoint(60, 20)));
                Foto(menue, "frmTagesplanung_mnuBearbeiten.png");
                menue->hide();
            }
            if (auto* menue = plan->findChild<QMenu*>(QStringLiteral("mnuDatei"))) {
                menue->popup(plan->mapToGlobal(QPoint(30, 20)));
                Foto(menue, "frmTagesplanung_mnuDatei.png");
                menue->hide();
            }
            seiten->setCurrentIndex(0);
            Feld("txtShrinkage", QStringLiteral("30"));
        }
        // A file with refused rows: the cells at fault marked.
        {
            QFile f(QStringLiteral("fehler.csv"));
            if (f.open(QIODevice::WriteOnly))
                f.write("Intervall;Anzahl;Talktime;Retry\nMo 08:00;20;;\nMo 08:15;12x;;\nMo 08:30;30;;150\n"
                        "Mo 08:45;40;0;\nMo 09:00;45;;\n");
        }
        Feld("txtCsvDatei", QDir::current().filePath(QStringLiteral("fehler.csv")));
        Q_EMIT plan->findChild<QLineEdit*>(QStringLiteral("txtCsvDatei"))->returnPressed();
        Ziel("Service Level");
        Feld("txtZielWert", QStringLiteral("80"));
        QTest::mouseClick(plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen")), Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return meldung->text().startsWith(QStringLiteral("2 Intervalle geplant")); }, 20000);
        tabelle->setCurrentIndex(tabelle->model()->index(1, 1));
        Foto(plan, "frmTagesplanung_Fehler.png");
        plan->close();
    }

    // The roster window with the example's week: each tab, a pinned cell,
    // and the printout's pages.
    {
        std::deque<QString> antworten;
        ui::dienstplanung::Dienstplanung::SetzeDateiWahl([&](QWidget*, const QString&, const QString&, bool) {
            QString a;
            if (!antworten.empty()) {
                a = antworten.front();
                antworten.pop_front();
            }
            return a;
        });
        haupt->activateWindow();
        haupt->findChild<QAction*>(QStringLiteral("mnuDienstplan"))->trigger();
        QWidget* dp = OffenesFenster("frmDienstplan");
        auto* seiten = dp->findChild<QTabWidget*>(QStringLiteral("tabSeiten"));
        const auto laden = [&](const char* knopf, const char* datei) {
            antworten.push_back(QStringLiteral(TELIDOR_QUELLEN "/examples/") + QLatin1String(datei));
            QTest::mouseClick(Knopf(dp, knopf), Qt::LeftButton);
        };
        laden("cmdArtenLaden", "schichtarten.csv");
        laden("cmdBedarfLaden", "dienstplan_bedarf.csv");
        laden("cmdPersonalImport", "personal.csv");
        auto* personal = dp->findChild<QTableView*>(QStringLiteral("tblPersonal"));
        (void)QTest::qWaitFor([&] { return personal->model()->rowCount() > 0; }, 10000);
        laden("cmdWuenscheImport", "wuensche.csv");
        QTest::qWait(500);
        dp->findChild<QDateEdit*>(QStringLiteral("dtBeginn"))->setDate(QDate(2027, 1, 4));
        dp->findChild<QSpinBox*>(QStringLiteral("spnWochen"))->setValue(1);
        dp->findChild<QSpinBox*>(QStringLiteral("spnZeitlimit"))->setValue(20);
        for (int i = 0; i < 3; ++i) {
            seiten->setCurrentIndex(i);
            static const char* kNamen[] = {"frmDienstplan_Personal.png", "frmDienstplan_Wuensche.png", "frmDienstplan_Bedarf.png"};
            Foto(dp, kNamen[i]);
        }
        seiten->setCurrentIndex(3);
        QTest::mouseClick(Knopf(dp, "cmdPlanen"), Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return Knopf(dp, "cmdPlanen")->isEnabled(); }, 60000);
        auto* raster = dp->findChild<QTableView*>(QStringLiteral("tblPlan"));
        raster->setFocus();
        raster->setCurrentIndex(raster->model()->index(1, 2));
        QTest::keyClick(raster, Qt::Key_Space);
        Foto(dp, "frmDienstplan_Dienstplan.png");
        const QString pdf = ziel + QStringLiteral("/frmDienstplan_Druck.pdf");
        antworten.push_back(pdf);
        dp->findChild<QAction*>(QStringLiteral("mnuPdfExport"))->trigger();
        (void)QTest::qWaitFor([&] { return QFile::exists(pdf); }, 20000);
        QTest::qWait(200);
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                                       ziel + QStringLiteral("/frmDienstplan_Druck")});
        dp->close();
        ui::dienstplanung::Dienstplanung::SetzeDateiWahl({});
    }

    hilfe::HilfeFenster viewer;
    if (viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()) &&
        viewer.ThemaZeigen(QStringLiteral("::fenster\\Eingabe Grundparameter.htm"))) {
        viewer.show();
        Foto(&viewer, "telidor-help.png");
    }
    return 0;
}
