/*
 * The day-planning window holds two tabs: the day plan (forecast path, targets, plan and cancel
 * with progress, table above chart, message line) and the shift page. It does no planning itself.
 * Its buttons, menu entries and keys emit the window's signals or go to the slots connected in
 * Verbinden, and the owner reports back through SetzeLaeuft, SetzeFortschritt, SetzeMeldung,
 * SetzeDiagramm, SetzeBedarf and SetzeVeraltet. When the shift tab is shown, the menu entries call
 * SchichtenSeite directly instead. BefehleSetzen derives menu enablement from m_laeuft,
 * m_gespeichertFrei and the tab shown, and an application-wide event filter handles Alt, F10 and
 * the table's keys. Settings go out and back in through TagesplanungParDaten (Einstellungen,
 * SetzeEinstellungen).
 */
#include "ui/tagesplanung/frmtagesplanung.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "calc/optimum.h"
#include "calc/personalbedarf.h"
#include "params/zielarten.h"
#include "platform/qtext.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"
#include "ui/tagesplanung/planeingabe.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/zielliste.h"

namespace telidor::ui {

namespace {

using platform::Q;

// The list entry of the cost/benefit optimum, after the six staffing targets.
const char* const kOptimum = "Kosten/Nutzen Optimum";

// First size of the window in pixels: a day of quarter hours shows a screen
// of rows with every column.
constexpr int kBreite = 1060;
// Both sizes are also the fallback in SetzeEinstellungen when a saved width or height is zero or
// negative.
constexpr int kHoehe = 760;

// The program's input box: the window's menu shortcuts win over the box's own
// keys. No button of the window is a default one, so Enter in a box runs the
// box's own command (load the file, plan).
platform::TextFeld* Feld(QWidget* eltern, const char* name, int zeichen) {
    auto* f = new platform::TextFeld(eltern);
    f->setObjectName(QLatin1String(name));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The widest text is `zeichen` digit widths plus 16 pixels for frame and margins; with a
    // 7-pixel digit, 8 characters give at most 72 pixels.
    f->setMaximumWidth(f->fontMetrics().horizontalAdvance(QLatin1Char('0')) * zeichen + 16);
    return f;
}

QLabel* Text(QWidget* eltern, const char* name, const QString& text, QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    // With a buddy, the label's mnemonic (the letter after &) moves the focus to that control;
    // labels without one only show text.
    if (buddy) l->setBuddy(buddy);
    return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    // A focused button without auto-default does not turn into the default for Enter, which keeps
    // the rule stated above Feld.
    k->setAutoDefault(false);
    return k;
}

}  // namespace

FrmTagesplanung::FrmTagesplanung(QAbstractItemModel* modell, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmTagesplanung"));
    setWindowTitle(QStringLiteral("Tagesplanung"));
    FensterRahmen(this, false);
    Aufbauen(modell);
    MenuesAufbauen();
    resize(kBreite, kHoehe);
    // Both run after MenuesAufbauen so that BefehleSetzen finds the actions. The first state is:
    // plan enabled, cancel disabled, progress hidden, and save-as, picture, print and PDF
    // disabled.
    SetzeLaeuft(false);
    SetzeGespeichertFreigabe(false);
    // The filter sees key and mouse events of every widget of the application; eventFilter narrows
    // the menu keys to widgets of this window and the table keys to m_tblPlan.
    qApp->installEventFilter(this);
}

FrmTagesplanung::~FrmTagesplanung() { platform::SteuerelementeTrennen(this); }

void FrmTagesplanung::Aufbauen(QAbstractItemModel* modell) {
    QWidget* flaeche = SeitenAufbauen();
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->addLayout(DateiAufbauen(flaeche));
    spalte->addWidget(ZielAufbauen(flaeche));
    spalte->addLayout(BefehlAufbauen(flaeche));
    // PlanAufbauen only creates m_teiler, and it is added just below with stretch 1 so the
    // splitter gets all spare height.
    PlanAufbauen(flaeche, modell);
    spalte->addWidget(m_teiler, 1);
    m_lblMeldung = Text(flaeche, "lblMeldung", QString());
    m_lblMeldung->setWordWrap(true);
    m_lblMeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(m_lblMeldung);
    // Runs last because it connects the controls created above and calls ZielGewaehlt, which needs
    // every target and cost field.
    Verbinden();
}

// Two pages: the day plan, and the shifts that cover its heads. Gives the
// day plan's page.
QWidget* FrmTagesplanung::SeitenAufbauen() {
    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("tabSeiten"));
    m_seiten->setDocumentMode(true);
    setCentralWidget(m_seiten);
    auto* flaeche = new QWidget(m_seiten);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    m_seiten->addTab(flaeche, QStringLiteral("&Tagesplan"));
    m_schichten = new SchichtenSeite(m_seiten);
    // The shift page must stay at index 1 because SchichtenTitel renames tab 1. The select-all
    // action switches to index 0 to reach the table.
    m_seiten->addTab(m_schichten, QStringLiteral("&Schichten"));
    return flaeche;
}

