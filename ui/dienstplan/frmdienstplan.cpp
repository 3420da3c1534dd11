/*
 * Builds the roster window from four tab pages over models owned by the caller, adds its menus,
 * and turns clicks, menu entries and keys into either direct model calls (staff rows, wish cells,
 * pinned roster cells) or signals for the owner (planning, import, export, output, new register).
 * The constructor must build the pages and menus before it first sets the run and publish state,
 * because those setters touch buttons and actions created there. Key presses in the wish grid and
 * the roster reach WunschTaste and PlanTaste through eventFilter. SetzeLaeuft and
 * SetzeVeroeffentlichtFrei share m_laeuft and m_veroeffentlichtFrei, so "Veröffentlichen" stays
 * off during a run and comes back afterwards. The settings pass both ways as the strings of
 * DienstplanParDaten.
 */
#include "ui/dienstplan/frmdienstplan.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "dienstplan/eingabe.h"
#include "platform/steuerelemente.h"
#include "ui/app/fensterbausteine.h"
#include "ui/dienstplan/tabellen.h"

namespace telidor::ui::dienstplanung {

namespace {

// Default window size, used at construction and whenever the stored width or height is not above
// zero.
constexpr int kBreite = 1100, kHoehe = 720;

// Gives each control an object name and an accessible name, by which it can be found with
// findChild or read out by a screen reader.
template <typename T>
T* Element(QWidget* eltern, const char* name, const QString& zugang) {
    auto* w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    w->setAccessibleName(zugang);
    return w;
}

// A button with an object name and its text; auto-default is off.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    k->setAutoDefault(false);
    return k;
}

// Tab key navigation is off, so Tab moves focus out of the table instead of from cell to cell;
// each row is the font's height plus 8 pixels, each column 72 pixels unless a page sets it
// otherwise.
QTableView* Tabelle(QWidget* eltern, const char* name, const QString& zugang, QAbstractItemModel* m) {
    auto* t = Element<QTableView>(eltern, name, zugang);
    t->setModel(m);
    t->setTabKeyNavigation(false);
    t->horizontalHeader()->setDefaultSectionSize(72);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    return t;
}

// A spin box limited to von..bis; values set outside this range are clamped by QSpinBox.
QSpinBox* Zahl(QWidget* eltern, const char* name, const QString& zugang, int von, int bis) {
    auto* s = Element<QSpinBox>(eltern, name, zugang);
    s->setRange(von, bis);
    return s;
}

// Days are counted from 1 January 1970: tag 0 is 01.01.1970 and tag 365 is 01.01.1971. AlsTag is
// the inverse; both link the date edit to LiesDatum and DatumText.
QDate AlsQDate(int tag) { return QDate(1970, 1, 1).addDays(tag); }
int AlsTag(const QDate& d) { return static_cast<int>(QDate(1970, 1, 1).daysTo(d)); }

}  // namespace

// Keeps the three model pointers that the lambdas and key handlers use. The tabs are added in the
// order Personal, Wünsche, Bedarf, Dienstplan. MenuesAufbauen has to run before SetzeLaeuft, which
// enables m_mnuPlanen and m_mnuAbbrechen.
FrmDienstplan::FrmDienstplan(const Modelle& m, QWidget* parent)
    : QMainWindow(parent), m_wuensche(m.wuensche), m_plan(m.plan), m_personal(m.personal) {
    setObjectName(QStringLiteral("frmDienstplan"));
    setWindowTitle(QStringLiteral("Dienstplan"));
    FensterRahmen(this, false);
    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("tabSeiten"));
    m_seiten->setDocumentMode(true);
    setCentralWidget(m_seiten);
    m_seiten->addTab(PersonalSeite(m.personal), QStringLiteral("P&ersonal"));
    m_seiten->addTab(WunschSeite(m.wuensche), QStringLiteral("&Wünsche"));
    m_seiten->addTab(BedarfSeite(m.bedarf), QStringLiteral("&Bedarf"));
    m_seiten->addTab(PlanSeite(m.plan, m.abdeckung), QStringLiteral("&Dienstplan"));
    MenuesAufbauen();
    resize(kBreite, kHoehe);
    SetzeLaeuft(false);
    SetzeVeroeffentlichtFrei(false);
}

FrmDienstplan::~FrmDienstplan() { platform::SteuerelementeTrennen(this); }

