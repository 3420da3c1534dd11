/*
 * Edits shift rules in a table, takes the required heads per interval from the day plan, and
 * solves a shift plan on a worker thread with schichten::Plane, showing the shifts as a table and
 * a chart with their status and figures, and saving them as a picture, printout or PDF. Rules are
 * loaded from and saved to ';'-separated CSV, and each file is checked with schichten::LiesRegeln
 * first. m_lauf holds the input of a running plan and is non-null only from Planen until Fertig,
 * which moves it into m_ergebnis. m_veraltet, m_laufVeraltet and m_bedarfVeraltet track whether a
 * result still fits its inputs. File dialogs and yes/no questions go through static hooks that can
 * be swapped in.
 */
#include "ui/tagesplanung/schichtenseite.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "calc/zahlformat.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "platform/meldung.h"
#include "platform/regional.h"

namespace telidor::ui {
namespace {

// A function-local static hook, empty until SetzeDateiWahl sets one; while it is empty the Qt
// dialogs are used.
SchichtenSeite::DateiWahl& Wahl() {
    static SchichtenSeite::DateiWahl wahl;
    return wahl;
}

QString DateiWaehlen(QWidget* eltern, const QString& titel, const QString& filter, bool speichern,
                     QString* gewaehlt = nullptr) {
    // A hook that is set takes over the whole choice, including the chosen-filter out-parameter.
    if (Wahl()) return Wahl()(eltern, titel, filter, speichern, gewaehlt);
    return speichern ? QFileDialog::getSaveFileName(eltern, titel, QString(), filter, gewaehlt)
                     : QFileDialog::getOpenFileName(eltern, titel, QString(), filter, gewaehlt);
}

// The same kind of static hook for yes/no questions, swapped by SetzeRueckfrage.
SchichtenSeite::Rueckfrage& Frage() {
    static SchichtenSeite::Rueckfrage frage;
    return frage;
}

bool Fragen(QWidget* eltern, const QString& titel, const QString& text) {
    if (Frage()) return Frage()(eltern, titel, text);
    // No is the default button, and any answer but Yes counts as no.
    return QMessageBox::question(eltern, titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

const QString kRegelFilter = QStringLiteral("CSV-Datei (*.csv);;Alle Dateien (*)");

// What the page, its picture and its printout say of a plan that no longer fits.
const QString kVeraltet =
    QStringLiteral("Veraltet: Bedarf, Regeln oder Optionen haben sich seit dieser Planung geändert");

// x with `stellen` decimals in the platform's number format.
QString Zahl(double x, int stellen) {
    return QString::fromStdString(calc::FestKomma(x, stellen, true, platform::Zahlformat()));
}

// unloesbar and any value not listed both come out as "unlösbar".
const char* StatusText(schichten::Status s) {
    switch (s) {
        case schichten::Status::optimal: return "optimal";
        case schichten::Status::zeitlimit: return "Zeitlimit";
        case schichten::Status::keinStartplan: return "kein Plan";
        case schichten::Status::unloesbar: break;
    }
    return "unlösbar";
}

// Required against planned head-hours: how much of the time paid for is needed.
double Effizienz(const schichten::Bedarf& b, const schichten::Plan& p) {
    // Required head-hours over planned head-hours. Example: minuten 30, koepfe {4,2}, geplant
    // {5,3}: bedarf (4+2)·0.5 = 3, geplant (5+3)·0.5 = 4, result 0.75. An interval missing from
    // geplant counts as 0 planned, and 0 planned in total gives 0.
    double bedarf = 0, geplant = 0;
    for (std::size_t t = 0; t < b.koepfe.size(); ++t) {
        bedarf += b.koepfe[t] * b.minuten / 60.0;
        geplant += (t < p.geplant.size() ? p.geplant[t] : 0) * b.minuten / 60.0;
    }
    return geplant > 0 ? bedarf / geplant : 0.0;
}

QPushButton* Knopf(const QString& name, const QString& text, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

}  // namespace

const QStringList& SchichtenSeite::RegelSpalten() {
    // The table's column order and the header that RegelnSpeichern writes; RegelnLaden matches
    // file headers to these names ignoring case.
    static const QStringList spalten{QStringLiteral("Schicht"),   QStringLiteral("Beginn_ab"),
                                     QStringLiteral("Beginn_bis"), QStringLiteral("Dauer"),
                                     QStringLiteral("Pause"),      QStringLiteral("Pause_ab"),
                                     QStringLiteral("Pause_bis"),  QStringLiteral("Kosten"),
                                     QStringLiteral("Pause_bezahlt")};
    return spalten;
}

SchichtenSeite::DateiWahl SchichtenSeite::SetzeDateiWahl(DateiWahl wahl) {
    // The previous hook is returned, so a caller can put it back.
    std::swap(Wahl(), wahl);
    return wahl;
}

SchichtenSeite::Rueckfrage SchichtenSeite::SetzeRueckfrage(Rueckfrage frage) {
    std::swap(Frage(), frage);
    return frage;
}

SchichtenSeite::SchichtenSeite(QWidget* parent) : QWidget(parent), m_uhr(new QTimer(this)) {
    setObjectName(QStringLiteral("tabSchichten"));
    // The controls in the order Tab visits them, then laid out and connected.
    RegelnAufbauen();
    QHBoxLayout* optionen = OptionenAufbauen();
    LaufAufbauen();
    PlanAufbauen();
    Anordnen(optionen);
    Verbinden();
    // The clock ticks every 100 ms while a plan runs and moves the progress bar.
    m_uhr->setInterval(100);
    // Row numbers and enabled states have to match the empty table before anything is shown.
    ZeilenNummern();
    KnoepfeSetzen();
}

// The rules and what to do with them.
void SchichtenSeite::RegelnAufbauen() {
    m_regeln = new QTableWidget(0, static_cast<int>(RegelSpalten().size()), this);
    m_regeln->setObjectName(QStringLiteral("tblRegeln"));
    m_regeln->setHorizontalHeaderLabels(RegelSpalten());
    m_regeln->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_regeln->horizontalHeader()->setStretchLastSection(true);
    m_regeln->setMinimumHeight(120);
    m_regeln->setAccessibleName(QStringLiteral("Schichtregeln"));
    // Tab leaves the table; within it the arrow keys move, and Tab in a cell
    // being edited goes on to the next cell.
    m_regeln->setTabKeyNavigation(false);
    // The mnemonics differ from the window's menus (Datei, Bearbeiten,
    // Ausführen, Fenster, Hilfe) and from the other controls of this tab.
    m_laden = Knopf(QStringLiteral("cmdRegelnLaden"), QStringLiteral("Regeln &laden…"), this);
    m_speichern = Knopf(QStringLiteral("cmdRegelnSpeichern"), QStringLiteral("Regeln spei&chern…"), this);
    m_neu = Knopf(QStringLiteral("cmdRegelNeu"), QStringLiteral("Zeile anfü&gen"), this);
    m_loeschen = Knopf(QStringLiteral("cmdRegelLoeschen"), QStringLiteral("Zeile l&öschen"), this);

}

// Wrapping, the cost of a missing head and the time limit, in one row.
QHBoxLayout* SchichtenSeite::OptionenAufbauen() {
    m_umlaufend = new QCheckBox(QStringLiteral("U&mlaufend (vom Ende zum Anfang)"), this);
    m_umlaufend->setObjectName(QStringLiteral("chkUmlaufend"));
    m_unterdeckung = new QLineEdit(this);
    m_unterdeckung->setObjectName(QStringLiteral("txtUnterdeckung"));
    m_unterdeckung->setPlaceholderText(QStringLiteral("keine"));
    m_unterdeckung->setToolTip(QStringLiteral("Kosten je fehlendem Kopf und Intervall; leer: jedes Intervall voll decken"));
    // Starts at schichten::kZeitlimitFenster seconds; Planen uses 10 s when the field is left
    // empty.
    m_zeitlimit = new QLineEdit(QString::number(schichten::kZeitlimitFenster), this);
    m_zeitlimit->setObjectName(QStringLiteral("txtZeitlimit"));
    for (QLineEdit* f : {m_unterdeckung, m_zeitlimit}) f->setMaximumWidth(90);
    auto* lblUnterdeckung = new QLabel(QStringLiteral("&Unterdeckung je Kopf:"), this);
    lblUnterdeckung->setObjectName(QStringLiteral("lblUnterdeckung"));
    lblUnterdeckung->setBuddy(m_unterdeckung);
    auto* lblZeitlimit = new QLabel(QStringLiteral("&Zeitlimit (s):"), this);
    lblZeitlimit->setObjectName(QStringLiteral("lblZeitlimit"));
    lblZeitlimit->setBuddy(m_zeitlimit);
    m_unterdeckung->setAccessibleName(QStringLiteral("Unterdeckung je Kopf"));
    m_zeitlimit->setAccessibleName(QStringLiteral("Zeitlimit in Sekunden"));

    auto* optionen = new QHBoxLayout;
    optionen->addWidget(m_umlaufend);
    optionen->addSpacing(12);
    optionen->addWidget(lblUnterdeckung);
    optionen->addWidget(m_unterdeckung);
    optionen->addSpacing(12);
    optionen->addWidget(lblZeitlimit);
    optionen->addWidget(m_zeitlimit);
    optionen->addStretch();
    return optionen;
}

// "Planen", "Abbrechen", the progress and the plan's state and figures.
void SchichtenSeite::LaufAufbauen() {
    m_planen = Knopf(QStringLiteral("cmdSchichtenPlanen"), QStringLiteral("Planen"), this);
    m_abbrechen = Knopf(QStringLiteral("cmdSchichtenAbbrechen"), QStringLiteral("Abbrechen"), this);
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("prgSchichten"));
    // Progress is shown in thousandths of the time limit.
    m_fortschritt->setRange(0, 1000);
    m_fortschritt->setValue(0);
    m_fortschritt->setTextVisible(false);
    m_fortschritt->setAccessibleName(QStringLiteral("Fortschritt der Schichtplanung"));
    m_planen->setToolTip(QStringLiteral("Schichten planen (F5 oder Strg+Enter)"));
    m_abbrechen->setToolTip(QStringLiteral("Planung abbrechen, den besten Plan bis dahin zeigen (Strg+Punkt)"));
    m_stand = new QLabel(this);
    m_stand->setObjectName(QStringLiteral("lblSchichtenStand"));
    m_kennzahlen = new QLabel(this);
    m_kennzahlen->setObjectName(QStringLiteral("lblSchichtenKennzahlen"));
    for (QLabel* l : {m_stand, m_kennzahlen}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The plan: the shifts as a table and as a chart, and where they go.
void SchichtenSeite::PlanAufbauen() {
    // Five columns; DruckDaten sums the last one, Anzahl, for its total row.
    m_schichten = new QTableWidget(0, 5, this);
    m_schichten->setObjectName(QStringLiteral("tblSchichten"));
    m_schichten->setHorizontalHeaderLabels({QStringLiteral("Schicht"), QStringLiteral("Beginn"),
                                            QStringLiteral("Ende"), QStringLiteral("Pausen"),
                                            QStringLiteral("Anzahl")});
    // The plan's table shows results only and cannot be edited.
    m_schichten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_schichten->setAccessibleName(QStringLiteral("Schichtplan"));
    m_schichten->setTabKeyNavigation(false);
    m_schichten->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_schichten->horizontalHeader()->setStretchLastSection(false);
    m_diagramm = new TagesplanAnsicht(this);
    m_diagramm->setObjectName(QStringLiteral("picSchichten"));
    m_diagramm->Diagramm()->ArtSetzen(DiagrammArt::Schichtplan);
    m_diagramm->setMinimumHeight(220);
    m_diagramm->setAccessibleName(QStringLiteral("Diagramm der Schichten: Köpfe benötigt und geplant"));
    m_bild = Knopf(QStringLiteral("cmdSchichtenBild"), QStringLiteral("B&ild speichern…"), this);
    m_drucken = Knopf(QStringLiteral("cmdSchichtenDrucken"), QStringLiteral("D&rucken…"), this);
    m_pdf = Knopf(QStringLiteral("cmdSchichtenPdf"), QStringLiteral("Als &PDF…"), this);

}

// The rules, options and run above; the table and chart below, the two
// parts in a splitter; the output buttons at the foot.
void SchichtenSeite::Anordnen(QHBoxLayout* optionen) {
    auto* regelKnoepfe = new QHBoxLayout;
    for (QPushButton* k : {m_laden, m_speichern, m_neu, m_loeschen}) regelKnoepfe->addWidget(k);
    regelKnoepfe->addStretch();
    auto* lauf = new QHBoxLayout;
    lauf->addWidget(m_planen);
    lauf->addWidget(m_abbrechen);
    lauf->addWidget(m_fortschritt, 1);
    auto* ausgabeKnoepfe = new QHBoxLayout;
    ausgabeKnoepfe->addStretch();
    for (QPushButton* k : {m_bild, m_drucken, m_pdf}) ausgabeKnoepfe->addWidget(k);

    auto* oben = new QWidget(this);
    auto* obenLayout = new QVBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    obenLayout->addWidget(m_regeln);
    obenLayout->addLayout(regelKnoepfe);
    obenLayout->addLayout(optionen);
    obenLayout->addLayout(lauf);
    obenLayout->addWidget(m_stand);
    obenLayout->addWidget(m_kennzahlen);
    auto* unten = new QSplitter(Qt::Horizontal, this);
    unten->addWidget(m_schichten);
    unten->addWidget(m_diagramm);
    // The shift table takes one part of the width and the chart two.
    unten->setStretchFactor(0, 1);
    unten->setStretchFactor(1, 2);
    auto* teilung = new QSplitter(Qt::Vertical, this);
    teilung->addWidget(oben);
    teilung->addWidget(unten);
    teilung->setStretchFactor(0, 1);
    teilung->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teilung, 1);
    layout->addLayout(ausgabeKnoepfe);
}

void SchichtenSeite::Verbinden() {
    connect(m_laden, &QPushButton::clicked, this, &SchichtenSeite::RegelnLadenWaehlen);
    connect(m_speichern, &QPushButton::clicked, this, &SchichtenSeite::RegelnSpeichernWaehlen);
    connect(m_neu, &QPushButton::clicked, this, [this] {
        // A new row is not marked as a change: RegelDatensaetze skips an empty row, and typing
        // into it raises itemChanged.
        m_regeln->insertRow(m_regeln->rowCount());
        ZeilenNummern();
        m_regeln->setCurrentCell(m_regeln->rowCount() - 1, 0);
        m_regeln->setFocus();
    });
    connect(m_loeschen, &QPushButton::clicked, this, [this] {
        // Without a current row nothing is removed.
        if (m_regeln->currentRow() < 0) return;
        m_regeln->removeRow(m_regeln->currentRow());
        ZeilenNummern();
        Geaendert();
        Veraltet();
    });
    connect(m_regeln, &QTableWidget::itemChanged, this, [this] {
        // Fills made by code set m_fuellen, so they neither mark the rules changed nor make the
        // result outdated.
        if (m_fuellen) return;
        Geaendert();
        Veraltet();
    });
    connect(m_umlaufend, &QCheckBox::toggled, this, &SchichtenSeite::Veraltet);
    connect(m_unterdeckung, &QLineEdit::textEdited, this, &SchichtenSeite::Veraltet);
    connect(m_planen, &QPushButton::clicked, this, &SchichtenSeite::Planen);
    connect(m_abbrechen, &QPushButton::clicked, this, &SchichtenSeite::Abbrechen);
    connect(m_bild, &QPushButton::clicked, this, &SchichtenSeite::BildSpeichernWaehlen);
    connect(m_drucken, &QPushButton::clicked, this, &SchichtenSeite::DruckenWaehlen);
    connect(m_pdf, &QPushButton::clicked, this, &SchichtenSeite::PdfWaehlen);
    // The watcher's finished signal brings Fertig onto the page's thread.
    connect(&m_waechter, &QFutureWatcher<Laufende>::finished, this, &SchichtenSeite::Fertig);
    connect(m_uhr, &QTimer::timeout, this, [this] {
        // Progress is the elapsed time over the limit in thousandths, capped at 1000. Example:
        // limit 10 s, 2.5 s elapsed, value 250. With a limit of 0 the bar stays in its busy range.
        if (m_gestartet && m_zeitlimitLauf > 0)
            m_fortschritt->setValue(static_cast<int>(
                std::min(1000.0, m_gestartet->elapsed() / 1000.0 / m_zeitlimitLauf * 1000.0)));
    });
}

void SchichtenSeite::ZeilenNummern() {
    QStringList nummern;
    // Row 0 shows "2", the line a rule has in its file after the header line; RegelDatensaetze
    // numbers its records the same way.
    for (int r = 0; r < m_regeln->rowCount(); ++r) nummern << QString::number(r + 2);
    m_regeln->setVerticalHeaderLabels(nummern);
}

void SchichtenSeite::Geaendert() { m_geaendert = true; }

void SchichtenSeite::EinstellungenSetzen(const datafiles::TagesplanungParDaten& d) {
    // While m_fuellen is set, itemChanged leaves the change and outdated flags alone.
    m_fuellen = true;
    m_regeln->setRowCount(static_cast<int>(d.Regeln.size()));
    for (std::size_t r = 0; r < d.Regeln.size(); ++r)
        for (std::size_t s = 0; s < d.Regeln[r].size() && static_cast<int>(s) < m_regeln->columnCount(); ++s)
            m_regeln->setItem(static_cast<int>(r), static_cast<int>(s),
                              new QTableWidgetItem(QString::fromStdString(d.Regeln[r][s])));
    m_fuellen = false;
    ZeilenNummern();
    m_regelDatei = QString::fromStdString(d.Regeldatei);
    m_geaendert = d.RegelnGeaendert;
    {
        // With the signal blocked, restoring the check box does not make the result outdated.
        const QSignalBlocker still(m_umlaufend);
        m_umlaufend->setChecked(d.Umlaufend);
    }
    m_unterdeckung->setText(QString::fromStdString(d.Unterdeckung));
    m_zeitlimit->setText(QString::fromStdString(d.Zeitlimit));
}

void SchichtenSeite::EinstellungenLesen(datafiles::TagesplanungParDaten& d) const {
    // Every row is written, empty rows included, and a cell without an item is read as empty text.
    d.Regeln.clear();
    for (int r = 0; r < m_regeln->rowCount(); ++r) {
        std::vector<std::string> zellen;
        for (int s = 0; s < m_regeln->columnCount(); ++s) {
            const QTableWidgetItem* zelle = m_regeln->item(r, s);
            zellen.push_back(zelle ? zelle->text().toStdString() : std::string());
        }
        d.Regeln.push_back(std::move(zellen));
    }
    d.Regeldatei = m_regelDatei.toStdString();
    d.RegelnGeaendert = m_geaendert;
    d.Umlaufend = m_umlaufend->isChecked();
    d.Unterdeckung = m_unterdeckung->text().toStdString();
    d.Zeitlimit = m_zeitlimit->text().toStdString();
}

void SchichtenSeite::Wiederherstellen(Stand s) {
    // Nothing is restored without a result or while a plan runs; otherwise the page shows the
    // result and emits the same signals as Fertig.
    if (!s.ergebnis || PlanungLaeuft()) return;
    m_ergebnis = std::move(s.ergebnis);
    m_veraltet = s.veraltet;
    Anzeigen();
    VeraltetZeigen();
    KnoepfeSetzen();
    emit ErgebnisNeu();
    if (m_veraltet) emit ErgebnisVeraltet();
}

void SchichtenSeite::VeraltetZeigen() {
    // The note, and the grey text in the shift table, appear only when there is a result and it is
    // outdated.
    const bool alt = m_ergebnis.has_value() && m_veraltet;
    m_diagramm->Diagramm()->HinweisSetzen(alt ? kVeraltet : QString());
    const QBrush grau(QColor(150, 150, 150));
    for (int r = 0; r < m_schichten->rowCount(); ++r)
        for (int c = 0; c < m_schichten->columnCount(); ++c)
            if (QTableWidgetItem* zelle = m_schichten->item(r, c)) zelle->setForeground(alt ? grau : QBrush());
    // During a run the state label keeps its running text; m_standText holds the text without the
    // outdated note.
    if (!PlanungLaeuft() && m_ergebnis)
        m_stand->setText(alt ? kVeraltet + QStringLiteral(". „Planen“ rechnet neu.\n") + m_standText : m_standText);
}

bool SchichtenSeite::KannPlanen() const {
    // A requirement that could not be read still enables "Planen", so the click can show its
    // message.
    return !PlanungLaeuft() && (m_bedarf.Intervalle() > 0 || m_bedarfFehler.has_value());
}

bool SchichtenSeite::KannAusgeben() const {
    return m_ergebnis && m_ergebnis->plan.HatPlan() && !PlanungLaeuft();
}

SchichtenSeite::~SchichtenSeite() {
    // The worker reads the Ergebnis in m_lauf and the flag m_abbruch, both members, so it is asked
    // to stop and waited for before they are destroyed.
    m_abbruch.store(true);
    m_waechter.waitForFinished();
}

void SchichtenSeite::BedarfSetzen(const std::vector<std::string>& labels, const std::vector<long long>& koepfe,
                                  int intervallMinuten) {
    // Record 0 is the header "Intervall;Köpfe" and interval i becomes line i+1; labels or heads
    // without a partner are dropped.
    std::vector<schichten::Datensatz> z{{{"Intervall", "Köpfe"}, 0}};
    for (std::size_t i = 0; i < labels.size() && i < koepfe.size(); ++i)
        z.push_back({{labels[i], std::to_string(koepfe[i])}, static_cast<long long>(i + 1)});
    std::optional<std::string> fehler;
    schichten::Bedarf b;
    // With no interval at all, LiesBedarf is not called and b stays default-constructed.
    if (z.size() > 1) {
        try {
            b = schichten::LiesBedarf(z, intervallMinuten);
        } catch (const schichten::Eingabefehler& f) {
            fehler = f.text;
        }
    }
    // A day plan planned again to the same heads leaves the shifts as they are.
    const bool gleich = !fehler && !m_bedarfFehler && b.minuten == m_bedarf.minuten && b.labels == m_bedarf.labels &&
                        b.koepfe == m_bedarf.koepfe;
    m_bedarf = std::move(b);
    m_bedarfFehler = std::move(fehler);
    // A new requirement lifts the block that BedarfVeraltet put on Planen.
    m_bedarfVeraltet = false;
    if (!gleich) Veraltet();
    KnoepfeSetzen();
}

void SchichtenSeite::BedarfSetzen(const std::vector<plan::PlanZeile>& zeilen, int intervallMinuten) {
    std::vector<std::string> labels;
    std::vector<long long> koepfe;
    for (const auto& r : zeilen) {
        // Each planned interval gives its label and its head count.
        labels.push_back(r.intervall);
        koepfe.push_back(r.ergebnis.Koepfe);
    }
    BedarfSetzen(labels, koepfe, intervallMinuten);
}

void SchichtenSeite::BedarfVeraltet() {
    // Planen refuses to run until BedarfSetzen brings a new requirement.
    m_bedarfVeraltet = true;
    Veraltet();
}

void SchichtenSeite::Veraltet() {
    // A change during a run is remembered, so Fertig marks the arriving result outdated at once.
    if (PlanungLaeuft()) m_laufVeraltet = true;
    // The signal is emitted only when a current result becomes outdated, not again while it stays
    // outdated.
    if (!m_ergebnis || m_veraltet) return;
    m_veraltet = true;
    VeraltetZeigen();
    emit ErgebnisVeraltet();
}

bool SchichtenSeite::RegelnLaden(const QString& pfad) {
    const QString titel = QStringLiteral("Regeln laden");
    const QString name = QDir::toNativeSeparators(pfad);
    QFile f(pfad);
    // A directory gets its own reason in the message, in place of the file's error string.
    if (QFileInfo(pfad).isDir() || !f.open(QIODevice::ReadOnly)) {
        platform::Fehlermeldung(this, titel, QStringLiteral("\"%1\" lässt sich nicht lesen: %2")
                                                 .arg(name, QFileInfo(pfad).isDir() ? QStringLiteral("ein Verzeichnis")
                                                                                    : f.errorString()));
        return false;
    }
    std::vector<schichten::Datensatz> z;
    try {
        plan::CsvLeser csv(f, ';');
        for (plan::CsvDatensatz d; csv.naechster(d);) z.push_back({std::move(d.felder), d.zeile});
        // The result of LiesRegeln is not kept; the table takes the file's texts as they are.
        schichten::LiesRegeln(z);  // refuses what the calculator refuses, with line and column
    } catch (const plan::CsvFehler& e) {
        platform::Fehlermeldung(this, titel, QStringLiteral("%1: Zeile %2: %3").arg(name).arg(e.zeile).arg(
                                                 QString::fromStdString(e.text)));
        return false;
    } catch (const schichten::Eingabefehler& e) {
        platform::Fehlermeldung(this, titel, name + QStringLiteral(": ") + QString::fromStdString(e.text));
        return false;
    }
    // The file's columns in the table's order, matched by name as the reader matches them.
    std::vector<int> quelle(static_cast<std::size_t>(RegelSpalten().size()), -1);
    for (std::size_t i = 0; i < z[0].felder.size(); ++i)
        for (qsizetype s = 0; s < RegelSpalten().size(); ++s)
            if (QString::fromStdString(z[0].felder[i]).compare(RegelSpalten()[s], Qt::CaseInsensitive) == 0)
                quelle[static_cast<std::size_t>(s)] = static_cast<int>(i);
    m_fuellen = true;
    // One table row for each record after the header.
    m_regeln->setRowCount(static_cast<int>(z.size() - 1));
    for (std::size_t r = 1; r < z.size(); ++r)
        for (std::size_t s = 0; s < quelle.size(); ++s) {
            const int q = quelle[s];
            const std::string text =
                q >= 0 && static_cast<std::size_t>(q) < z[r].felder.size() ? z[r].felder[static_cast<std::size_t>(q)] : "";
            m_regeln->setItem(static_cast<int>(r - 1), static_cast<int>(s), new QTableWidgetItem(QString::fromStdString(text)));
        }
    m_fuellen = false;
    ZeilenNummern();
    m_regelDatei = pfad;
    // Rules just loaded count as unchanged and match their file, while any result planned with the
    // old rules is outdated.
    m_geaendert = false;
    Veraltet();
    KnoepfeSetzen();
    return true;
}

std::vector<schichten::Datensatz> SchichtenSeite::RegelDatensaetze() const {
    std::vector<schichten::Datensatz> z;
    schichten::Datensatz kopf{{}, 0};
    for (const QString& s : RegelSpalten()) kopf.felder.push_back(s.toStdString());
    z.push_back(std::move(kopf));
    // Row N of the table is "Zeile N + 1" in messages, as its line in the
    // rules file after the header and as the table's row header shows it;
    // rows left empty count as absent, as empty lines of a file do.
    for (int r = 0; r < m_regeln->rowCount(); ++r) {
        schichten::Datensatz d{{}, r + 2};
        bool leer = true;
        for (int s = 0; s < m_regeln->columnCount(); ++s) {
            const QTableWidgetItem* zelle = m_regeln->item(r, s);
            // Cells are trimmed, so a cell holding only spaces counts as empty.
            d.felder.push_back(zelle ? zelle->text().trimmed().toStdString() : std::string());
            leer = leer && d.felder.back().empty();
        }
        if (!leer) z.push_back(std::move(d));
    }
    return z;
}

bool SchichtenSeite::RegelnSpeichern(const QString& pfad) {
    // Only rules that load again are saved.
    try {
        // Only the check matters here: an Eingabefehler stops the save before anything is written.
        schichten::LiesRegeln(RegelDatensaetze());
    } catch (const schichten::Eingabefehler& f) {
        platform::Fehlermeldung(this, QStringLiteral("Regeln speichern"),
                                QStringLiteral("Die Regeln werden nicht gespeichert, denn so ließen sie sich nicht wieder "
                                               "laden: ") +
                                    QString::fromStdString(f.text));
        return false;
    }
    std::string inhalt;
    for (const auto& d : RegelDatensaetze()) {
        for (std::size_t s = 0; s < d.felder.size(); ++s)
            inhalt += (s ? ";" : "") + plan::CsvFeld(d.felder[s], ';');
        inhalt += "\n";
    }
    QString fehler;
    if (!DateiSchreiben(pfad, QByteArray::fromStdString(inhalt), &fehler)) {
        platform::Fehlermeldung(this, QStringLiteral("Regeln speichern"), fehler);
        return false;
    }
    // The saved file becomes the rules file, and the table counts as unchanged.
    m_regelDatei = pfad;
    m_geaendert = false;
    return true;
}

void SchichtenSeite::RegelnLadenWaehlen() {
    bool regeln = false;
    for (const auto& d : RegelDatensaetze()) regeln = regeln || d.zeile > 1;
    // The question is asked only when the rules are changed and at least one non-empty rule row
    // exists.
    if (m_geaendert && regeln &&
        !Fragen(this, QStringLiteral("Regeln laden"),
                QStringLiteral("Die Regeln in der Tabelle sind geändert und nicht gespeichert. Verwerfen und andere "
                               "Regeln laden?")))
        return;
    const QString pfad = DateiWaehlen(this, QStringLiteral("Regeln laden"), kRegelFilter, false);
    if (!pfad.isEmpty()) RegelnLaden(pfad);
}

void SchichtenSeite::RegelnSpeichernWaehlen() {
    QString pfad = DateiWaehlen(this, QStringLiteral("Regeln speichern"), kRegelFilter, true);
    if (pfad.isEmpty()) return;
    // A name without a suffix gets ".csv".
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".csv");
    RegelnSpeichern(pfad);
}

bool SchichtenSeite::PlanungLaeuft() const { return m_lauf != nullptr; }

void SchichtenSeite::KnoepfeSetzen() {
    const bool laeuft = PlanungLaeuft();
    // Rules and options are locked while a plan runs.
    for (QWidget* w : std::initializer_list<QWidget*>{m_regeln, m_laden, m_neu, m_loeschen, m_umlaufend,
                                                      m_unterdeckung, m_zeitlimit})
        w->setEnabled(!laeuft);
    m_planen->setEnabled(KannPlanen());
    m_abbrechen->setEnabled(laeuft);
    for (QPushButton* k : {m_bild, m_drucken, m_pdf}) k->setEnabled(KannAusgeben());
    // Lets the window set its menu items to match the page's buttons.
    emit BefehleGeaendert();
}

void SchichtenSeite::Planen() {
    if (PlanungLaeuft()) return;
    const QString titel = QStringLiteral("Schichten planen");
    // The order of the checks: a requirement error, an empty requirement (silent), an outdated day
    // plan, the two numbers, then the rules.
    if (m_bedarfFehler) {
        platform::Fehlermeldung(this, titel, QStringLiteral("Der Bedarf lässt sich nicht verplanen: ") +
                                                 QString::fromStdString(*m_bedarfFehler));
        return;
    }
    if (m_bedarf.Intervalle() == 0) return;
    if (m_bedarfVeraltet) {
        platform::Fehlermeldung(this, titel,
                                QStringLiteral("Der Tagesplan ist veraltet: bitte zuerst den Tagesplan neu planen, "
                                               "dann die Schichten."));
        return;
    }
    // The outer optional is empty for a refused input, after a message and with the field focused
    // and selected; the inner one is empty for an empty field. Example: "" gives {nullopt}, "-1"
    // gives nullopt.
    const auto zahl = [&](QLineEdit* feld, const QString& was) -> std::optional<std::optional<double>> {
        if (feld->text().trimmed().isEmpty()) return std::optional<double>();
        const auto v = platform::LiesZahl(feld->text().trimmed().toStdString());
        if (v && *v >= 0) return v;
        platform::Fehlermeldung(this, titel, was + QStringLiteral(" muss eine Zahl von 0 oder mehr sein."));
        feld->setFocus();
        feld->selectAll();
        return std::nullopt;
    };
    const auto unterdeckung = zahl(m_unterdeckung, QStringLiteral("Die Unterdeckung"));
    if (!unterdeckung) return;
    const auto zeitlimit = zahl(m_zeitlimit, QStringLiteral("Das Zeitlimit"));
    if (!zeitlimit) return;

    auto lauf = std::make_unique<Ergebnis>();
    lauf->bedarf = m_bedarf;
    lauf->umlaufend = m_umlaufend->isChecked();
    lauf->unterdeckung = *unterdeckung;
    try {
        lauf->regeln = schichten::LiesRegeln(RegelDatensaetze());
        // The rules are checked against the requirement before the worker starts, so a refusal is
        // shown at once.
        schichten::PruefeRegeln(lauf->regeln, lauf->bedarf);
    } catch (const schichten::Eingabefehler& f) {
        platform::Fehlermeldung(this, titel, QStringLiteral("Regeln: ") + QString::fromStdString(f.text));
        return;
    }

    schichten::Einstellungen e;
    e.umlaufend = lauf->umlaufend;
    e.unterdeckung = lauf->unterdeckung;
    // An empty time limit field means 10 s.
    e.zeitlimit = zeitlimit->value_or(10.0);
    e.abbrechen = &m_abbruch;
    // Called on the solving thread: the figures cross to the page's thread.
    e.fortschritt = [this](double kosten, double schranke) {
        QMetaObject::invokeMethod(this, [this, kosten, schranke] { Fortschritt(kosten, schranke); },
                                  Qt::QueuedConnection);
    };
    // The flag is cleared before the run starts, so a stop request from an earlier run cannot end
    // this one.
    m_abbruch.store(false);
    m_zeitlimitLauf = e.zeitlimit;
    m_laufVeraltet = false;
    m_lauf = std::move(lauf);
    // m_lauf is not touched until Fertig and the destructor waits for the worker, so this pointer
    // stays valid for the whole task.
    const Ergebnis* eingabe = m_lauf.get();  // lives until Fertig
    m_gestartet = std::make_unique<QElapsedTimer>();
    m_gestartet->start();
    // A limit of 0 sets the range to 0..0, the bar's busy indicator.
    m_fortschritt->setRange(0, e.zeitlimit > 0 ? 1000 : 0);
    m_fortschritt->setValue(0);
    m_uhr->start();
    m_stand->setText(QStringLiteral("Planung läuft …"));
    m_kennzahlen->clear();
    KnoepfeSetzen();
    m_waechter.setFuture(QtConcurrent::run([eingabe, e]() -> Laufende {
        // An exception must not leave the worker: it is carried to the page as
        // text (an input refused: wrapping asked of a horizon that is no whole
        // day or week; or an error of the solver).
        try {
            return {schichten::Plane(eingabe->bedarf, eingabe->regeln, e), {}};
        } catch (...) {
            return {{}, platform::FehlerText(std::current_exception()).toStdString()};
        }
    }));
}

void SchichtenSeite::Abbrechen() {
    // Only raises the flag; the run goes on until Plane returns, and Fertig then deals with the
    // result.
    if (PlanungLaeuft()) m_abbruch.store(true);
}

void SchichtenSeite::Warten() {
    // The finished signal reaches Fertig through the event loop, so events are processed, up to 10
    // ms at a time, until Fertig has cleared m_lauf.
    m_waechter.waitForFinished();
    while (PlanungLaeuft()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void SchichtenSeite::Fortschritt(double kosten, double schranke) {
    // Queued progress calls that arrive after the run has ended are dropped.
    if (!PlanungLaeuft()) return;
    QString text = QStringLiteral("Kosten: %1 · Schranke: %2")
                       .arg(std::isfinite(kosten) ? Zahl(kosten, 2) : QStringLiteral("–"), Zahl(schranke, 2));
    if (std::isfinite(kosten) && kosten > 0)
        text += QStringLiteral(" · Lücke: %1 %").arg(Zahl(std::max(0.0, (kosten - schranke) / kosten * 100), 2));
    m_stand->setText(text);
}

void SchichtenSeite::Fertig() {
    if (!m_lauf) return;
    m_uhr->stop();
    m_fortschritt->setRange(0, 1000);
    m_fortschritt->setValue(1000);
    Laufende r = m_waechter.result();
    // After an error the run is dropped and the last result, if any, stays as it was.
    if (!r.fehler.empty()) {
        m_lauf.reset();
        m_stand->clear();
        KnoepfeSetzen();
        platform::Fehlermeldung(this, QStringLiteral("Schichten planen"), QString::fromStdString(r.fehler));
        return;
    }
    m_lauf->plan = std::move(r.plan);
    m_ergebnis = std::move(*m_lauf);
    m_lauf.reset();
    // Changes made during the run make the new result outdated as soon as it arrives.
    m_veraltet = m_laufVeraltet;
    Anzeigen();
    VeraltetZeigen();
    KnoepfeSetzen();
    emit ErgebnisNeu();
    if (m_veraltet) emit ErgebnisVeraltet();
    const auto& p = m_ergebnis->plan;
    // ersteUngedeckt indexes the requirement's intervals; the message names that interval and its
    // heads.
    if (p.status == schichten::Status::unloesbar && p.ersteUngedeckt >= 0) {
        const auto t = static_cast<std::size_t>(p.ersteUngedeckt);
        const int k = m_ergebnis->bedarf.koepfe[t];
        platform::Fehlermeldung(this, QStringLiteral("Schichten planen"),
                                QStringLiteral("Das Intervall \"%1\" braucht %2 %3, aber keine Schicht der Regeln "
                                               "deckt es ab.")
                                    .arg(QString::fromStdString(m_ergebnis->bedarf.labels[t]))
                                    .arg(k)
                                    .arg(k == 1 ? QStringLiteral("Kopf") : QStringLiteral("Köpfe")));
    }
}

QString SchichtenSeite::Zeit(long long intervall) const {
    const auto& b = m_ergebnis->bedarf;
    // With wrapping, an interval past the end counts again from the start. Example: 48 intervals,
    // index 50 shows the label of interval 2.
    return QString::fromStdString(b.Label(m_ergebnis->umlaufend ? intervall % b.Intervalle() : intervall));
}

void SchichtenSeite::Anzeigen() {
    const auto& e = *m_ergebnis;
    const auto& p = e.plan;
    m_schichten->setRowCount(static_cast<int>(p.schichten.size()));
    for (std::size_t i = 0; i < p.schichten.size(); ++i) {
        const auto& s = p.schichten[i];
        // s.regel indexes the rules of the run that made this plan, not the rules now in the
        // table.
        const auto& r = e.regeln[static_cast<std::size_t>(s.regel)];
        const int m = e.bedarf.minuten;
        const QString pause =
            s.pause < 0 ? QString() : Zeit(s.beginn + s.pause) + "-" + Zeit(s.beginn + s.pause + r.pause / m);
        const QStringList zellen{QString::fromStdString(r.name), Zeit(s.beginn), Zeit(s.beginn + r.dauer / m), pause,
                                 QString::number(s.anzahl)};
        for (int c = 0; c < zellen.size(); ++c) {
            auto* zelle = new QTableWidgetItem(zellen[c]);
            if (c == 4) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_schichten->setItem(static_cast<int>(i), c, zelle);
        }
    }
    // One chart point per interval: label, 0, heads required, heads planned (0 where the plan
    // lists none).
    std::vector<PlanPunkt> punkte;
    for (std::size_t t = 0; t < e.bedarf.koepfe.size(); ++t)
        punkte.push_back({e.bedarf.labels[t], 0, e.bedarf.koepfe[t], t < p.geplant.size() ? p.geplant[t] : 0});
    m_diagramm->DatenSetzen(punkte);

    QString stand = QStringLiteral("Status: ") + QString::fromUtf8(StatusText(p.status));
    if (p.HatPlan())
        stand += QStringLiteral(" · Kosten: %1 · Schranke: %2 · Lücke: %3 %")
                     .arg(Zahl(p.kosten, 2), Zahl(p.schranke, 2), Zahl(p.LueckeProzent(), 2));
    else if (p.status == schichten::Status::keinStartplan)
        stand += QStringLiteral(" · ") + QString::fromStdString(p.hinweis);
    m_standText = stand;
    m_stand->setText(stand);
    // Without a plan the figures line is cleared, and only the state line is shown.
    if (!p.HatPlan()) {
        m_kennzahlen->clear();
        return;
    }
    m_kennzahlen->setText(QStringLiteral("Bezahlte Stunden: %1 · Effizienz: %2 %")
                              .arg(Zahl(p.bezahlteStunden, 2), Zahl(100 * Effizienz(e.bedarf, p), 1)));
}

TagesplanDruck SchichtenSeite::DruckDaten() const {
    TagesplanDruck d;
    d.art = DiagrammArt::Schichtplan;
    d.titel = m_regelDatei.isEmpty() ? QStringLiteral("Schichten")
                                     : QStringLiteral("Schichten – ") + QFileInfo(m_regelDatei).fileName();
    d.grundparameterTitel = QStringLiteral("Einstellungen");
    d.zielTitel = QStringLiteral("Ergebnis");
    // The headers are set in PlanAufbauen, so they are present even when there is no result.
    for (int c = 0; c < m_schichten->columnCount(); ++c) d.kopf << m_schichten->horizontalHeaderItem(c)->text();
    if (!m_ergebnis) return d;
    const auto& e = *m_ergebnis;
    d.grundparameter << QStringLiteral("Schichtregeln: %1").arg(e.regeln.size())
                     << QStringLiteral("Umlaufend: %1").arg(e.umlaufend ? QStringLiteral("ja") : QStringLiteral("nein"))
                     << QStringLiteral("Unterdeckung je Kopf: %1")
                            .arg(e.unterdeckung ? Zahl(*e.unterdeckung, 2) : QStringLiteral("keine"));
    if (m_veraltet) {
        d.titel += QStringLiteral(" (veraltet)");
        d.hinweis = kVeraltet;
    }
    // The state and figures lines are split at " · " into one result entry per figure, and empty
    // pieces are removed.
    d.ziel << m_standText.split(QStringLiteral(" · ")) << m_kennzahlen->text().split(QStringLiteral(" · "));
    d.ziel.removeAll(QString());
    for (std::size_t t = 0; t < e.bedarf.koepfe.size(); ++t)
        d.punkte.push_back({e.bedarf.labels[t], 0, e.bedarf.koepfe[t],
                            t < e.plan.geplant.size() ? e.plan.geplant[t] : 0});
    long long summe = 0;
    for (int r = 0; r < m_schichten->rowCount(); ++r) {
        QStringList zeile;
        // Anzeigen gives every cell an item; the last column holds the count that the total row
        // adds up.
        for (int c = 0; c < m_schichten->columnCount(); ++c) zeile << m_schichten->item(r, c)->text();
        summe += zeile.back().toLongLong();
        d.zeilen.push_back(zeile);
    }
    d.zeilen.push_back({QStringLiteral("Summe"), QString(), QString(), QString(), QString::number(summe)});
    d.summenZeilen = 1;
    return d;
}

void SchichtenSeite::BildSpeichernWaehlen() {
    QString filter;
    QString pfad = DateiWaehlen(this, QStringLiteral("Bild speichern"), BildDateifilter(), true, &filter);
    if (pfad.isEmpty()) return;
    // The chosen filter is passed on, so a name without an extension gets the picture format of
    // that filter.
    pfad = BildPfadMitEndung(pfad, filter);
    QString fehler;
    if (!m_diagramm->BildSpeichern(pfad, &fehler))
        platform::Fehlermeldung(this, QStringLiteral("Bild speichern"), fehler);
}

void SchichtenSeite::PdfWaehlen() {
    QString pfad =
        DateiWaehlen(this, QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Datei (*.pdf)"), true);
    if (pfad.isEmpty()) return;
    // A name without a suffix gets ".pdf".
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    QString fehler;
    if (!PdfSpeichern(pfad, DruckDaten(), &fehler))
        platform::Fehlermeldung(this, QStringLiteral("Als PDF speichern"), fehler);
}

void SchichtenSeite::DruckenWaehlen() {
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QString fehler;
    if (!Drucken(drucker, DruckDaten(), &fehler)) platform::Fehlermeldung(this, QStringLiteral("Drucken"), fehler);
}

}  // namespace telidor::ui