// The forecast: a path and the two ways to load it.
QHBoxLayout* FrmTagesplanung::DateiAufbauen(QWidget* flaeche) {
    auto* datei = new QHBoxLayout;
    m_txtCsvDatei = new platform::TextFeld(flaeche);
    m_txtCsvDatei->setObjectName(QStringLiteral("txtCsvDatei"));
    m_txtCsvDatei->setAccessibleName(QStringLiteral("Prognose (CSV-Datei)"));
    // The buddy makes Alt+P focus the path box; Enter in the box loads the file (Verbinden).
    datei->addWidget(Text(flaeche, "lblCsvDatei", QStringLiteral("&Prognose (CSV-Datei):"), m_txtCsvDatei));
    datei->addWidget(m_txtCsvDatei, 1);
    m_cmdLaden = Knopf(flaeche, "cmdLaden", QStringLiteral("&Laden"));
    m_cmdOeffnen = Knopf(flaeche, "cmdOeffnen", QStringLiteral("Öff&nen…"));
    datei->addWidget(m_cmdLaden);
    datei->addWidget(m_cmdOeffnen);
    return datei;
}

// The target of every interval, the shrinkage and the optimum's margin and
// cost, with the further targets below them.
QGroupBox* FrmTagesplanung::ZielAufbauen(QWidget* flaeche) {
    auto* ziel = new QGroupBox(QStringLiteral("Ziel jedes Intervalls"), flaeche);
    ziel->setObjectName(QStringLiteral("fraZiel"));
    auto* raster = new QGridLayout(ziel);
    m_cmbZiel = new QComboBox(ziel);
    m_cmbZiel->setObjectName(QStringLiteral("cmbZiel"));
    m_cmbZiel->setAccessibleName(QStringLiteral("Zielvorgabe für"));
    for (std::string_view art : kAlleZielArten) m_cmbZiel->addItem(Q(art));
    // The optimum is the last entry, and ZielGewaehlt treats any entry for which ZielArtAusText
    // gives no kind as the cost/benefit mode.
    m_cmbZiel->addItem(QString::fromUtf8(kOptimum));
    raster->addWidget(Text(ziel, "lblZiel", QStringLiteral("&Zielvorgabe für:"), m_cmbZiel), 0, 0);
    raster->addWidget(m_cmbZiel, 0, 1);
    m_txtZielWert = Feld(ziel, "txtZielWert", 8);
    // Condition and unit start empty; ZielGewaehlt fills them from the kind chosen.
    m_lblZielBedingung = Text(ziel, "lblZielBedingung", QString(), m_txtZielWert);
    m_lblZielEinheit = Text(ziel, "lblZielEinheit", QString());
    raster->addWidget(m_lblZielBedingung, 0, 2, Qt::AlignRight);
    raster->addWidget(m_txtZielWert, 0, 3);
    raster->addWidget(m_lblZielEinheit, 0, 4);
    m_txtShrinkage = Feld(ziel, "txtShrinkage", 8);
    raster->addWidget(Text(ziel, "lblShrinkage", QStringLiteral("Sh&rinkage:"), m_txtShrinkage), 0, 5, Qt::AlignRight);
    raster->addWidget(m_txtShrinkage, 0, 6);
    raster->addWidget(Text(ziel, "lblShrinkageEinheit", QStringLiteral("Prozent")), 0, 7);
    m_txtDeckungsbeitrag = Feld(ziel, "txtDeckungsbeitrag", 8);
    // Both captions start empty until SetzeWaehrung writes them with the currency symbol.
    m_lblDeckungsbeitrag = Text(ziel, "lblDeckungsbeitrag", QString(), m_txtDeckungsbeitrag);
    m_txtKostenTSR = Feld(ziel, "txtKostenTSR", 8);
    m_lblKostenTSR = Text(ziel, "lblKostenTSR", QString(), m_txtKostenTSR);
    m_weitereZiele = new tagesplan::ZielListe(ziel);
    // Row 0 holds the kind, value, unit and shrinkage in columns 0–7, row 1 the further targets
    // across all nine columns, and row 2 margin and cost.
    raster->addWidget(m_weitereZiele, 1, 0, 1, 9);
    raster->addWidget(m_lblDeckungsbeitrag, 2, 0, 1, 2, Qt::AlignRight);
    raster->addWidget(m_txtDeckungsbeitrag, 2, 2);
    raster->addWidget(m_lblKostenTSR, 2, 3, 1, 3, Qt::AlignRight);
    raster->addWidget(m_txtKostenTSR, 2, 6);
    // The empty column 8 takes all spare width, so the controls stay packed at the left.
    raster->setColumnStretch(8, 1);
    m_txtZielWert->setAccessibleName(QStringLiteral("Zielwert"));
    m_txtShrinkage->setAccessibleName(QStringLiteral("Shrinkage in Prozent"));
    m_txtDeckungsbeitrag->setAccessibleName(QStringLiteral("Deckungsbeitrag pro geführtem Gespräch"));
    m_txtKostenTSR->setAccessibleName(QStringLiteral("Kosten eines TSR pro Stunde"));
    return ziel;
}