// The staff page: the register's state with the "Neues Register" button (SetzeRegister shows it
// only while no register is open), the editable staff table, a red line for refused entries, and
// the add, remove, import and export buttons.
QWidget* FrmDienstplan::PersonalSeite(TextModell* m) {
    auto* s = new QWidget(m_seiten);
    s->setObjectName(QStringLiteral("seitePersonal"));
    auto* v = new QVBoxLayout(s);
    auto* kopf = new QHBoxLayout;
    m_lblRegister = new QLabel(s);
    m_lblRegister->setObjectName(QStringLiteral("lblRegister"));
    m_lblRegister->setWordWrap(true);
    m_lblRegister->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cmdNeuesRegister = Knopf(s, "cmdNeuesRegister", QStringLiteral("&Neues Register…"));
    kopf->addWidget(m_lblRegister, 1);
    kopf->addWidget(m_cmdNeuesRegister);
    v->addLayout(kopf);
    m_tblPersonal = Tabelle(s, "tblPersonal", QStringLiteral("Personal"), m);
    m_tblPersonal->horizontalHeader()->setDefaultSectionSize(110);
    v->addWidget(m_tblPersonal, 1);
    m_lblPersonalMeldung = new QLabel(s);
    m_lblPersonalMeldung->setObjectName(QStringLiteral("lblPersonalMeldung"));
    m_lblPersonalMeldung->setWordWrap(true);
    m_lblPersonalMeldung->setStyleSheet(QStringLiteral("color: #b00000"));
    v->addWidget(m_lblPersonalMeldung);
    auto* knoepfe = new QHBoxLayout;
    auto* neu = Knopf(s, "cmdPersonalNeu", QStringLiteral("&Hinzufügen"));
    auto* weg = Knopf(s, "cmdPersonalEntfernen", QStringLiteral("E&ntfernen"));
    auto* ein = Knopf(s, "cmdPersonalImport", QStringLiteral("&Importieren…"));
    auto* aus = Knopf(s, "cmdPersonalExport", QStringLiteral("E&xportieren…"));
    for (QPushButton* k : {neu, weg}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    for (QPushButton* k : {ein, aus}) knoepfe->addWidget(k);
    v->addLayout(knoepfe);
    // Appends a row, then makes the first cell of the last row current and focuses the table, so
    // typing can start at once.
    connect(neu, &QPushButton::clicked, this, [this] {
        m_personal->Anfuegen();
        m_tblPersonal->setCurrentIndex(m_personal->index(m_personal->rowCount() - 1, 0));
        m_tblPersonal->setFocus();
    });
    // selectedIndexes returns one index per selected cell, so a row appears once for each selected
    // cell: selecting (2,0), (2,1) and (4,0) gives {2, 2, 4}. With no selection, only the current
    // row is removed.
    connect(weg, &QPushButton::clicked, this, [this] {
        std::vector<int> zeilen;
        for (const QModelIndex& i : m_tblPersonal->selectionModel()->selectedIndexes()) zeilen.push_back(i.row());
        if (zeilen.empty() && m_tblPersonal->currentIndex().isValid()) zeilen.push_back(m_tblPersonal->currentIndex().row());
        m_personal->Entfernen(zeilen);
    });
    connect(ein, &QPushButton::clicked, this, &FrmDienstplan::personalImportieren);
    connect(aus, &QPushButton::clicked, this, &FrmDienstplan::personalExportieren);
    connect(m_cmdNeuesRegister, &QPushButton::clicked, this, &FrmDienstplan::neuesRegister);
    // A refusal from the model is shown under the table, and the next accepted change clears it.
    connect(m, &TextModell::abgelehnt, this, &FrmDienstplan::SetzePersonalMeldung);
    connect(m, &TextModell::geaendert, this, [this] { m_lblPersonalMeldung->clear(); });
    return s;
}

// The wish grid has editing off and this window as its event filter, so cells change only by
// clicks and keys that go through Weiter and SetzeGewicht.
QWidget* FrmDienstplan::WunschSeite(WunschModell* m) {
    auto* s = new QWidget(m_seiten);
    s->setObjectName(QStringLiteral("seiteWuensche"));
    auto* v = new QVBoxLayout(s);
    auto* hinweis = new QLabel(QStringLiteral("Ein Klick oder die Leertaste schaltet die Zelle weiter: kein Wunsch, frei, "
                                              "an einer Schicht, aus einer Schicht. Eine Ziffer setzt das Gewicht."),
                               s);
    hinweis->setObjectName(QStringLiteral("lblWunschHinweis"));
    hinweis->setWordWrap(true);
    v->addWidget(hinweis);
    m_tblWuensche = Tabelle(s, "tblWuensche", QStringLiteral("Wünsche je Mitarbeiter und Tag"), m);
    m_tblWuensche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblWuensche->installEventFilter(this);
    v->addWidget(m_tblWuensche, 1);
    auto* unten = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("&Gewicht neuer Wünsche:"), s);
    m_spnWunschGewicht = Zahl(s, "spnWunschGewicht", QStringLiteral("Gewicht neuer Wünsche"), 0, 1000000);
    m_spnWunschGewicht->setValue(1);
    lbl->setBuddy(m_spnWunschGewicht);
    auto* ein = Knopf(s, "cmdWuenscheImport", QStringLiteral("I&mportieren…"));
    auto* aus = Knopf(s, "cmdWuenscheExport", QStringLiteral("Ex&portieren…"));
    unten->addWidget(lbl);
    unten->addWidget(m_spnWunschGewicht);
    unten->addStretch(1);
    unten->addWidget(ein);
    unten->addWidget(aus);
    v->addLayout(unten);
    // The kind is read before the step. Only a step out of "frei" takes the weight from the spin
    // box; WunschTaste repeats the same rule for Space and Enter.
    connect(m_tblWuensche, &QTableView::clicked, this, [this](const QModelIndex& i) {
        const auto vorher = m_wuensche->Zelle(i.row(), i.column()).art;
        m_wuensche->Weiter(i);
        if (vorher == Wunschzelle::Art::frei) m_wuensche->SetzeGewicht(i, m_spnWunschGewicht->value());
    });
    connect(ein, &QPushButton::clicked, this, &FrmDienstplan::wuenscheImportieren);
    connect(aus, &QPushButton::clicked, this, &FrmDienstplan::wuenscheExportieren);
    return s;
}

