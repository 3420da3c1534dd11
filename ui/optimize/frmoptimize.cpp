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
#include "ui/app/hilfethemen.h"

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
    FensterRahmen(this, true);
    Aufbauen();
    MenuesAufbauen();
    WaehrungZeigen(waehrung);
    // The controls, placed as designed, need the whole design size below the
    // menu bar: the two follow-on buttons end 120 twips above its bottom, so
    // they could not lie below a title bar and menu bar within it. The design
    // size is therefore the area below the menu bar; the window is that area,
    // the menu bar and whatever frame the platform draws around it.
    setFixedSize(platform::TwipsZuPixelX(kBreite), platform::TwipsZuPixelY(kHoehe) + menuBar()->sizeHint().height());

    for (platform::TextFeld* t : {m_txtDeckungsbeitrag, m_txtKostenTSR})
        connect(t, &platform::TextFeld::tasteLosgelassen, this, &FrmOptimize::tasteLosgelassen);
    connect(m_cmdCalcOpt, &QPushButton::clicked, this, &FrmOptimize::berechnen);
    connect(m_mnuCalcOpt, &QAction::triggered, this, &FrmOptimize::berechnen);
    connect(m_cmdGrenzwerte, &QPushButton::clicked, this, &FrmOptimize::grenzwerte);
    connect(m_mnuGrenzwerte, &QAction::triggered, this, &FrmOptimize::grenzwerte);
    connect(m_cmdGrafikOpt, &QPushButton::clicked, this, &FrmOptimize::grafikOpt);
    connect(m_mnuGrafikOpt, &QAction::triggered, this, &FrmOptimize::grafikOpt);

    // Load: nothing to show yet, so nothing to follow up.
    FolgebefehleFreigeben(false);
    m_cmdCalcOpt->setDefault(true);
}

FrmOptimize::~FrmOptimize() { platform::SteuerelementeTrennen(this); }

void FrmOptimize::Aufbauen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Optimierungsflaeche"));
    setCentralWidget(flaeche);

    // Creation order is the tab order: the two inputs, "Berechne", then the
    // follow-on commands.
    m_Label1 = Beschriftung(flaeche, "Label1", QString(), QRect(120, 60, 2340, 390), Qt::AlignLeft | Qt::AlignVCenter,
                            true);
    m_txtDeckungsbeitrag =
        platform::Eingabefeld(flaeche, "txtDeckungsbeitrag", QRect(2520, 120, 735, 315), kMaxZeichen);
    m_lblInZielSLLC = Beschriftung(flaeche, "lblInZielSLLC", QString(), QRect(120, 517, 2340, 240));
    m_txtKostenTSR = platform::Eingabefeld(flaeche, "txtKostenTSR", QRect(2520, 480, 735, 315), kMaxZeichen);
    m_cmdCalcOpt = platform::Knopf(flaeche, "cmdCalcOpt", QStringLiteral("Berechne"), QRect(3360, 120, 1215, 735));

    auto* rahmen = new QGroupBox(QStringLiteral("Ergebnisse für optimale Dimensionierung"), flaeche);
    rahmen->setObjectName(QStringLiteral("frmErgebnisseKap"));
    platform::SetzeGeometrie(rahmen, 120, 960, 4455, 1935);

    // A caption right-aligned against its output, from `links` on; one or
    // two lines, vertically centred on the output.
    auto Zeile = [&](const char* name, const char* text, int links, const char* ausgabe, int ausgabeLinks, int zeile,
                     bool zweizeilig = false) {
        return platform::Ergebniszeile(rahmen, name, QString::fromUtf8(text), links, ausgabe,
                                       QRect(ausgabeLinks, kZeilen[zeile], kAusgabeBreite, kAusgabeHoehe),
                                       zweizeilig ? 390 : 240, zweizeilig);
    };
    const calc::KennzahlBeschriftungen& b = calc::kBeschriftungen;
    m_lblTSR = Zeile("conOutTSRKap(1)", b.TSR, 60, "lblTSR", kLinkeSpalte, 0);
    m_lblSL = Zeile("conOutSLKap(0)", b.SL, 60, "lblSL", kLinkeSpalte, 1);
    m_lblLC = Zeile("conOutLCKap", b.LC, 60, "lblLC", kLinkeSpalte, 2);
    m_lblOCC = Zeile("conOutOCCKap", b.OCC, 2160, "lblOCC", kRechteSpalte, 0);
    m_lblTKLD = Zeile("conOutTKLDKap", b.TKLD, 2160, "lblTKLD", kRechteSpalte, 1);
    m_lblASA = Zeile("conOutASAKap", b.ASA, 2160, "lblASA", kRechteSpalte, 2, true);
    m_lblP0 = Zeile("conOutP0Kap", b.P0, 60, "lblP0", kRechteSpalte, 3);

    m_cmdGrenzwerte =
        platform::Knopf(flaeche, "cmdGrenzwerte", QStringLiteral("Grenzwerte im Optimum"), QRect(120, 3000, 2175, 375));
    m_cmdGrafikOpt =
        platform::Knopf(flaeche, "cmdGrafikOpt", QStringLiteral("Kosten/Nutzen Grafik"), QRect(2400, 3000, 2175, 375));
}