// The command and its progress.
QHBoxLayout* FrmTagesplanung::BefehlAufbauen(QWidget* flaeche) {
    auto* befehl = new QHBoxLayout;
    m_cmdPlanen = Knopf(flaeche, "cmdPlanen", QStringLiteral("Planen"));
    m_cmdAbbrechen = Knopf(flaeche, "cmdAbbrechen", QStringLiteral("Abbrechen"));
    m_prgPlanen = new QProgressBar(flaeche);
    m_prgPlanen->setObjectName(QStringLiteral("prgPlanen"));
    m_prgPlanen->setTextVisible(true);
    // %v and %m are the value and maximum from SetzeFortschritt, e.g. "12 von 96 Intervallen".
    m_prgPlanen->setFormat(QStringLiteral("%v von %m Intervallen"));
    m_prgPlanen->setAccessibleName(QStringLiteral("Fortschritt der Planung"));
    // The keys named here are the shortcuts given to mnuPlanen and mnuAbbrechen in MenuesAufbauen.
    m_cmdPlanen->setToolTip(QStringLiteral("Jedes Intervall planen (F5 oder Strg+Enter)"));
    m_cmdAbbrechen->setToolTip(QStringLiteral("Die Planung abbrechen (Strg+Punkt)"));
    befehl->addWidget(m_cmdPlanen);
    befehl->addWidget(m_cmdAbbrechen);
    befehl->addWidget(m_prgPlanen, 1);
    return befehl;
}

// The table above the chart.
void FrmTagesplanung::PlanAufbauen(QWidget* flaeche, QAbstractItemModel* modell) {
    m_teiler = new QSplitter(Qt::Vertical, flaeche);
    m_teiler->setObjectName(QStringLiteral("splPlan"));
    m_tblPlan = new QTableView(m_teiler);
    m_tblPlan->setObjectName(QStringLiteral("tblPlan"));
    m_tblPlan->setModel(modell);
    m_tblPlan->setAccessibleName(QStringLiteral("Prognose und Plan"));
    // Tab leaves the table for the next control; the arrow keys move within
    // it, and Tab in a cell being typed into goes on to the next cell.
    m_tblPlan->setTabKeyNavigation(false);
    // Typing any key in a cell starts editing it. The keys eventFilter takes on the table (paste,
    // copy, undo, plain Delete) never reach it.
    m_tblPlan->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    // Row height is the font's line height plus 6 pixels.
    m_tblPlan->verticalHeader()->setDefaultSectionSize(m_tblPlan->fontMetrics().height() + 6);
    m_diagramm = new TagesplanAnsicht(m_teiler);
    m_diagramm->setMinimumHeight(260);
    m_diagramm->setAccessibleName(QStringLiteral("Diagramm des Plans: Anrufe, TSR und Köpfe je Intervall"));
    // Equal factors split spare height evenly between table and chart once the chart is visible.
    m_teiler->setStretchFactor(0, 1);
    m_teiler->setStretchFactor(1, 1);
}