// The cover page: the period (weeks 1..53), the source of the cover (day plan or CSV files), and
// the weights and rules (weights 0..1000000, time limit 1..36000 seconds, rest time as free text).
QWidget* FrmDienstplan::BedarfSeite(TextModell* m) {
    auto* s = new QWidget(m_seiten);
    s->setObjectName(QStringLiteral("seiteBedarf"));
    auto* v = new QVBoxLayout(s);
    auto* oben = new QHBoxLayout;
    auto* zeitraum = new QGroupBox(QStringLiteral("Zeitraum"), s);
    auto* fz = new QFormLayout(zeitraum);
    m_dtBeginn = Element<QDateEdit>(zeitraum, "dtBeginn", QStringLiteral("Erster Tag"));
    m_dtBeginn->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_dtBeginn->setCalendarPopup(true);
    m_spnWochen = Zahl(zeitraum, "spnWochen", QStringLiteral("Wochen"), 1, 53);
    fz->addRow(QStringLiteral("Erster &Tag:"), m_dtBeginn);
    fz->addRow(QStringLiteral("W&ochen:"), m_spnWochen);
    auto* quelle = new QGroupBox(QStringLiteral("Bedarf je Tag und Schicht"), s);
    auto* vq = new QVBoxLayout(quelle);
    m_optTagesplanung = Element<QRadioButton>(quelle, "optTagesplanung", QStringLiteral("Aus dem Schichtplan der Tagesplanung"));
    m_optTagesplanung->setText(QStringLiteral("Aus dem &Schichtplan der Tagesplanung"));
    m_optDatei = Element<QRadioButton>(quelle, "optDatei", QStringLiteral("Aus CSV-Dateien"));
    m_optDatei->setText(QStringLiteral("Aus &CSV-Dateien (Schichtarten und Bedarf)"));
    auto* dateien = new QHBoxLayout;
    auto* arten = Knopf(quelle, "cmdArtenLaden", QStringLiteral("Schicht&arten laden…"));
    auto* bedarf = Knopf(quelle, "cmdBedarfLaden", QStringLiteral("Bedarf &laden…"));
    dateien->addWidget(arten);
    dateien->addWidget(bedarf);
    dateien->addStretch(1);
    vq->addWidget(m_optTagesplanung);
    vq->addWidget(m_optDatei);
    vq->addLayout(dateien);
    auto* gewichte = new QGroupBox(QStringLiteral("Gewichte und Regeln"), s);
    auto* fg = new QFormLayout(gewichte);
    m_spnGewichtUnter = Zahl(gewichte, "spnGewichtUnter", QStringLiteral("Gewicht je fehlendem Kopf"), 0, 1000000);
    m_spnGewichtUeber = Zahl(gewichte, "spnGewichtUeber", QStringLiteral("Gewicht je Kopf zu viel"), 0, 1000000);
    m_spnAenderungsgewicht = Zahl(gewichte, "spnAenderungsgewicht", QStringLiteral("Gewicht je Änderung beim erneuten Planen"), 0, 1000000);
    m_txtRuhezeit = Element<QLineEdit>(gewichte, "txtRuhezeit", QStringLiteral("Ruhezeit hh:mm"));
    m_spnZeitlimit = Zahl(gewichte, "spnZeitlimit", QStringLiteral("Zeitlimit in Sekunden"), 1, 36000);
    fg->addRow(QStringLiteral("Je fehlendem &Kopf:"), m_spnGewichtUnter);
    fg->addRow(QStringLiteral("Je Kopf zu &viel:"), m_spnGewichtUeber);
    fg->addRow(QStringLiteral("Je Ä&nderung:"), m_spnAenderungsgewicht);
    fg->addRow(QStringLiteral("&Ruhezeit (hh:mm):"), m_txtRuhezeit);
    fg->addRow(QStringLiteral("&Zeitlimit (s):"), m_spnZeitlimit);
    oben->addWidget(zeitraum);
    oben->addWidget(quelle, 1);
    oben->addWidget(gewichte);
    v->addLayout(oben);
    m_lblBedarfStand = new QLabel(s);
    m_lblBedarfStand->setObjectName(QStringLiteral("lblBedarfStand"));
    m_lblBedarfStand->setWordWrap(true);
    v->addWidget(m_lblBedarfStand);
    auto* tabelle = Tabelle(s, "tblBedarf", QStringLiteral("Bedarf je Tag und Schicht"), m);
    tabelle->horizontalHeader()->setDefaultSectionSize(110);
    v->addWidget(tabelle, 1);
    connect(arten, &QPushButton::clicked, this, &FrmDienstplan::artenLaden);
    connect(bedarf, &QPushButton::clicked, this, &FrmDienstplan::bedarfLaden);
    // rahmenGeaendert fires for the weeks, the two cover weights, the first day and the source.
    // The change weight, rest time and time limit do not fire it. Only one radio button is
    // connected; toggled fires on each switch between the two because they are exclusive.
    for (QSpinBox* z : {m_spnWochen, m_spnGewichtUnter, m_spnGewichtUeber})
        connect(z, &QSpinBox::valueChanged, this, &FrmDienstplan::rahmenGeaendert);
    connect(m_dtBeginn, &QDateEdit::dateChanged, this, &FrmDienstplan::rahmenGeaendert);
    connect(m_optTagesplanung, &QRadioButton::toggled, this, &FrmDienstplan::rahmenGeaendert);
    return s;
}

