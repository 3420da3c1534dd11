#include "ui/optimize/frmoptimize.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "calc/leistung.h"
#include "platform/qtext.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/fensterbausteine.h"
#include "ui/main/frmabout.h"
#include "ui/main/hilfethemen.h"

namespace telidor::ui {

namespace {

using platform::Beschriftung;

// Geometry in twips, relative to the area below the menu bar.
constexpr int kBreite = 4710;
constexpr int kHoehe = 3495;
constexpr int kMaxZeichen = 6;

// Inside the results frame: outputs in two columns and a bottom row, each
// with its caption right-aligned just left of it.
constexpr int kLinkeSpalte = 1320;
constexpr int kRechteSpalte = 3480;
constexpr int kZeilen[] = {360, 720, 1080, 1440};
constexpr int kAusgabeBreite = 735;
constexpr int kAusgabeHoehe = 315;

using platform::Q;

}  // namespace

FrmOptimize::FrmOptimize(QWidget* eltern, const QString& waehrung) : QMainWindow(eltern) {
    setObjectName(QStringLiteral("frmOptimize"));
    setWindowTitle(QStringLiteral("Kosten/Nutzen Optimierung"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    // Fixed dialog border, no minimise or maximise; as a window of the main
    // window it has no task-bar entry of its own.
    setWindowFlags(Rahmenart(true));
    Aufbauen();
    MenuesAufbauen();
    WaehrungZeigen(waehrung);
    // The controls, placed as designed, need the whole design size below the
    // menu bar: the two follow-on buttons end 120 twips above its bottom, so
    // they could not lie below a title bar and menu bar within it. The design
    // size is therefore the area below the menu bar; the window is that area,
    // the menu bar and whatever frame the platform draws around it.
    setFixedSize(platform::TwipsZuPixelX(kBreite), platform::TwipsZuPixelY(kHoehe) + menuBar()->sizeHint().height());

    // Load: nothing to show yet, so nothing to follow up.
    for (QPushButton* k : {cmdGrafikOpt, cmdGrenzwerte}) k->setEnabled(false);
    for (QAction* a : {mnuGrafikOpt, mnuGrenzwerte}) a->setEnabled(false);
    cmdCalcOpt->setDefault(true);
}

void FrmOptimize::Aufbauen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Optimierungsflaeche"));
    setCentralWidget(flaeche);

    // Creation order is the tab order: the two inputs, "Berechne", then the
    // follow-on commands.
    Label1 = Beschriftung(flaeche, "Label1", QString(), QRect(120, 60, 2340, 390), Qt::AlignLeft | Qt::AlignVCenter,
                          true);
    txtDeckungsbeitrag = platform::Eingabefeld(flaeche, "txtDeckungsbeitrag", QRect(2520, 120, 735, 315), kMaxZeichen);
    lblInZielSLLC = Beschriftung(flaeche, "lblInZielSLLC", QString(), QRect(120, 517, 2340, 240));
    txtKostenTSR = platform::Eingabefeld(flaeche, "txtKostenTSR", QRect(2520, 480, 735, 315), kMaxZeichen);
    cmdCalcOpt = platform::Knopf(flaeche, "cmdCalcOpt", QStringLiteral("Berechne"), QRect(3360, 120, 1215, 735));

    frmErgebnisseKap = new QGroupBox(QStringLiteral("Ergebnisse für optimale Dimensionierung"), flaeche);
    frmErgebnisseKap->setObjectName(QStringLiteral("frmErgebnisseKap"));
    platform::SetzeGeometrie(frmErgebnisseKap, 120, 960, 4455, 1935);
    QWidget* f = frmErgebnisseKap;

    // A caption right-aligned against its output, from `links` on; one or
    // two lines, vertically centred on the output.
    auto Zeile = [&](const char* name, const char* text, int links, const char* ausgabe, int ausgabeLinks, int zeile,
                     bool zweizeilig = false) {
        return platform::Ergebniszeile(f, name, QString::fromUtf8(text), links, ausgabe,
                                       QRect(ausgabeLinks, kZeilen[zeile], kAusgabeBreite, kAusgabeHoehe),
                                       zweizeilig ? 390 : 240, zweizeilig);
    };
    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen;
    lblTSR = Zeile("conOutTSRKap(1)", b.TSR, 60, "lblTSR", kLinkeSpalte, 0);
    lblSL = Zeile("conOutSLKap(0)", b.SL, 60, "lblSL", kLinkeSpalte, 1);
    lblLC = Zeile("conOutLCKap", b.LC, 60, "lblLC", kLinkeSpalte, 2);
    lblOCC = Zeile("conOutOCCKap", b.OCC, 2160, "lblOCC", kRechteSpalte, 0);
    lblTKLD = Zeile("conOutTKLDKap", b.TKLD, 2160, "lblTKLD", kRechteSpalte, 1);
    lblASA = Zeile("conOutASAKap", b.ASA, 2160, "lblASA", kRechteSpalte, 2, true);
    lblP0 = Zeile("conOutP0Kap", b.P0, 60, "lblP0", kRechteSpalte, 3);

    cmdGrenzwerte =
        platform::Knopf(flaeche, "cmdGrenzwerte", QStringLiteral("Grenzwerte im Optimum"), QRect(120, 3000, 2175, 375));
    cmdGrafikOpt =
        platform::Knopf(flaeche, "cmdGrafikOpt", QStringLiteral("Kosten/Nutzen Grafik"), QRect(2400, 3000, 2175, 375));
}

void FrmOptimize::MenuesAufbauen() {
    using platform::Eintrag;
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));