void FrmTagesplanung::Verbinden() {
    connect(m_txtCsvDatei, &QLineEdit::returnPressed, this, &FrmTagesplanung::laden);
    connect(m_cmdLaden, &QPushButton::clicked, this, &FrmTagesplanung::laden);
    connect(m_cmdOeffnen, &QPushButton::clicked, this, &FrmTagesplanung::oeffnen);
    // A cell still being edited is committed first, so the planning reads the model with the typed
    // text.
    connect(m_cmdPlanen, &QPushButton::clicked, this, [this] {
        EingabeAbschliessen();
        emit planen();
    });
    connect(m_cmdAbbrechen, &QPushButton::clicked, this, &FrmTagesplanung::abbrechen);
    // activated fires only on the user's choice, not on setCurrentIndex; SetzeEinstellungen
    // therefore calls ZielGewaehlt itself and emits no vorgabeGeaendert.
    connect(m_cmbZiel, &QComboBox::activated, this, [this] {
        ZielGewaehlt();
        emit vorgabeGeaendert();
    });
    connect(m_weitereZiele, &tagesplan::ZielListe::geaendert, this, &FrmTagesplanung::vorgabeGeaendert);
    connect(m_weitereZiele, &tagesplan::ZielListe::planen, this, &FrmTagesplanung::planen);
    for (QLineEdit* f : {m_txtZielWert, m_txtDeckungsbeitrag, m_txtKostenTSR, m_txtShrinkage}) {
        // textEdited fires only on typing, not on setText, so loading settings does not report a
        // changed input.
        connect(f, &QLineEdit::textEdited, this, &FrmTagesplanung::vorgabeGeaendert);
        connect(f, &QLineEdit::returnPressed, this, &FrmTagesplanung::planen);
    }
    // Makes labels and enablement match the entry shown before any choice.
    ZielGewaehlt();
    // Hidden until SetzeDiagramm receives points.
    m_diagramm->hide();
    // Menu enablement depends on the tab shown, so it is recomputed on each tab switch and
    // whenever the shift page reports a change.
    connect(m_seiten, &QTabWidget::currentChanged, this, &FrmTagesplanung::BefehleSetzen);
    connect(m_schichten, &SchichtenSeite::BefehleGeaendert, this, &FrmTagesplanung::BefehleSetzen);
    connect(m_schichten, &SchichtenSeite::ErgebnisVeraltet, this, &FrmTagesplanung::SchichtenTitel);
    connect(m_schichten, &SchichtenSeite::ErgebnisNeu, this, &FrmTagesplanung::SchichtenTitel);
}

void FrmTagesplanung::SchichtenTitel() {
    // A shift plan that no longer fits is told on the tab too, seen from the day plan.
    m_seiten->setTabText(1, m_schichten->ErgebnisVeraltetGezeigt() ? QStringLiteral("&Schichten (veraltet)")
                                                                    : QStringLiteral("&Schichten"));
}

bool FrmTagesplanung::SchichtenGezeigt() const { return m_seiten->currentWidget() == m_schichten; }

void FrmTagesplanung::EingabeAbschliessen() {
    // Taking the focus from the cell's editor makes the table take its text.
    QWidget* fokus = QApplication::focusWidget();
    // Only a widget inside the table other than the table itself (a cell editor) loses focus;
    // otherwise nothing changes.
    if (fokus && fokus != m_tblPlan && m_tblPlan->isAncestorOf(fokus)) m_tblPlan->setFocus(Qt::OtherFocusReason);
}

void FrmTagesplanung::MenueOeffnen() {
    // The first menu is "Fenster" (MenuesAufbauen). An empty menu bar does nothing.
    if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().first());
}

void FrmTagesplanung::BefehleSetzen() {
    // Returns while the menu actions do not exist yet.
    if (!m_mnuPlanen) return;
    const bool schichten = SchichtenGezeigt();
    // On the day plan, plan and cancel are opposite by m_laeuft. For example, running with nothing
    // saved gives plan off, cancel on, and save-as, picture, print and PDF off. On the shift tab
    // the shift page decides each of these.
    m_mnuPlanen->setEnabled(schichten ? m_schichten->KannPlanen() : !m_laeuft);
    m_mnuAbbrechen->setEnabled(schichten ? m_schichten->KannAbbrechen() : m_laeuft);
    m_mnuSpeichernUnter->setEnabled(!schichten && m_gespeichertFrei);
    for (QAction* a : {m_mnuBildSpeichern, m_mnuDrucken, m_mnuPdf})
        a->setEnabled(schichten ? m_schichten->KannAusgeben() : m_gespeichertFrei);
}