// The roster page: plan, stop and publish with a progress bar and text, the message line, the
// legend, and a vertical splitter with the roster, the cover and the list of wishes not kept, in a
// 4:2:1 height ratio.
QWidget* FrmDienstplan::PlanSeite(PlanModell* p, AbdeckungModell* a) {
    auto* s = new QWidget(m_seiten);
    s->setObjectName(QStringLiteral("seiteDienstplan"));
    auto* v = new QVBoxLayout(s);
    auto* oben = new QHBoxLayout;
    m_cmdPlanen = Knopf(s, "cmdPlanen", QStringLiteral("&Planen"));
    m_cmdAbbrechen = Knopf(s, "cmdAbbrechen", QStringLiteral("Abbre&chen"));
    m_cmdVeroeffentlichen = Knopf(s, "cmdVeroeffentlichen", QStringLiteral("&Veröffentlichen"));
    m_prgPlanen = Element<QProgressBar>(s, "prgPlanen", QStringLiteral("Fortschritt der Planung"));
    // A 0..0 range makes QProgressBar show a busy indicator, not a percentage.
    m_prgPlanen->setRange(0, 0);
    m_prgPlanen->setMaximumWidth(160);
    m_lblFortschritt = new QLabel(s);
    m_lblFortschritt->setObjectName(QStringLiteral("lblFortschritt"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmdPlanen, m_cmdAbbrechen, m_cmdVeroeffentlichen, m_prgPlanen})
        oben->addWidget(w);
    oben->addWidget(m_lblFortschritt, 1);
    v->addLayout(oben);
    m_lblMeldung = new QLabel(s);
    m_lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    m_lblMeldung->setWordWrap(true);
    m_lblMeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(m_lblMeldung);
    m_legende = new QWidget(s);
    m_legende->setObjectName(QStringLiteral("Legende"));
    m_legende->setAccessibleName(QStringLiteral("Legende der Schichtarten"));
    new QHBoxLayout(m_legende);
    m_legende->layout()->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_legende);
    auto* teiler = new QSplitter(Qt::Vertical, s);
    teiler->setObjectName(QStringLiteral("Teiler"));
    m_tblPlan = Tabelle(teiler, "tblPlan", QStringLiteral("Dienstplan je Mitarbeiter und Tag"), p);
    m_tblPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblPlan->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tblPlan->installEventFilter(this);
    m_tblAbdeckung = Tabelle(teiler, "tblAbdeckung", QStringLiteral("Bedarf und geplante Köpfe je Tag und Schicht"), a);
    m_tblAbdeckung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstWuensche = Element<QListWidget>(teiler, "lstWuensche", QStringLiteral("Nicht erfüllte Wünsche"));
    teiler->addWidget(m_tblPlan);
    teiler->addWidget(m_tblAbdeckung);
    teiler->addWidget(m_lstWuensche);
    teiler->setStretchFactor(0, 4);
    teiler->setStretchFactor(1, 2);
    teiler->setStretchFactor(2, 1);
    v->addWidget(teiler, 1);
    // The cover's columns follow the roster's, so that a day stands under its
    // day: the same width of the names' column, the same day widths.
    const auto namen = [this] {
        // Runs after each reset of either model, since new row labels change the header width. For
        // example, roster names needing 90 px and cover labels needing 60 px fix both headers at
        // 90.
        const int breite = std::max(m_tblPlan->verticalHeader()->sizeHint().width(),
                                    m_tblAbdeckung->verticalHeader()->sizeHint().width());
        m_tblPlan->verticalHeader()->setFixedWidth(breite);
        m_tblAbdeckung->verticalHeader()->setFixedWidth(breite);
    };
    connect(p, &QAbstractItemModel::modelReset, this, namen);
    connect(a, &QAbstractItemModel::modelReset, this, namen);
    // The cover's columns follow the roster's, so that a day stands under its day.
    connect(m_tblPlan->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int i, int, int breite) { m_tblAbdeckung->horizontalHeader()->resizeSection(i, breite); });
    // Scrolling is linked one way only: moving the roster moves the cover to the same position,
    // but scrolling the cover leaves the roster where it is.
    connect(m_tblPlan->horizontalScrollBar(), &QScrollBar::valueChanged, m_tblAbdeckung->horizontalScrollBar(), &QScrollBar::setValue);
    connect(m_cmdPlanen, &QPushButton::clicked, this, &FrmDienstplan::planen);
    connect(m_cmdAbbrechen, &QPushButton::clicked, this, &FrmDienstplan::abbrechen);
    connect(m_cmdVeroeffentlichen, &QPushButton::clicked, this, &FrmDienstplan::veroeffentlichen);
    // Right-clicking a roster cell opens PlanMenue at the mouse position.
    connect(m_tblPlan, &QTableView::customContextMenuRequested, this, &FrmDienstplan::PlanMenue);
    return s;
}

