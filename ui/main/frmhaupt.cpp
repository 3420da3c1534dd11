/*
 * The main window where the seven base parameters and the time interval are entered, the commands
 * that open the calculation windows, and the program's shut-down. The constructor builds controls,
 * menus and connections, then loads options and saved inputs. Every change to an input rechecks
 * whether all are numbers, to enable the commands, and clears results through the application's
 * Ablauf sequences. A command reads the texts into the application's Grundparameter and checks
 * them for overflow before opening its window in a slot. Closing writes the files, gathers every
 * failed write into one message and ends the program.
 */
#include "ui/main/frmhaupt.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <vector>

#include "params/grundpar_file.h"
#include "params/grundparameter_check.h"
#include "params/settings_file.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/fenster_haken.h"
#include "ui/app/hilfethemen.h"
#include "ui/main/frmabout.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;
using platform::TextFeld;

// Geometry in twips. The window's size is its outer size (frame, title bar
// and menu bar included) and its position that of its frame, so that the
// calculation windows in their slots at top 4320 stay clear of it. Seven
// rows, each centred on a line; captions left, the inputs in one column,
// units right; the three commands at the bottom. The rows are packed so that
// everything fits below a title bar and frame of up to 30 pixels.
constexpr int kBreite = 5580;
// The numbers are twips, converted by the platform helpers.
constexpr int kHoehe = 3495;
constexpr int kLinks = 345;
constexpr int kOben = 780;

constexpr int kCaptionLinks = 120;
constexpr int kCaptionBreite = 2940;
constexpr int kEingabeLinks = 3120;
constexpr int kEingabeBreite = 780;
constexpr int kEingabeHoehe = 285;
constexpr int kEinheitLinks = 3990;
constexpr int kEinheitBreite = 1395;
constexpr int kZeileEinfach = 210;   // height of a one-line caption
constexpr int kZeileDoppelt = 375;   // height of a two-line caption
// Each row's controls are centred on these values. A two-line caption in row 0 spans 225 − 187 =
// 38 to 413; an input in row 1 spans 555 − 142 = 413 to 698.
constexpr int kZeilenMitte[7] = {225, 555, 855, 1155, 1455, 1785, 2160};
constexpr int kKnopfOben = 2400;
constexpr int kKnopfHoehe = 330;

// The character limit handed to every input field.
constexpr int kMaxZeichen = 6;

// The combo's index follows this order. An unknown stored text, and a reset with default values,
// both select index 0.
const char* const kIntervalle[] = {"Stunde", "30 Min.", "20 Min.", "15 Min."};

using platform::Q;

}  // namespace