void FrmTagesplanung::MenuesAufbauen() {
    using platform::Eintrag;
    // FensterMenue gives the close action, which just closes this window.
    QAction* schliessen = FensterMenue(this);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    // The window's "Fenster" menu comes first, as in every window.
    if (QMenu* fenster = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFenster"))) fenster->setTitle(QStringLiteral("&Fenster"));
    schliessen->setText(QStringLiteral("&Schließen"));

    QMenu* datei = platform::Menue(menuBar(), "mnuDatei", QStringLiteral("&Datei"));
    QAction* oeffnen = Eintrag(datei, "mnuOeffnen", QStringLiteral("Ö&ffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_mnuSpeichernUnter = Eintrag(datei, "mnuSpeichernUnter", QStringLiteral("Speichern &unter…"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    datei->addSeparator();
    m_mnuBildSpeichern = Eintrag(datei, "mnuBildSpeichern", QStringLiteral("&Bild speichern…"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    m_mnuDrucken = Eintrag(datei, "mnuDrucken", QStringLiteral("&Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    m_mnuPdf = Eintrag(datei, "mnuPdf", QStringLiteral("Als &PDF speichern…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(oeffnen, &QAction::triggered, this, &FrmTagesplanung::oeffnen);
    connect(m_mnuSpeichernUnter, &QAction::triggered, this, &FrmTagesplanung::speichernUnter);
    // Picture, print and PDF of the tab shown.
    connect(m_mnuBildSpeichern, &QAction::triggered, this, [this] {
        if (SchichtenGezeigt()) m_schichten->BildSpeichernWaehlen();
        else emit bildSpeichern();
    });
    connect(m_mnuDrucken, &QAction::triggered, this, [this] {
        if (SchichtenGezeigt()) m_schichten->DruckenWaehlen();
        else emit drucken();
    });
    connect(m_mnuPdf, &QAction::triggered, this, [this] {
        if (SchichtenGezeigt()) m_schichten->PdfWaehlen();
        else emit pdfSpeichern();
    });

    // The table's own keys, shown here to be found; the keys work in the
    // table, so that in an input box they keep their usual meaning.
    QMenu* bearbeiten = platform::Menue(menuBar(), "mnuBearbeiten", QStringLiteral("&Bearbeiten"));
    // The key after the tab character is display text only: these four get no key sequence here,
    // so in a box the keys keep their usual meaning and eventFilter handles them on the table.
    QAction* zurueck = Eintrag(bearbeiten, "mnuRueckgaengig", QStringLiteral("&Rückgängig\tStrg+Z"));
    bearbeiten->addSeparator();
    QAction* kopieren = Eintrag(bearbeiten, "mnuKopieren", QStringLiteral("&Kopieren\tStrg+C"));
    QAction* einfuegen = Eintrag(bearbeiten, "mnuEinfuegen", QStringLiteral("&Einfügen\tStrg+V"));
    QAction* alles = Eintrag(bearbeiten, "mnuAllesMarkieren", QStringLiteral("&Alles markieren\tStrg+A"));
    bearbeiten->addSeparator();
    QAction* leeren = Eintrag(bearbeiten, "mnuZellenLeeren", QStringLiteral("Zellen &leeren\tEntf"));
    // Unlike the entries above, this one gets a real shortcut.
    QAction* loeschen = Eintrag(bearbeiten, "mnuZeilenLoeschen", QStringLiteral("&Zeilen löschen"),
                                QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zurueck, &QAction::triggered, this, &FrmTagesplanung::zuruecknehmen);
    connect(kopieren, &QAction::triggered, this, &FrmTagesplanung::kopieren);
    connect(einfuegen, &QAction::triggered, this, &FrmTagesplanung::einfuegen);
    connect(alles, &QAction::triggered, this, [this] {
        // The table is on the day plan tab, so that tab is shown first.
        m_seiten->setCurrentIndex(0);
        m_tblPlan->setFocus();
        m_tblPlan->selectAll();
    });
    connect(leeren, &QAction::triggered, this, &FrmTagesplanung::zellenLeeren);
    connect(loeschen, &QAction::triggered, this, &FrmTagesplanung::zeilenLoeschen);

    // "Planen" has keys of its own: Ctrl+B is "Beenden" in the main window.
    QMenu* exe = platform::Menue(menuBar(), "mnuExe", QStringLiteral("&Ausführen"));
    m_mnuPlanen = Eintrag(exe, "mnuPlanen", QStringLiteral("&Planen"), QKeySequence(Qt::Key_F5));
    // Replaces the single F5 with three keys: F5, Ctrl+Return on the main keyboard and Ctrl+Enter
    // on the keypad.
    m_mnuPlanen->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                               QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_mnuAbbrechen = Eintrag(exe, "mnuAbbrechen", QStringLiteral("&Abbrechen"), QKeySequence(Qt::CTRL | Qt::Key_Period));
    connect(m_mnuPlanen, &QAction::triggered, this, [this] {
        // The shift tab plans its shifts directly; the day plan first commits a cell being edited,
        // as the Planen button does.
        if (SchichtenGezeigt()) {
            m_schichten->Planen();
            return;
        }
        EingabeAbschliessen();
        emit planen();
    });
    connect(m_mnuAbbrechen, &QAction::triggered, this, [this] {
        if (SchichtenGezeigt()) m_schichten->Abbrechen();
        else emit abbrechen();
    });

    HilfeMenue(this, hilfethema::Tagesplanung);
    // The help menu's title and entries are renamed by their object names; entries with other
    // names keep their text.
    if (QMenu* hilfe = menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"))) {
        hilfe->setTitle(QStringLiteral("&Hilfe"));
        for (QAction* a : hilfe->actions()) {
            if (a->objectName() == QLatin1String("mnuHelpTopics")) a->setText(QStringLiteral("&Hilfe Themen"));
            if (a->objectName() == QLatin1String("mnuAbout")) a->setText(QStringLiteral("Ü&ber Telidor"));
        }
    }
    // F10 opens the menu, as Alt alone does (eventFilter).
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &FrmTagesplanung::MenueOeffnen);
}

bool FrmTagesplanung::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(objekt);
        // Only events for widgets of this window count; the filter sees the whole application.
        const bool hier = w && w->window() == this;
        // Alt pressed and released alone opens the menu.
        if (event->type() == QEvent::KeyPress)
            m_altAllein = hier && k->key() == Qt::Key_Alt && !k->isAutoRepeat();
        else if (hier && k->key() == Qt::Key_Alt && m_altAllein) {
            m_altAllein = false;
            // The release is swallowed even when an open popup prevents the menu from opening.
            if (!QApplication::activePopupWidget()) MenueOeffnen();
            return true;
        }
        // An Alt+letter that no mnemonic took is not typed into a box (AltGr,
        // which writes characters, comes with Ctrl or without Alt).
        if (event->type() == QEvent::KeyPress && hier && qobject_cast<QLineEdit*>(objekt) &&
            (k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier) && !k->text().isEmpty())
            return true;
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Alt+letter of a mnemonic reaches no one as a key press.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) m_altAllein = false;
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Alt held during a click must not open the menu on release.
        m_altAllein = false;
    }
    // In the table (not in a cell being edited): Ctrl+V pastes rows, Ctrl+C
    // copies the chosen cells, Ctrl+Z takes the last change back, Delete
    // empties the chosen cells.
    if (objekt == m_tblPlan && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->matches(QKeySequence::Paste)) {
            emit einfuegen();
            return true;
        }
        if (k->matches(QKeySequence::Copy)) {
            emit kopieren();
            return true;
        }
        if (k->matches(QKeySequence::Undo)) {
            emit zuruecknehmen();
            return true;
        }
        // Only a plain Delete; Shift+Delete and other combinations pass on.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            emit zellenLeeren();
            return true;
        }
    }
    // Returning true above stops the event; everything else goes on to its widget.
    return QMainWindow::eventFilter(objekt, event);
}

void FrmTagesplanung::ZielGewaehlt() {
    const std::optional<ZielArt> art = ZielArtAusText(m_cmbZiel->currentText().toStdString());
    // The labels change only when the entry names a kind; with the optimum they keep their last
    // text but are disabled.
    if (art) {
        const calc::ZielBeschriftung b = calc::ZielBeschriftungFuer(*art);
        m_lblZielBedingung->setText(QString::fromUtf8(b.Bedingung));
        m_lblZielEinheit->setText(QString::fromUtf8(b.Einheit));
    }
    for (QWidget* w : {static_cast<QWidget*>(m_lblZielBedingung), static_cast<QWidget*>(m_txtZielWert),
                       static_cast<QWidget*>(m_lblZielEinheit), static_cast<QWidget*>(m_weitereZiele)})
        w->setEnabled(art.has_value());
    // This group is always enabled exactly when the group above is disabled.
    for (QWidget* w : {static_cast<QWidget*>(m_lblDeckungsbeitrag), static_cast<QWidget*>(m_txtDeckungsbeitrag),
                       static_cast<QWidget*>(m_lblKostenTSR), static_cast<QWidget*>(m_txtKostenTSR)})
        w->setEnabled(!art.has_value());
}

QString FrmTagesplanung::Pfad() const { return m_txtCsvDatei->text(); }

void FrmTagesplanung::SetzeEinstellungen(const datafiles::TagesplanungParDaten& d) {
    m_txtCsvDatei->setText(QString::fromStdString(d.Datei));
    // The optimum is saved under kTagesplanungOptimum and shown under kOptimum, so it is mapped
    // both ways (see Einstellungen).
    const QString ziel = d.Ziel == datafiles::kTagesplanungOptimum ? QString::fromUtf8(kOptimum)
                                                                   : QString::fromStdString(d.Ziel);
    // findText gives -1 for a saved text no longer in the list; std::max turns that into the first
    // entry.
    m_cmbZiel->setCurrentIndex(std::max(0, m_cmbZiel->findText(ziel)));
    // setCurrentIndex emits no activated, so labels and enablement are updated here.
    ZielGewaehlt();
    m_txtZielWert->setText(QString::fromStdString(d.Zielwert));
    m_weitereZiele->Setzen(d.WeitereZiele);
    m_txtDeckungsbeitrag->setText(QString::fromStdString(d.Deckungsbeitrag));
    m_txtKostenTSR->setText(QString::fromStdString(d.KostenTSR));
    m_txtShrinkage->setText(QString::fromStdString(d.Shrinkage));
    m_schichten->EinstellungenSetzen(d);
    QHeaderView* kopf = m_tblPlan->horizontalHeader();
    // Without saved widths the columns fit their contents. With them, as many columns get their
    // widths as both lists have: 5 saved widths and 8 columns set the first 5 and leave 3 as they
    // are.
    if (d.Spalten.empty()) m_tblPlan->resizeColumnsToContents();
    for (std::size_t i = 0; i < d.Spalten.size() && static_cast<int>(i) < kopf->count(); ++i)
        kopf->resizeSection(static_cast<int>(i), d.Spalten[i]);
    // A width or height of zero or less falls back to the first size.
    resize(d.Breite > 0 ? d.Breite : kBreite, d.Hoehe > 0 ? d.Hoehe : kHoehe);
}

datafiles::TagesplanungParDaten FrmTagesplanung::Einstellungen() const {
    datafiles::TagesplanungParDaten d;
    d.Datei = m_txtCsvDatei->text().toStdString();
    d.Ziel = m_cmbZiel->currentText() == QString::fromUtf8(kOptimum) ? std::string(datafiles::kTagesplanungOptimum)
                                                                      : m_cmbZiel->currentText().toStdString();
    d.Zielwert = m_txtZielWert->text().toStdString();
    d.WeitereZiele = m_weitereZiele->Ziele();
    d.Deckungsbeitrag = m_txtDeckungsbeitrag->text().toStdString();
    d.KostenTSR = m_txtKostenTSR->text().toStdString();
    d.Shrinkage = m_txtShrinkage->text().toStdString();
    const QHeaderView* kopf = m_tblPlan->horizontalHeader();
    // Every column's width is saved, input and result columns alike.
    for (int i = 0; i < kopf->count(); ++i) d.Spalten.push_back(kopf->sectionSize(i));
    d.Breite = width();
    d.Hoehe = height();
    // The shift page adds its own settings to the same record.
    m_schichten->EinstellungenLesen(d);
    return d;
}

void FrmTagesplanung::SetzeWaehrung(const QString& symbol) {
    const std::string w = symbol.toStdString();
    // Until this is called the two captions are empty.
    m_lblDeckungsbeitrag->setText(QString::fromStdString(calc::DeckungsbeitragCaption(w)));
    m_lblKostenTSR->setText(QString::fromStdString(calc::KostenTSRCaption(w)));
}

std::pair<int, int> FrmTagesplanung::AktuelleZelle() const {
    const QModelIndex i = m_tblPlan->currentIndex();
    // (-1, -1) when there is no current cell.
    return i.isValid() ? std::pair{i.row(), i.column()} : std::pair{-1, -1};
}

std::vector<int> FrmTagesplanung::GewaehlteZeilen() const {
    std::vector<int> z;
    // One entry per selected index, so a row with three selected cells appears three times, in
    // selection order.
    for (const QModelIndex& i : m_tblPlan->selectionModel()->selectedIndexes()) z.push_back(i.row());
    // Without a selection the current row stands in; with neither, the list is empty.
    if (z.empty() && m_tblPlan->currentIndex().isValid()) z.push_back(m_tblPlan->currentIndex().row());
    return z;
}

QItemSelectionModel* FrmTagesplanung::Auswahl() const { return m_tblPlan->selectionModel(); }

void FrmTagesplanung::SetzeLaeuft(bool laeuft) {
    m_laeuft = laeuft;
    m_cmdPlanen->setEnabled(!laeuft);
    m_cmdAbbrechen->setEnabled(laeuft);
    m_prgPlanen->setVisible(laeuft);
    // Keeps the menu in step with the buttons.
    BefehleSetzen();
}

void FrmTagesplanung::SetzeFortschritt(int wert, int bis) {
    // The range is set first because QProgressBar ignores a value outside its current range; 50
    // against an old maximum of 10 would be lost.
    m_prgPlanen->setRange(0, bis);
    m_prgPlanen->setValue(wert);
}

void FrmTagesplanung::SetzeMeldung(const QString& text) { m_lblMeldung->setText(text); }

void FrmTagesplanung::SetzeGespeichertFreigabe(bool frei) {
    m_gespeichertFrei = frei;
    BefehleSetzen();
}

void FrmTagesplanung::SetzeDiagramm(std::vector<PlanPunkt> punkte) {
    // Without a plan the table has the whole height.
    m_diagramm->setVisible(!punkte.empty());
    m_diagramm->DatenSetzen(std::move(punkte));
}

void FrmTagesplanung::SetzeBedarf(const std::vector<plan::PlanZeile>& zeilen) {
    // The interval length is the planned rows' own, so that a plan of one
    // interval still has one.
    m_schichten->BedarfSetzen(zeilen, zeilen.empty() ? 0 : zeilen.front().gp.Laenge);
}

bool FrmTagesplanung::BildSpeichern(const QString& pfad, QString* fehler) const {
    // Only the chart is saved, not the table.
    return m_diagramm->BildSpeichern(pfad, fehler);
}

void FrmTagesplanung::SetzeVeraltet(bool veraltet) {
    // An empty text removes the hint.
    m_diagramm->Diagramm()->HinweisSetzen(
        veraltet ? QStringLiteral("Veraltet: die Eingaben haben sich seit der Planung geändert") : QString());
}

void FrmTagesplanung::SpaltenEinpassen() { m_tblPlan->resizeColumnsToContents(); }

void FrmTagesplanung::ErgebnisspaltenEinpassen() {
    // The result columns fitted to the values just planned and to their
    // headers (also when every row was refused and the columns are empty);
    // the input columns keep the widths the user gave them.
    m_tblPlan->resizeColumnToContents(tagesplan::kIntervall);  // now with the busiest interval
    m_tblPlan->resizeColumnToContents(tagesplan::kAnzahl);     // and the total of the calls
    // The columns from kEingabespalten on are the result columns.
    for (int c = tagesplan::kEingabespalten; c < m_tblPlan->model()->columnCount(); ++c)
        m_tblPlan->resizeColumnToContents(c);
}

void FrmTagesplanung::closeEvent(QCloseEvent* event) {
    // Each close is accepted. Only the first one emits geschlossen, and later ones are accepted
    // silently.
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    emit geschlossen();
}

}  // namespace telidor::ui
