// Saves pictures of the shell's windows as PNG files into a folder, for
// looking at captions and layout:  telidor-bildschirmfotos FOLDER
//
// It also logs how long the result list at the load limit (706 Erlangs, 771
// rows) takes from the click on "Berechne" to the painted list, and the day
// plan of a week from the click on "Planen" to the painted table and chart.
// Each window group's steps are a function of their own, called in turn by
// main; the graphs and the day planning stand in files of their own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QSpinBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/uebersetzung.h"
#include "tools/bildschirmfotos/lauf.h"
#include "tools/telidor-help/hilfefenster.h"
#include "ui/app/anwendung.h"
#include "ui/app/hilfethemen.h"
#include "ui/estimate/frmestimateata.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/frmsplash.h"
#include "ui/optimize/frmgrenzwert.h"
#include "ui/optimize/frmoptimize.h"

using namespace telidor;
using namespace telidor::fotos;

namespace {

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

// The splash screen and the main window, empty and with inputs, its menu
// "Ausführen" with the shortcuts and an input's context menu.
void Hauptfenster(Lauf& l) {
    ui::FensterAnschliessen(l.app);
    ui::FrmSplash* splash = ui::StartfensterZeigen(l.app);
    l.Foto(splash, "frmSplash.png");

    splash->TimerHaupt_Timer();
    l.haupt = ui::Hauptfenster(l.app);
    ui::FrmHaupt* haupt = l.haupt;
    l.Foto(haupt, "frmHaupt.png");

    const char* werte[][2] = {{"txtInAnzahl", "350"},        {"txtInTalktime", "180"}, {"txtInWrapup", "30"},
                              {"txtInSLO", "20"},            {"txtInSofortaufleger", "5"},
                              {"txtInATA", "120"},           {"txtRetryProb", "40"}};
    for (const auto& w : werte) l.Eingabe(w[0])->setText(QString::fromUtf8(w[1]));
    haupt->activateWindow();
    (void)QTest::qWaitForWindowActive(haupt);
    haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA"))->setFocus(Qt::TabFocusReason);
    l.Foto(haupt, "frmHaupt_Schaetzen.png");

    if (auto* exe = haupt->findChild<QMenu*>(QStringLiteral("mnuExe"))) {
        exe->popup(haupt->mapToGlobal(QPoint(0, 0)));
        l.Foto(exe, "frmHaupt_mnuExe.png");
        exe->hide();
    }
    std::unique_ptr<QMenu> kontext(haupt->findChild<QLineEdit*>(QStringLiteral("txtInATA"))->createStandardContextMenu());
    kontext->popup(haupt->mapToGlobal(QPoint(0, 0)));
    l.Foto(kontext.get(), "frmHaupt_Kontextmenue.png");
}

// The optimum and its marginal values for one currency, margin and cost;
// the three windows as they lie on the screen.
void Optimierung(const Lauf& l, const char* waehrung, const char* deckungsbeitrag, const char* kosten,
                 const char* datei, const char* grenzwertDatei) {
    l.haupt->findChild<QAction*>(QLatin1String(waehrung))->trigger();
    l.haupt->findChild<QPushButton*>(QStringLiteral("cmdOptimiere"))->click();
    auto* opt = l.haupt->findChild<ui::FrmOptimize*>();
    opt->TexteSetzen({deckungsbeitrag, kosten});
    Knopf(opt, "cmdCalcOpt")->setEnabled(true);
    Knopf(opt, "cmdCalcOpt")->click();
    l.Foto(opt, datei);
    Knopf(opt, "cmdGrenzwerte")->click();
    l.Foto(l.haupt->findChild<ui::FrmGrenzwert*>(), grenzwertDatei);
    l.Bildschirm(QLatin1String(datei));
    opt->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The optimum in euros and in dollars; the dollar case with a total above
// 9999,99 in the widened box; the largest margin and cost, values wider than
// their boxes.
void Optimierungen(const Lauf& l) {
    Optimierung(l, "mnuEuro", "12,50", "30", "frmOptimize_Euro.png", "frmGrenzwert_Euro.png");
    Optimierung(l, "mnuDollar", "30", "1,25", "frmOptimize_Dollar.png", "frmGrenzwert_Dollar.png");
    Optimierung(l, "mnuEuro", "999999", "999999", "frmOptimize_999999.png", "frmGrenzwert_999999.png");
}

// The estimate beside the main window, with an accepted estimate; the two
// side by side as they stand on the screen.
void Schaetzung(const Lauf& l) {
    l.haupt->cmdEstimate_Click();
    if (auto* schaetzen = l.haupt->findChild<ui::FrmEstimateATA*>(QStringLiteral("frmEstimateATA"))) {
        schaetzen->SetzeTexte({"12,5", "38,5"});
        Knopf(schaetzen, "cmdCalculate")->click();
        l.Foto(schaetzen, "frmEstimateATA.png");
        Nebeneinander(l.haupt, schaetzen, l.Pfad(QStringLiteral("frmEstimateATA_neben_frmHaupt.png")));
        schaetzen->close();
    }
}

// The performance window with the results of the worked example for 6 TSRs,
// the Erlang C results below it; the window stays open for the lists.
QWidget* Leistung(const Lauf& l) {
    l.Eingeben("100");
    l.Klick("cmdPerf");
    QWidget* perf = OffenesFenster("frmCalcPerf");
    perf->findChild<QLineEdit*>(QStringLiteral("txtInTSR"))->setText(QStringLiteral("6"));
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdCalcPerf")), Qt::LeftButton);
    l.Foto(perf, "frmCalcPerf.png");
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCPerf")), Qt::LeftButton);
    QWidget* erlang = OffenesFenster("frmErgebnisseErlang");
    l.Foto(erlang, "frmErgebnisseErlang.png");
    QTest::qWait(50);
    Nebeneinander(perf, erlang, l.Pfad(QStringLiteral("frmCalcPerf_mit_Erlang_C.png")));
    return perf;
}

// The staffing window's target kind and value, ready for "Berechne".
struct Vorgabe {
    QComboBox* art;
    QLineEdit* feld;
    QPushButton* berechne;

    void operator()(const char* kind, const char* wert) const {
        art->setCurrentText(QString::fromUtf8(kind));
        Q_EMIT art->activated(art->currentIndex());
        feld->setText(QString::fromUtf8(wert));
        berechne->setEnabled(true);
    }
};

// The search for a service level of 100 % at the load limit runs to the 1 %
// bound at 770 TSRs: from the click to the painted count.
void PersonalbedarfMessen(const Lauf& l, QWidget* tsrFenster, const Vorgabe& vorgabe) {
    l.Eingeben("14120");
    Zeiten z;
    QString gefunden;
    for (int lauf = 0; lauf < 5; ++lauf) {
        vorgabe("Service Level", "100");
        QTest::qWait(50);
        AusgabeGemalt gemalt;
        z.Messe(l.qapp, gemalt, vorgabe.berechne, [&] { return gemalt.gemalt; }, 10000);
        gefunden = tsrFenster->findChild<QLabel*>(QStringLiteral("lblOutTSRKap"))->text();
    }
    std::printf("Personalbedarf an der Lastgrenze: %s TSRs, Klick bis gemalte Anzahl %.1f ms (CPU %.1f ms), "
                "Median aus %zu Läufen\n",
                qPrintable(gefunden), Median(z.wand), Median(z.cpu), z.wand.size());
}

// The staffing window beside the performance window: before a search, with
// the count for a service level of 80 % and the Erlang C count below it, and
// with a target it cannot reach written back.
void Personalbedarf(const Lauf& l) {
    l.Klick("cmdTSR");
    QWidget* tsrFenster = OffenesFenster("frmCalcTSR");
    const Vorgabe vorgabe{tsrFenster->findChild<QComboBox*>(QStringLiteral("cmbZielSLLC")),
                          tsrFenster->findChild<QLineEdit*>(QStringLiteral("txtInZielSLLC")),
                          tsrFenster->findChild<QPushButton*>(QStringLiteral("cmdCalcTSR"))};
    vorgabe("Trunk Load", "5");
    l.Foto(tsrFenster, "frmCalcTSR_vorher.png");
    vorgabe("Service Level", "80");
    QTest::mouseClick(vorgabe.berechne, Qt::LeftButton);
    l.Foto(tsrFenster, "frmCalcTSR.png");
    QTest::mouseClick(tsrFenster->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCTSR")), Qt::LeftButton);
    QWidget* erlangTSR = OffenesFenster("frmErgebnisseErlang");
    QTest::qWait(50);
    Nebeneinander(tsrFenster, erlangTSR, l.Pfad(QStringLiteral("frmCalcTSR_mit_Erlang_C.png")));
    l.Bildschirm(QStringLiteral("frmCalcTSR.png"));
    vorgabe("P(0)", "0,5");
    QTest::mouseClick(vorgabe.berechne, Qt::LeftButton);
    l.Foto(tsrFenster, "frmCalcTSR_umgeschrieben.png");

    PersonalbedarfMessen(l, tsrFenster, vorgabe);
    tsrFenster->close();
}

// The result lists at the load limit, 14120 calls per hour: from the click
// to the painted list, the list window closed before each run; the numbers
// where the counts pass the traffic; the Erlang C list.
void Ergebnislisten(const Lauf& l, QWidget* perf) {
    l.Eingeben("14120");
    perf->findChild<QLineEdit*>(QStringLiteral("txtInTSR"))->setText(QStringLiteral("beliebig"));
    Zeiten z;
    int zeilen = 0;
    QWidget* liste = nullptr;
    for (int lauf = 0; lauf < 5; ++lauf) {
        if (liste) {
            liste->close();
            QTest::qWait(50);
        }
        ListeGemalt gemalt;
        z.Messe(l.qapp, gemalt, perf->findChild<QPushButton*>(QStringLiteral("cmdCalcPerf")),
                [&] { return gemalt.gemalt; }, 10000);
        liste = OffenesFenster("frmErgebnisListe");
        zeilen = liste ? liste->findChild<QPlainTextEdit*>(QStringLiteral("txtErgebnisListe"))->blockCount() : 0;
    }
    std::printf("Ergebnisliste an der Lastgrenze: %d Zeilen, Klick bis gemalte Liste %.1f ms (CPU %.1f ms), "
                "Median aus %zu Läufen\n",
                zeilen, Median(z.wand), Median(z.cpu), z.wand.size());
    l.Foto(liste, "frmErgebnisListe.png");
    if (auto* kasten = liste->findChild<QPlainTextEdit*>(QStringLiteral("txtErgebnisListe"))) {
        kasten->verticalScrollBar()->setValue(700);
        l.Foto(liste, "frmErgebnisListe_706_Erlang.png");
    }
    QTest::mouseClick(perf->findChild<QPushButton*>(QStringLiteral("cmdVglErlangCPerf")), Qt::LeftButton);
    l.Foto(OffenesFenster("frmErgebnisListeErlang"), "frmErgebnisListeErlang.png");
}

// The about box; the main window with the result lists and the about box
// beside it, as they lie on the screen.
void UeberTelidor(const Lauf& l) {
    ui::UeberTelidorZeigen();
    l.Foto(l.haupt->findChild<ui::FrmAbout*>(), "frmAbout.png");
    l.Bildschirm(QStringLiteral("frmAbout.png"));
    l.app.Schliessen(ui::Fenster::About);
}

// The help viewer at the topic of the base parameters.
void Hilfe(const Lauf& l) {
    hilfe::HilfeFenster viewer;
    if (viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()) &&
        viewer.ThemaZeigen(QStringLiteral("::fenster\\Eingabe Grundparameter.htm"))) {
        viewer.show();
        l.Foto(&viewer, "telidor-help.png");
    }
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

    ui::Anwendung app;
    Lauf l{qapp, ziel, app};
    Hauptfenster(l);
    Optimierungen(l);
    Schaetzung(l);
    QWidget* perf = Leistung(l);
    Personalbedarf(l);
    Ergebnislisten(l, perf);
    UeberTelidor(l);
    Leistungsgrafiken(l);
    Kostengrafiken(l);
    Tagesplanung(l);
    Dienstplan(l);
    Hilfe(l);
    return 0;
}