// The File menu holds outputs, a new register and closing; the run menu holds plan, stop and
// publish. The lambda connects each action's triggered to a signal of this window that takes no
// arguments.
void FrmDienstplan::MenuesAufbauen() {
    using platform::Eintrag;
    QMenu* datei = platform::Menue(menuBar(), "mnuDatei", QStringLiteral("&Datei"));
    const auto eintrag = [&](const char* name, const QString& text, void (FrmDienstplan::*signal)(), QKeySequence taste = {}) {
        connect(Eintrag(datei, name, text, taste), &QAction::triggered, this, signal);
    };
    eintrag("mnuCsvExport", QStringLiteral("Dienstplan als &CSV speichern…"), &FrmDienstplan::csvExportieren);
    eintrag("mnuPdfExport", QStringLiteral("Als &PDF speichern…"), &FrmDienstplan::pdfExportieren);
    eintrag("mnuBildExport", QStringLiteral("Als &Bild speichern (PNG, SVG)…"), &FrmDienstplan::bildExportieren);
    eintrag("mnuDrucken", QStringLiteral("&Drucken…"), &FrmDienstplan::drucken, QKeySequence(Qt::CTRL | Qt::Key_P));
    datei->addSeparator();
    eintrag("mnuNeuesRegister", QStringLiteral("&Neues Register anlegen…"), &FrmDienstplan::neuesRegister);
    datei->addSeparator();
    // close() leads to closeEvent, which tells the owner through geschlossen.
    connect(Eintrag(datei, "mnuSchliessen", QStringLiteral("&Schließen")), &QAction::triggered, this, &QWidget::close);

    QMenu* exe = platform::Menue(menuBar(), "mnuExe", QStringLiteral("&Ausführen"));
    // These actions are kept as members so that SetzeLaeuft and SetzeVeroeffentlichtFrei can
    // enable them together with the matching buttons.
    m_mnuPlanen = Eintrag(exe, "mnuPlanen", QStringLiteral("&Planen"), QKeySequence(Qt::Key_F5));
    m_mnuAbbrechen = Eintrag(exe, "mnuAbbrechen", QStringLiteral("&Abbrechen"), QKeySequence(Qt::CTRL | Qt::Key_Period));
    m_mnuVeroeffentlichen = Eintrag(exe, "mnuVeroeffentlichen", QStringLiteral("&Veröffentlichen"));
    connect(m_mnuPlanen, &QAction::triggered, this, &FrmDienstplan::planen);
    connect(m_mnuAbbrechen, &QAction::triggered, this, &FrmDienstplan::abbrechen);
    connect(m_mnuVeroeffentlichen, &QAction::triggered, this, &FrmDienstplan::veroeffentlichen);
    HilfeMenue(this, kHilfethema);
}