    QMenu* fenster = platform::Menue(leiste, "mnuFenster", QStringLiteral("Fenster"));
    mnuCloseWindow = Eintrag(fenster, "mnuCloseWindow", QStringLiteral("Schließen"), QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* exe = platform::Menue(leiste, "mnuExe", QStringLiteral("Ausführen"));
    mnuCalcOpt = Eintrag(exe, "mnuCalcOpt", QStringLiteral("Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuGrenzwerte = Eintrag(exe, "mnuGrenzwerte", QStringLiteral("Grenzwerte im Optimum anzeigen"),
                            QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuGrafikOpt = Eintrag(exe, "mnuGrafikOpt", QStringLiteral("Kosten/Nutzen Grafik zeichnen"),
                           QKeySequence(Qt::CTRL | Qt::Key_G));

    QMenu* hilfe = platform::Menue(leiste, "mnuHelp", QStringLiteral("Hilfe"));
    mnuHelpTopics = Eintrag(hilfe, "mnuHelpTopics", QStringLiteral("Hilfe Themen"), QKeySequence(Qt::Key_F1));
    mnuAbout = Eintrag(hilfe, "mnuAbout", QStringLiteral("Über Telidor"), QKeySequence(Qt::CTRL | Qt::Key_U));

    connect(mnuCloseWindow, &QAction::triggered, this, &QWidget::close);
    connect(mnuHelpTopics, &QAction::triggered, this,
            [this] { ShowHelp(this, QLatin1String(hilfethema::KostenNutzenOptimierung)); });
    connect(mnuAbout, &QAction::triggered, this, [] { UeberTelidorZeigen(); });
}

void FrmOptimize::WaehrungZeigen(const QString& waehrung) {
    const std::string w = waehrung.toStdString();
    Label1->setText(Q(calc::DeckungsbeitragCaption(w)));
    lblInZielSLLC->setText(Q(calc::KostenTSRCaption(w)));
    platform::Benennen(txtDeckungsbeitrag, Label1);
    platform::Benennen(txtKostenTSR, lblInZielSLLC);
}

void FrmOptimize::ErgebnisseZeigen(const calc::OptimumTexte& t) {
    lblTSR->setText(Q(t.TSR));
    lblSL->setText(Q(t.SL));
    lblLC->setText(Q(t.LC));
    lblOCC->setText(Q(t.OCC));
    lblTKLD->setText(Q(t.TKLD));
    lblASA->setText(Q(t.ASA));
    lblP0->setText(Q(t.P0));
}

void FrmOptimize::closeEvent(QCloseEvent* event) {
    event->accept();
    if (beimEntladen) {
        // Once: a second close of a window on its way out changes nothing.
        const auto entladen = std::move(beimEntladen);
        beimEntladen = nullptr;
        entladen();
    }
}

}  // namespace telidor::ui