void FrmOptimize::MenuesAufbauen() {
    using platform::Eintrag;
    connect(FensterMenue(this), &QAction::triggered, this, &QWidget::close);
    QMenu* exe = platform::Menue(menuBar(), "mnuExe", QStringLiteral("Ausführen"));
    m_mnuCalcOpt = Eintrag(exe, "mnuCalcOpt", QStringLiteral("Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_B));
    m_mnuGrenzwerte = Eintrag(exe, "mnuGrenzwerte", QStringLiteral("Grenzwerte im Optimum anzeigen"),
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    m_mnuGrafikOpt = Eintrag(exe, "mnuGrafikOpt", QStringLiteral("Kosten/Nutzen Grafik zeichnen"),
                             QKeySequence(Qt::CTRL | Qt::Key_G));
    HilfeMenue(this, hilfethema::KostenNutzenOptimierung);
}

void FrmOptimize::WaehrungZeigen(const QString& waehrung) {
    const std::string w = waehrung.toStdString();
    m_Label1->setText(Q(calc::DeckungsbeitragCaption(w)));
    m_lblInZielSLLC->setText(Q(calc::KostenTSRCaption(w)));
    platform::Benennen(m_txtDeckungsbeitrag, m_Label1);
    platform::Benennen(m_txtKostenTSR, m_lblInZielSLLC);
}

datafiles::OptParDaten FrmOptimize::Texte() const {
    return {m_txtDeckungsbeitrag->text().toStdString(), m_txtKostenTSR->text().toStdString()};
}

void FrmOptimize::TexteSetzen(const datafiles::OptParDaten& texte) {
    m_txtDeckungsbeitrag->setText(Q(texte.txtDeckungsbeitrag));
    m_txtKostenTSR->setText(Q(texte.txtKostenTSR));
}

void FrmOptimize::BerechnenFreigeben(bool frei) {
    m_cmdCalcOpt->setEnabled(frei);
    m_mnuCalcOpt->setEnabled(frei);
}

void FrmOptimize::FolgebefehleFreigeben(bool frei) {
    for (QPushButton* k : {m_cmdGrafikOpt, m_cmdGrenzwerte}) k->setEnabled(frei);
    for (QAction* a : {m_mnuGrafikOpt, m_mnuGrenzwerte}) a->setEnabled(frei);
}

void FrmOptimize::FolgeknoepfeSperren() {
    for (QPushButton* k : {m_cmdGrafikOpt, m_cmdGrenzwerte}) k->setEnabled(false);
}

void FrmOptimize::ErgebnisseZeigen(const calc::OptimumTexte& t) {
    m_lblTSR->setText(Q(t.TSR));
    m_lblSL->setText(Q(t.SL));
    m_lblLC->setText(Q(t.LC));
    m_lblOCC->setText(Q(t.OCC));
    m_lblTKLD->setText(Q(t.TKLD));
    m_lblASA->setText(Q(t.ASA));
    m_lblP0->setText(Q(t.P0));
}

void FrmOptimize::ErgebnisseLeeren() {
    for (QLabel* l : {m_lblASA, m_lblLC, m_lblOCC, m_lblP0, m_lblSL, m_lblTKLD, m_lblTSR}) l->clear();
}

void FrmOptimize::FokusAuf(calc::Eingabe eingabe) {
    (eingabe == calc::Eingabe::KostenTSR ? m_txtKostenTSR : m_txtDeckungsbeitrag)->setFocus(Qt::OtherFocusReason);
}

void FrmOptimize::closeEvent(QCloseEvent* event) {
    event->accept();
    // Once: a second close of a window on its way out changes nothing.
    if (m_geschlossen) return;
    m_geschlossen = true;
    emit geschlossen();
}

}  // namespace telidor::ui