// One entry per shift kind pins that kind, an empty string pins the day off, and nullopt removes
// the pin: the same three cases PlanTaste uses. Clicks outside any cell are ignored. exec blocks,
// so the captured index i is used only while the menu is open.
void FrmDienstplan::PlanMenue(const QPoint& wo) {
    const QModelIndex i = m_tblPlan->indexAt(wo);
    if (!i.isValid()) return;
    QMenu menue(this);
    menue.setObjectName(QStringLiteral("mnuFestlegen"));
    const auto festlegen = [&](const QString& text, std::optional<std::string> schicht) {
        QAction* a = menue.addAction(text);
        connect(a, &QAction::triggered, this, [this, i, schicht] { m_plan->Festlegen(i, schicht); });
    };
    for (const std::string& art : m_plan->ArtNamen())
        festlegen(QStringLiteral("Arbeitet %1 (festlegen)").arg(QString::fromStdString(art)), art);
    festlegen(QStringLiteral("Frei an diesem Tag (festlegen)"), std::string());
    menue.addSeparator();
    festlegen(QStringLiteral("Festlegung lösen"), std::nullopt);
    menue.exec(m_tblPlan->viewport()->mapToGlobal(wo));
}

// Returns true when the key was handled, so eventFilter consumes it. Space, Return and Enter act
// like a click. Digits set the weight 0..9 only with no modifier, so keypad digits, which carry
// KeypadModifier, pass on to the table. Delete steps the cell through the cycle until it reaches
// "keine".
bool FrmDienstplan::WunschTaste(QKeyEvent* k) {
    const QModelIndex i = m_tblWuensche->currentIndex();
    if (!i.isValid()) return false;
    if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        const auto vorher = m_wuensche->Zelle(i.row(), i.column()).art;
        m_wuensche->Weiter(i);
        if (vorher == Wunschzelle::Art::frei) m_wuensche->SetzeGewicht(i, m_spnWunschGewicht->value());
        return true;
    }
    if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9 && k->modifiers() == Qt::NoModifier) {
        m_wuensche->SetzeGewicht(i, k->key() - Qt::Key_0);
        return true;
    }
    if (k->key() == Qt::Key_Delete) {
        while (m_wuensche->Zelle(i.row(), i.column()).art != Wunschzelle::Art::keine) m_wuensche->Weiter(i);
        return true;
    }
    return false;
}