// A parentless top-level window; HauptErzeugen hands its ownership to the application object.
FrmHaupt::FrmHaupt(Anwendung& app) : QMainWindow(nullptr), m_app(app) {
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(QStringLiteral("Eingabe Grundparameter"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    // Fixed dialog border: no minimise, no maximise, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // Verbinden needs the controls and the actions. The size is set after the menu bar exists,
    // because it is the outer size, menu bar included.
    Aufbauen();
    MenuesAufbauen();
    Verbinden();
    platform::SetzeFenstergroesse(this, kBreite, kHoehe);
    platform::PlatziereFenster(this, kLinks, kOben);

    // The timer is not single-shot: every 5 s it closes the splash while the application still has
    // one.
    m_TimerSplash = new QTimer(this);
    m_TimerSplash->setObjectName(QStringLiteral("TimerSplash"));
    m_TimerSplash->setInterval(5000);
    connect(m_TimerSplash, &QTimer::timeout, this, [this] {
        if (m_app.Splash) m_app.Splash->close();
    });

    // Loading: options first, then the commands disabled, then the inputs,
    // whose change handlers enable the commands when all seven are numbers.
    SettingsLesen();
    // Because each setText in DateiLesen emits textChanged, CheckNumericHaupt sets the final
    // state. The commands stay disabled until the loaded texts are all numbers.
    for (QWidget* w : {static_cast<QWidget*>(m_cmdPerf), static_cast<QWidget*>(m_cmdTSR),
                       static_cast<QWidget*>(m_cmdOptimiere)})
        w->setEnabled(false);
    for (QAction* a : {m_mnuCalcPerf, m_mnuPlanCap, m_mnuGrafik, m_mnuOptimiere}) a->setEnabled(false);
    // Loading also clears results, through EingabeGeaendert and the combo's index change.
    DateiLesen();
    m_TimerSplash->start();
}

FrmHaupt::~FrmHaupt() {
    // The controls are deleted after this body has run; none of their signals
    // may reach the handlers of a window that is half gone.
    platform::SteuerelementeTrennen(this);
}

void FrmHaupt::Aufbauen() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Hauptflaeche"));
    setCentralWidget(flaeche);

    // Each row's caption is its input's accessible name.
    QLabel* zeilenCaption = nullptr;
    // The caption is stored for the following Feld call to name its input after, so each row's
    // Caption must come before its Feld.
    auto Caption = [&](const char* name, const char* text, int zeile, bool zweizeilig) {
        const int h = zweizeilig ? kZeileDoppelt : kZeileEinfach;
        zeilenCaption = platform::Beschriftung(flaeche, name, QString::fromUtf8(text),
                                               QRect(kCaptionLinks, kZeilenMitte[zeile] - h / 2, kCaptionBreite, h),
                                               Qt::AlignLeft | Qt::AlignVCenter, zweizeilig);
    };
    auto Feld = [&](Eingabe e, int zeile) {
        platform::TextFeld* feld = platform::Eingabefeld(
            flaeche, EingabeName(e).data(),
            QRect(kEingabeLinks, kZeilenMitte[zeile] - kEingabeHoehe / 2, kEingabeBreite, kEingabeHoehe), kMaxZeichen);
        platform::Benennen(feld, zeilenCaption);
        return feld;
    };
    auto Einheit = [&](const char* name, const char* text, int zeile) {
        return platform::Beschriftung(
            flaeche, name, QString::fromUtf8(text),
            QRect(kEinheitLinks, kZeilenMitte[zeile] - kZeileEinfach / 2, kEinheitBreite, kZeileEinfach));
    };

    // Creation order is the tab order: down the inputs, then the commands.
    Caption("lblInAnzahl", "Durchschnittl. Anzahl nachgefragter Gespräche:", 0, true);
    m_txtInAnzahl = Feld(Eingabe::Anzahl, 0);
    // "pro" ends at 4290, just before the combo at 4305.
    QLabel* pro = platform::Beschriftung(flaeche, "lblPro", QStringLiteral("pro"),
                                         QRect(kEinheitLinks, kZeilenMitte[0] - kZeileEinfach / 2, 300, kZeileEinfach));
    m_cmbZeitintervall = new QComboBox(flaeche);
    m_cmbZeitintervall->setObjectName(QStringLiteral("cmbZeitintervall"));
    platform::Benennen(m_cmbZeitintervall, pro);
    m_cmbZeitintervall->setEditable(false);
    for (const char* t : kIntervalle) m_cmbZeitintervall->addItem(QString::fromUtf8(t));
    // 158 is half the combo's height of 315, rounded up, so it too is centred on the row.
    SetzeGeometrie(m_cmbZeitintervall, 4305, kZeilenMitte[0] - 158, 1110, 315);
    // The combo is no TextFeld and emits no fokusErhalten; the event filter hides the ATA face
    // when the combo gains focus.
    m_cmbZeitintervall->installEventFilter(this);

    Caption("lblInTalktime", "Durchschnittl. Gesprächsdauer:", 1, false);
    m_txtInTalktime = Feld(Eingabe::Talktime, 1);
    Einheit("lblEinheitTalktime", "Sekunden", 1);

    Caption("lblInWrapup", "Durchschnittl. Nacharbeitszeit:", 2, false);
    m_txtInWrapup = Feld(Eingabe::Wrapup, 2);
    Einheit("lblEinheitWrapup", "Sekunden", 2);

    Caption("lblInSLO", "Zumutbare Wartezeit (für Service Level):", 3, false);
    m_txtInSLO = Feld(Eingabe::SLO, 3);
    Einheit("lblEinheitSLO", "Sekunden", 3);

    Caption("lblInSofortaufleger", "Anteil Sofortaufleger in Warteschleife:", 4, false);
    m_txtInSofortaufleger = Feld(Eingabe::Sofortaufleger, 4);
    Einheit("lblEinheitSofortaufleger", "Prozent", 4);

    // Row 6 has a second face while the user is at the ATA input: the caption
    // in two shorter lines and the button "Schätzen" beside it, both laid over
    // the ordinary caption.
    Caption("lblInATA", "Durchschnittl. Wartezeit bis Abbruch (ohne Sofortaufleger):", 5, true);
    m_txtInATA = Feld(Eingabe::ATA, 5);
    // The button ends at 3060, just short of the input at 3120.
    m_cmdEstimate = platform::Knopf(flaeche, "cmdEstimate", QStringLiteral("Schätzen"),
                                    QRect(2250, kZeilenMitte[5] - 165, 810, 330));
    m_cmdEstimate->hide();
    Einheit("lblEinheitATA", "Sekunden", 5);

    // A read-only, frameless, unfocusable text box whose background is the window colour, so it
    // reads as a label. It covers the ordinary caption up to x 2250, where the button begins.
    m_txtATACaption = new QTextEdit(flaeche);
    m_txtATACaption->setObjectName(QStringLiteral("txtATACaption"));
    m_txtATACaption->setPlainText(QStringLiteral("Durchschnittl. Wartezeit bis\nAbbruch (ohne Sofortaufleger):\n"));
    m_txtATACaption->setReadOnly(true);
    m_txtATACaption->setFrameShape(QFrame::NoFrame);
    m_txtATACaption->setFocusPolicy(Qt::NoFocus);
    m_txtATACaption->setTextInteractionFlags(Qt::NoTextInteraction);
    m_txtATACaption->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtATACaption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtATACaption->document()->setDocumentMargin(0);
    {
        QPalette p = m_txtATACaption->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        m_txtATACaption->setPalette(p);
    }
    SetzeGeometrie(m_txtATACaption, kCaptionLinks, kZeilenMitte[5] - 187, 2130, 375);
    m_txtATACaption->hide();
    // The text box was created after the button and would lie over it; raise puts the button back
    // on top.
    m_cmdEstimate->raise();

    Caption("Label2", "Wahrscheinlichkeit des wiederholten Anrufs nach Abbruch:", 6, true);
    m_txtRetryProb = Feld(Eingabe::RetryProb, 6);
    Einheit("lblEinheitRetryProb", "Prozent", 6);
    // Tab from the ATA input reaches "Schätzen" before the next row.
    setTabOrder(m_txtInATA, m_cmdEstimate);
    setTabOrder(m_cmdEstimate, m_txtRetryProb);

    auto Knopf = [&](const char* name, const char* text, int links, int breite) {
        return platform::Knopf(flaeche, name, QString::fromUtf8(text), QRect(links, kKnopfOben, breite, kKnopfHoehe));
    };
    // The three buttons end at 1785, 3450 and 5505, each before the next begins and all inside the
    // width of 5580.
    m_cmdPerf = Knopf("cmdPerf", "Berechne Performance", 75, 1710);
    m_cmdTSR = Knopf("cmdTSR", "Plane Personalbedarf", 1830, 1620);
    m_cmdOptimiere = Knopf("cmdOptimiere", "Kosten/Nutzen Optimierung", 3495, 2010);
}

void FrmHaupt::MenuesAufbauen() {
    using platform::Eintrag;
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    auto T = [](const char* text) { return QString::fromUtf8(text); };
    const QKeySequence keine;

    QMenu* datei = platform::Menue(leiste, "mnuDatei", T("Programm"));
    m_mnuReset = Eintrag(datei, "mnuReset", T("Reset"), QKeySequence(Qt::CTRL | Qt::Key_R));
    m_mnuBeenden = Eintrag(datei, "mnuBeenden", T("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* exe = platform::Menue(leiste, "mnuExe", T("Ausführen"));
    m_mnuCalcPerf = Eintrag(exe, "mnuCalcPerf", T("Berechne Performance"), QKeySequence(Qt::CTRL | Qt::Key_F));
    m_mnuPlanCap = Eintrag(exe, "mnuPlanCap", T("Plane Personalkapazität"), QKeySequence(Qt::CTRL | Qt::Key_K));
    m_mnuOptimiere = Eintrag(exe, "mnuOptimiere", T("Optimiere Kosten/Nutzen"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_mnuEstimateATA = Eintrag(exe, "mnuEstimateATA", T("Schätze Durchschn. Wartezeit bis Abbruch"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    m_mnuGrafik = Eintrag(exe, "mnuGrafik", T("Zeichne Grafik"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The further windows' commands below the windows of one interval.
    const std::vector<Menuebefehl> weitere = m_app.WeitereBefehle();
    if (!weitere.empty()) exe->addSeparator();
    for (const Menuebefehl& b : weitere) {
        // A command without a key gets no shortcut.
        const QKeySequence taste = b.taste.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(b.taste);
        QAction* a = Eintrag(exe, b.name, T(b.text), taste);
        // Each further item opens its window by the command's name.
        connect(a, &QAction::triggered, this, [this, name = b.name] { WeiteresFenster_Click(name); });
    }

    QMenu* einst = platform::Menue(leiste, "mnuEinstellungen", T("Einstellungen"));
    // These items are checkable and have no shortcut; their state is stored by SettingsSchreiben.
    m_mnuSaveSettings = Eintrag(einst, "mnuSaveSettings", T("Einstellungen beim Beenden speichern"), keine, true);
    m_mnuSaveData = Eintrag(einst, "mnuSaveData", T("Daten beim Beenden speichern"), keine, true);
    m_mnuShowDefault = Eintrag(einst, "mnuShowDefault", T("Standard Eingabewerte anzeigen"), keine, true);
    QMenu* waehrung = platform::Untermenue(einst, "mnuCurrencySymbol", T("Währungssymbol..."));
    m_mnuDollar = Eintrag(waehrung, "mnuDollar", T("$"), keine, true);
    m_mnuEuro = Eintrag(waehrung, "mnuEuro", T("€"), keine, true);
    m_mnuPound = Eintrag(waehrung, "mnuPound", T("£"), keine, true);
    m_mnuYen = Eintrag(waehrung, "mnuYen", T("¥"), keine, true);

    QMenu* hilfe = platform::Menue(leiste, "mnuHelp", T("Hilfe"));
    m_mnuHelpTopics = Eintrag(hilfe, "mnuHelpTopics", T("Hilfe Themen"), QKeySequence(Qt::Key_F1));
    m_mnuAbout = Eintrag(hilfe, "mnuAbout", T("Über Telidor"), QKeySequence(Qt::CTRL | Qt::Key_U));
}

void FrmHaupt::Verbinden() {
    for (TextFeld* t : {m_txtInAnzahl, m_txtInTalktime, m_txtInWrapup, m_txtInSLO, m_txtInSofortaufleger,
                        m_txtInATA, m_txtRetryProb}) {
        // textChanged also fires on setText, so loading and reset recheck and clear as well.
        connect(t, &QLineEdit::textChanged, this, &FrmHaupt::EingabeGeaendert);
        // The whole text is selected by the box itself; here only the
        // estimate button follows the focus.
        connect(t, &TextFeld::fokusErhalten, this, [this, t] { SchaetzenZeigen(t == m_txtInATA); });
    }
    // The interval always has a value, so changing it clears results without a numeric recheck.
    connect(m_cmbZeitintervall, &QComboBox::currentIndexChanged, this, [this] { ClearFields(); });

    connect(m_cmdPerf, &QPushButton::clicked, this, &FrmHaupt::cmdPerf_Click);
    connect(m_cmdTSR, &QPushButton::clicked, this, &FrmHaupt::cmdTSR_Click);
    connect(m_cmdOptimiere, &QPushButton::clicked, this, &FrmHaupt::cmdOptimiere_Click);
    connect(m_cmdEstimate, &QPushButton::clicked, this, &FrmHaupt::cmdEstimate_Click);

    connect(m_mnuReset, &QAction::triggered, this, &FrmHaupt::mnuReset_Click);
    // "Beenden" goes through close(), and so through closeEvent, like the frame's close box.
    connect(m_mnuBeenden, &QAction::triggered, this, &QWidget::close);
    // The menu commands run the same handlers as the buttons.
    connect(m_mnuCalcPerf, &QAction::triggered, this, &FrmHaupt::cmdPerf_Click);
    connect(m_mnuPlanCap, &QAction::triggered, this, &FrmHaupt::cmdTSR_Click);
    connect(m_mnuOptimiere, &QAction::triggered, this, &FrmHaupt::cmdOptimiere_Click);
    connect(m_mnuEstimateATA, &QAction::triggered, this, &FrmHaupt::cmdEstimate_Click);
    connect(m_mnuGrafik, &QAction::triggered, this, &FrmHaupt::mnuGrafik_Click);
    for (QAction* a : {m_mnuDollar, m_mnuEuro, m_mnuPound, m_mnuYen})
        connect(a, &QAction::triggered, this, [this, a] { Waehrung(a); });
    connect(m_mnuHelpTopics, &QAction::triggered, this,
            [this] { ShowHelp(this, QLatin1String(hilfethema::EingabeGrundparameter)); });
    connect(m_mnuAbout, &QAction::triggered, this, [] { UeberTelidorZeigen(); });
}

// --- Base parameters -------------------------------------------------------

GrundparameterTexte FrmHaupt::Texte() const {
    // The interval is passed as its displayed text, not its index.
    GrundparameterTexte t;
    t.Anzahl = m_txtInAnzahl->text().toStdString();
    t.Zeitintervall = m_cmbZeitintervall->currentText().toStdString();
    t.Talktime = m_txtInTalktime->text().toStdString();
    t.Wrapup = m_txtInWrapup->text().toStdString();
    t.SLO = m_txtInSLO->text().toStdString();
    t.Sofortaufleger = m_txtInSofortaufleger->text().toStdString();
    t.ATA = m_txtInATA->text().toStdString();
    t.RetryProb = m_txtRetryProb->text().toStdString();
    return t;
}

void FrmHaupt::GrundparameterEinlesen() {
    // Parses the texts, with the regional number reader, into the application's shared parameters.
    telidor::GrundparameterEinlesen(Texte(), platform::Zahlleser(), m_app.Grundparameter);
}

void FrmHaupt::OverflowMessage(std::int16_t code) {
    const OverflowMeldung* m = OverflowMeldungFuer(code);
    // A code without a message shows nothing.
    if (!m) return;
    platform::Fehlermeldung(this, Q(m->titel), Q(m->text));
    // The command may have come from another window: the main window comes
    // to the front with the input to correct.
    if (auto* box = findChild<QLineEdit*>(Q(EingabeName(m->fokus)))) platform::FokusZurKorrektur(box);
}

void FrmHaupt::CheckNumericHaupt() {
    // The graph menu item and every calculation window follow the same flag; the estimate command
    // is never disabled here.
    const bool numerisch = AlleGrundparameterNumerisch(Texte(), platform::Zahlleser());
    m_app.RechnenFreigegeben = numerisch;
    m_cmdPerf->setEnabled(numerisch);
    m_cmdTSR->setEnabled(numerisch);
    m_cmdOptimiere->setEnabled(numerisch);
    for (QAction* a : {m_mnuCalcPerf, m_mnuPlanCap, m_mnuGrafik, m_mnuOptimiere}) a->setEnabled(numerisch);
    for (Fenster f : kRechenfenster) m_app.Rechnend(f).RechnenFreigeben(numerisch);
}

void FrmHaupt::SchaetzungUebernehmen(const std::optional<QString>& ata) {
    // Without an estimate the ATA text stays, but the window and the ATA input still take focus. A
    // new text triggers EingabeGeaendert like typing does.
    if (ata) m_txtInATA->setText(*ata);
    activateWindow();
    m_txtInATA->setFocus(Qt::OtherFocusReason);
}

bool FrmHaupt::Prolog() {
    GrundparameterEinlesen();
    const std::int16_t code = OverflowIndex(m_app.Grundparameter);
    // Zero means no parameter overflows; any other code picks the message and the input to
    // correct.
    if (code == 0) return true;
    OverflowMessage(code);
    return false;
}

void FrmHaupt::EingabeGeaendert() {
    // The commands are enabled or disabled before results are cleared.
    CheckNumericHaupt();
    ClearFields();
}

void FrmHaupt::SchaetzenZeigen(bool zeigen) {
    m_txtATACaption->setVisible(zeigen);
    m_cmdEstimate->setVisible(zeigen);
}

bool FrmHaupt::eventFilter(QObject* objekt, QEvent* event) {
    // The filter only watches; it passes every event on.
    if (objekt == m_cmbZeitintervall && event->type() == QEvent::FocusIn) SchaetzenZeigen(false);
    return QMainWindow::eventFilter(objekt, event);
}

// --- Opening the other windows ---------------------------------------------

void FrmHaupt::RechenfensterOeffnen(Fenster fenster) {
    Rechenfenster& w = m_app.Rechnend(fenster);
    // VorOeffnen runs even when the parameters then fail the check.
    w.VorOeffnen();
    SchaetzenZeigen(false);
    if (!Prolog()) return;
    // A window already open keeps its place and its inputs.
    if (!m_app.Geoeffnet(fenster)) {
        // A window that is not open yet gets a slot's left edge from the application, the common
        // slot top, and its saved inputs.
        const int links = m_app.RechenfensterOeffnen(fenster);
        w.Platzieren(links, Anwendung::kSlotOben);
        w.DateiLesen();
    }
    w.Anzeigen();
}

void FrmHaupt::cmdPerf_Click() { RechenfensterOeffnen(Fenster::CalcPerf); }
void FrmHaupt::cmdTSR_Click() { RechenfensterOeffnen(Fenster::CalcTSR); }
void FrmHaupt::cmdOptimiere_Click() { RechenfensterOeffnen(Fenster::Optimize); }

// The estimate window opens without reading or checking the parameters.
void FrmHaupt::cmdEstimate_Click() { m_app.Anzeigen(Fenster::EstimateATA); }

void FrmHaupt::WeiteresFenster_Click(const char* name) {
    SchaetzenZeigen(false);
    m_app.WeiteresAnzeigen(name);
}

void FrmHaupt::mnuGrafik_Click() {
    m_app.GrafikBefehl().GrafikZeichnen();
}

// --- Clearing, currency, reset --------------------------------------------

void FrmHaupt::ClearFields() { m_app.Ablauf(kClearFields); }

// Example: with € checked, a click on € unchecks it before triggered arrives, so it is checked
// again and nothing changes. A click on $ leaves $ checked, clears the other three and sets the
// symbol to "$".
void FrmHaupt::Waehrung(QAction* gewaehlt) {
    // A click on the checked item leaves it checked and changes nothing.
    if (!gewaehlt->isChecked()) {
        gewaehlt->setChecked(true);
        return;
    }
    for (QAction* a : {m_mnuDollar, m_mnuEuro, m_mnuPound, m_mnuYen})
        if (a != gewaehlt) a->setChecked(false);
    m_app.WaehrungsSymbol = gewaehlt->text();
}

bool FrmHaupt::StandardEingabewerteAnzeigen() const { return m_mnuShowDefault->isChecked(); }

void FrmHaupt::mnuReset_Click() {
    // The reset steps run in a fixed order: close the windows, clear the inputs, apply defaults,
    // reset each window's data, write the file.
    m_app.Ablauf(kResetSchliessen);

    m_txtInAnzahl->setFocus(Qt::OtherFocusReason);

    // Each cleared text disables the commands and clears results through EingabeGeaendert.
    m_txtInAnzahl->setText(QString());
    m_txtInATA->setText(QString());
    m_txtInTalktime->setText(QString());
    m_app.Ablauf(kResetEingabenLeeren);

    const bool standard = StandardEingabewerteAnzeigen();
    // With defaults, SLO becomes 20 and the other three 0. Anzahl, ATA and Talktime stay empty
    // either way, so the commands stay disabled after a reset.
    m_txtInSLO->setText(standard ? QStringLiteral("20") : QString());
    m_txtInWrapup->setText(standard ? QStringLiteral("0") : QString());
    m_txtRetryProb->setText(standard ? QStringLiteral("0") : QString());
    m_txtInSofortaufleger->setText(standard ? QStringLiteral("0") : QString());
    // The interval is reset only when defaults are shown.
    if (standard) m_cmbZeitintervall->setCurrentIndex(0);

    // Each calculation window stores its defaults, though it is closed now.
    m_app.Ablauf(kResetDaten);
    // The reset texts are written to the file at once; a failed write is not reported here.
    DateiSchreiben();
}

// --- Data files ------------------------------------------------------------

void FrmHaupt::SettingsLesen() {
    const datafiles::SettingsDaten s = datafiles::SettingsLesen();
    m_mnuSaveSettings->setChecked(s.SaveSettings);
    m_mnuSaveData->setChecked(s.SaveData);
    m_mnuShowDefault->setChecked(s.ShowDefault);
    m_mnuDollar->setChecked(s.Dollar);
    m_mnuEuro->setChecked(s.Euro);
    m_mnuPound->setChecked(s.Pound);
    // Example: a file with € and ¥ both set shows both checked, and the symbol is "¥".
    m_mnuYen->setChecked(s.Yen);
    // The last checked item in the order $, €, £, ¥ gives the symbol; with
    // none checked the symbol stays as it is.
    for (QAction* a : {m_mnuDollar, m_mnuEuro, m_mnuPound, m_mnuYen})
        if (a->isChecked()) m_app.WaehrungsSymbol = a->text();
}

bool FrmHaupt::SettingsSchreiben() {
    datafiles::SettingsDaten s;
    s.SaveSettings = m_mnuSaveSettings->isChecked();
    s.SaveData = m_mnuSaveData->isChecked();
    s.ShowDefault = m_mnuShowDefault->isChecked();
    s.Dollar = m_mnuDollar->isChecked();
    s.Euro = m_mnuEuro->isChecked();
    s.Pound = m_mnuPound->isChecked();
    s.Yen = m_mnuYen->isChecked();
    // The result tells Beenden whether Settings.dat was written.
    return datafiles::SettingsSchreiben(s);
}

void FrmHaupt::DateiLesen() {
    const GrundparameterTexte t = datafiles::GrundParLesen();
    m_txtInAnzahl->setText(QString::fromStdString(t.Anzahl));
    // findText needs an exact match of the stored text.
    const int intervall = m_cmbZeitintervall->findText(QString::fromStdString(t.Zeitintervall));
    m_cmbZeitintervall->setCurrentIndex(intervall >= 0 ? intervall : 0);
    m_txtInTalktime->setText(QString::fromStdString(t.Talktime));
    m_txtInWrapup->setText(QString::fromStdString(t.Wrapup));
    m_txtInSLO->setText(QString::fromStdString(t.SLO));
    m_txtInSofortaufleger->setText(QString::fromStdString(t.Sofortaufleger));
    m_txtInATA->setText(QString::fromStdString(t.ATA));
    m_txtRetryProb->setText(QString::fromStdString(t.RetryProb));
}

bool FrmHaupt::DateiSchreiben() { return datafiles::GrundParSchreiben(Texte()); }

void FrmHaupt::NotSaveSettings() { m_app.Ablauf(kNotSaveSettings); }

void FrmHaupt::NotSaveData() {
    // The reset also writes GrundPar.dat with the emptied or default inputs; a failure is reported
    // to the application's collection.
    mnuReset_Click();
    if (!DateiSchreiben()) m_app.NichtGespeichert(QStringLiteral("GrundPar.dat"), this);
    m_app.Ablauf(kNotSaveData);
}

// --- Shut-down -------------------------------------------------------------

void FrmHaupt::Beenden() {
    // Every file the windows fail to write while they close is gathered into
    // one message.
    m_app.NichtGespeichertSammeln();
    // Example: Settings.dat fails here and GrundPar.dat fails both here and in NotSaveData; the
    // message lists each file once.
    QStringList fehlt;
    if (!SettingsSchreiben()) fehlt << QStringLiteral("Settings.dat");
    // The estimate is handed over before GrundPar.dat is written.
    m_app.Ablauf(kBeendenSchaetzungUebergeben);
    if (!DateiSchreiben()) fehlt << QStringLiteral("GrundPar.dat");
    m_app.Ablauf(kBeendenSchliessen);
    // These run after the files are written, so they overwrite what was just saved when the
    // matching option is off.
    if (!m_mnuSaveSettings->isChecked()) NotSaveSettings();
    if (!m_mnuSaveData->isChecked()) NotSaveData();
    for (const QString& datei : m_app.NichtGespeichertAbholen())
        if (!fehlt.contains(datei)) fehlt << datei;
    // The options and inputs of this session would be lost without a word:
    // say so once, then end as always.
    if (!fehlt.isEmpty())
        platform::Fehlermeldung(this, QStringLiteral("Speichern"),
                                NichtGespeichertText(fehlt) +
                                    QStringLiteral(" Die Einstellungen und Eingaben dieser Sitzung stehen beim "
                                                   "nächsten Start nicht zur Verfügung."));
}

void FrmHaupt::closeEvent(QCloseEvent* event) {
    // The frame's close box and "Beenden" both end here; closing the main
    // window cannot be cancelled and ends the program.
    event->accept();
    // A later close event, during or after shut-down, does not run Beenden again.
    if (m_beendet) return;
    m_beendet = true;
    Beenden();
    m_app.ProgrammBeenden();
}

FrmHaupt& HauptErzeugen(Anwendung& app) {
    // At most one main window exists; a second call returns the first.
    if (FrmHaupt* haupt = Hauptfenster(app)) return *haupt;
    return app.HauptEinsetzen(std::make_unique<FrmHaupt>(app));
}

// Null when the application has no main widget or it is not a FrmHaupt.
FrmHaupt* Hauptfenster(const Anwendung& app) { return qobject_cast<FrmHaupt*>(app.HauptWidget()); }

}  // namespace telidor::ui