// Without a current cell or without a plan, keys go on to the table. Space pins the cell as it is
// planned now: Zuteilung holds an index into ArtNamen, and a negative entry means off. So 2 pins
// ArtNamen()[2], and -1 pins an empty string, which is off. 0 or minus pins off, and Delete or
// Backspace remove the pin. Unlike the wish grid, modifiers are not checked here.
bool FrmDienstplan::PlanTaste(QKeyEvent* k) {
    const QModelIndex i = m_tblPlan->currentIndex();
    if (!i.isValid() || !m_plan->HatPlan()) return false;
    if (k->key() == Qt::Key_Space) {
        const int s = m_plan->Zuteilung()[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
        m_plan->Festlegen(i, s < 0 ? std::string() : m_plan->ArtNamen()[static_cast<std::size_t>(s)]);
        return true;
    }
    if (k->key() == Qt::Key_0 || k->key() == Qt::Key_Minus) {
        m_plan->Festlegen(i, std::string());
        return true;
    }
    if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace) {
        m_plan->Festlegen(i, std::nullopt);
        return true;
    }
    return false;
}

// Only key presses on the two filtered tables are handled. Keys that neither handler takes, such
// as the arrow keys, go to the base class, so the tables keep their normal navigation.
bool FrmDienstplan::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (objekt == m_tblWuensche && WunschTaste(k)) return true;
        if (objekt == m_tblPlan && PlanTaste(k)) return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

// Setting these controls fires their change signals, including rahmenGeaendert, whenever a value
// actually changes.
void FrmDienstplan::SetzeEinstellungen(const datafiles::DienstplanParDaten& d) {
    const auto beginn = dienstplan::LiesDatum(d.Beginn);
    QDate montag = QDate::currentDate();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). On a Wednesday (3) this adds 5; on a Monday it
    // adds 7, so the default is never today.
    montag = montag.addDays(8 - montag.dayOfWeek());  // next Monday
    m_dtBeginn->setDate(beginn ? AlsQDate(*beginn) : montag);
    // toInt gives 0 for text it cannot read, so an empty, unreadable or non-positive week count
    // becomes 4.
    m_spnWochen->setValue(QString::fromStdString(d.Wochen).toInt() > 0 ? QString::fromStdString(d.Wochen).toInt() : 4);
    (d.Bedarfsquelle == datafiles::kDienstplanDatei ? m_optDatei : m_optTagesplanung)->setChecked(true);
    // Unreadable weights become 0, and values above 1000000 are clamped by the spin box.
    m_spnGewichtUnter->setValue(QString::fromStdString(d.GewichtUnter).toInt());
    m_spnGewichtUeber->setValue(QString::fromStdString(d.GewichtUeber).toInt());
    m_spnAenderungsgewicht->setValue(QString::fromStdString(d.Aenderungsgewicht).toInt());
    m_txtRuhezeit->setText(QString::fromStdString(d.Ruhezeit));
    // The time limit is at least one second, even if the file holds 0 or text that cannot be read.
    m_spnZeitlimit->setValue(std::max(1, QString::fromStdString(d.Zeitlimit).toInt()));
    resize(d.Breite > 0 ? d.Breite : kBreite, d.Hoehe > 0 ? d.Hoehe : kHoehe);
}

// The inverse of SetzeEinstellungen. All numbers are written as decimal strings, the rest time
// only trimmed and not checked, and the size as it is now, so it is kept for the next opening.
void FrmDienstplan::EinstellungenHolen(datafiles::DienstplanParDaten& d) const {
    d.Beginn = dienstplan::DatumText(AlsTag(m_dtBeginn->date()));
    d.Wochen = std::to_string(m_spnWochen->value());
    d.Bedarfsquelle = m_optDatei->isChecked() ? datafiles::kDienstplanDatei : datafiles::kDienstplanTagesplanung;
    d.GewichtUnter = std::to_string(m_spnGewichtUnter->value());
    d.GewichtUeber = std::to_string(m_spnGewichtUeber->value());
    d.Aenderungsgewicht = std::to_string(m_spnAenderungsgewicht->value());
    d.Ruhezeit = m_txtRuhezeit->text().trimmed().toStdString();
    d.Zeitlimit = std::to_string(m_spnZeitlimit->value());
    d.Breite = width();
    d.Hoehe = height();
}

// After storing the run state, the stored publish flag is applied again. Publishing is therefore
// off during a run and comes back afterwards without the owner sending it again. The progress bar
// is visible only while a run is in progress.
void FrmDienstplan::SetzeLaeuft(bool laeuft) {
    m_laeuft = laeuft;
    m_cmdPlanen->setEnabled(!laeuft);
    m_mnuPlanen->setEnabled(!laeuft);
    m_cmdAbbrechen->setEnabled(laeuft);
    m_mnuAbbrechen->setEnabled(laeuft);
    m_prgPlanen->setVisible(laeuft);
    SetzeVeroeffentlichtFrei(m_veroeffentlichtFrei);
}

void FrmDienstplan::SetzeFortschritt(const QString& text) { m_lblFortschritt->setText(text); }
void FrmDienstplan::SetzeMeldung(const QString& text) { m_lblMeldung->setText(text); }

// With a register open, the text uses the normal colour and the new-register button is hidden;
// without one, the text is red and the button shows.
void FrmDienstplan::SetzeRegister(const QString& text, bool offen) {
    m_lblRegister->setText(text);
    m_lblRegister->setStyleSheet(offen ? QString() : QStringLiteral("color: #b00000"));
    m_cmdNeuesRegister->setVisible(!offen);
}

void FrmDienstplan::SetzeBedarfStand(const QString& text) { m_lblBedarfStand->setText(text); }

// Each call first removes the old items and deletes their widgets (the stretch item has no widget
// to delete), then builds the legend again: a title, one coloured field per shift kind with
// Artfarbe taken by the kind's index s and named lblLegende<s>, the marks, and a stretch. The
// static_cast holds because PlanSeite created this layout as a QHBoxLayout.
void FrmDienstplan::SetzeLegende(const QStringList& arten) {
    QLayout* l = m_legende->layout();
    while (QLayoutItem* e = l->takeAt(0)) {
        delete e->widget();
        delete e;
    }
    auto* titel = new QLabel(QStringLiteral("Legende:"), m_legende);
    l->addWidget(titel);
    for (int s = 0; s < arten.size(); ++s) {
        auto* feld = new QLabel(QStringLiteral(" %1 ").arg(arten[s]), m_legende);
        feld->setObjectName(QStringLiteral("lblLegende%1").arg(s));
        feld->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080; padding: 1px 6px")
                                .arg(Artfarbe(s).name()));
        l->addWidget(feld);
    }
    auto* marken = new QLabel(QStringLiteral("[F] festgelegt   rot unterstrichen: Wunsch nicht erfüllt"), m_legende);
    l->addWidget(marken);
    static_cast<QHBoxLayout*>(l)->addStretch(1);
}

void FrmDienstplan::SetzePersonalMeldung(const QString& text) { m_lblPersonalMeldung->setText(text); }

// Stores the flag for SetzeLaeuft; publishing is enabled only when it is allowed and no run is in
// progress.
void FrmDienstplan::SetzeVeroeffentlichtFrei(bool frei) {
    m_veroeffentlichtFrei = frei;
    m_cmdVeroeffentlichen->setEnabled(frei && !m_laeuft);
    m_mnuVeroeffentlichen->setEnabled(frei && !m_laeuft);
}

// An empty list shows one line saying that all wishes are kept, so the list is never left blank.
void FrmDienstplan::SetzeNichtErfuellt(const QStringList& zeilen) {
    m_lstWuensche->clear();
    m_lstWuensche->addItems(zeilen.isEmpty() ? QStringList{QStringLiteral("Alle Wünsche sind erfüllt.")} : zeilen);
}

// The close is always accepted. geschlossen is emitted only on the first close, so a second close
// does not tell the owner twice.
void FrmDienstplan::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_geschlossen) return;
    m_geschlossen = true;
    emit geschlossen();
}

}  // namespace telidor::ui::dienstplanung
