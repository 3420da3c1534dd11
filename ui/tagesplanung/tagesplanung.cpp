/*
 * Ties the day-planning table model, its window and a background planning run together. Verbinden
 * routes the window's signals to the private slots. Loading, pasting and editing change the model,
 * and any change of input stops a running plan and marks a shown plan and the shift tab as
 * outdated. Planen checks every row on the GUI thread, then maps the valid rows over a dedicated
 * thread pool; a shared Laufstand carries per-interval progress and the stop flag, and Fertig
 * writes the results back by row. Settings are cached in m_einstellungen, refreshed from the open
 * window, kept with the shift tab's state while the window is closed, and written to file when it
 * closes.
 */
#include "ui/tagesplanung/tagesplanung.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include "calc/personalbedarf.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "ui/app/anwendung.h"
#include "ui/tagesplanung/frmtagesplanung.h"
#include "ui/tagesplanung/tagesplandiagramm.h"
#include "ui/tagesplanung/tagesplandruck.h"

namespace telidor::ui {

namespace {

using tagesplan::Planzeile;
using tagesplan::TagesplanModell;

using platform::Q;

// Title of every error message box here and the start of the printout's title.
const QString kTitel = QStringLiteral("Tagesplanung");

// At most this many refused rows are listed in the window's message.
constexpr std::size_t kGenannteFehler = 3;

// What the printout of a plan whose inputs changed says of it.
const QString kVeraltet = QStringLiteral("Veraltet: die Eingaben haben sich seit der Planung geändert");

// "1 Zeile", "2 Zeilen".
QString Anzahl(std::size_t n, const char* eins, const char* mehr) {
    // n == 1 picks the singular; every other count, zero included, takes the plural, so Anzahl(0,
    // "Zeile", "Zeilen") gives "0 Zeilen".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? eins : mehr));
}

}  // namespace

// Reads the open window's shift tab through Behalten, else the state kept since closing; returns
// an empty plan when there is no result or it is marked outdated.
std::vector<dienstplan::GeplanteSchicht> Tagesplanung::AktuellerSchichtplan() const {
    const SchichtenSeite::Stand stand = m_fenster ? m_fenster->Schichten()->Behalten() : m_schichten;
    std::vector<dienstplan::GeplanteSchicht> plan;
    if (!stand.ergebnis || stand.veraltet) return plan;
    const SchichtenSeite::Ergebnis& e = *stand.ergebnis;
    // A weekly requirement wraps at 7 × 1440 = 10080 minutes, a daily one at 1440.
    const long long periode = e.bedarf.woche ? 7LL * 24 * 60 : 24 * 60;
    // Each shift's start as a minute of the day or week the requirement
    // begins with, its weekday and length (the paid and unpaid time at work).
    for (const schichten::Schicht& s : e.plan.schichten) {
        // s.regel must be a valid index into e.regeln.
        const schichten::Regel& r = e.regeln[static_cast<std::size_t>(s.regel)];
        // Slot index times slot length, counted from the requirement's start and wrapped: beginn
        // 1380 (23:00), minuten 30, s.beginn 4 gives 1380 + 120 = 1500; daily, 1500 % 1440 = 60,
        // i.e. 01:00.
        const long long minute = (e.bedarf.beginn + static_cast<long long>(s.beginn) * e.bedarf.minuten) % periode;
        dienstplan::GeplanteSchicht g;
        // Weekly, minute 1500 gives weekday 1 at minute 60 of that day; a daily plan marks its
        // shifts with -1 for no weekday.
        g.wochentag = e.bedarf.woche ? static_cast<int>(minute / (24 * 60)) % 7 : -1;
        g.beginn = static_cast<int>(minute % (24 * 60));
        g.dauer = r.dauer;
        g.anzahl = s.anzahl;
        plan.push_back(g);
    }
    return plan;
}

// Created on first call; a function-local static is initialised once even if several threads call
// at once, and the pool is never deleted here, so it lasts until the process ends. With 8 cores it
// gets 7 threads, with 1 core max(1, 0) = 1.
QThreadPool& Tagesplanung::Rechenpool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("Tagesplanung"));
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        // Below the GUI thread, which on a busy machine must still get its
        // turn. (On Linux this leaves normal threads as they are; a higher
        // nice value was tried and stalls a plan for minutes while other
        // programs keep the cores busy, and the window no longer needs it:
        // it asks the run for little.)
        p->setThreadPriority(QThread::LowPriority);
        return p;
    }();
    return *pool;
}

Tagesplanung::Tagesplanung(Anwendung& app) : m_app(app) {
    // The progress read from the run at a steady pace rather than on each
    // of its reports, which Qt thins out and a busy GUI thread sees late.
    m_fortschrittUhr.setInterval(50);
    // Relaxed loads are enough: only the counter is read, and nothing else the window shows
    // depends on its ordering with the workers.
    connect(&m_fortschrittUhr, &QTimer::timeout, this, [this] {
        if (m_fenster && m_laufStand)
            m_fenster->SetzeFortschritt(m_laufStand->geplant.load(std::memory_order_relaxed),
                                        static_cast<int>(m_laufZeilen.size()));
    });
    // A watcher also reports finished for a canceled future, which is why Fertig checks the run's
    // flags first.
    connect(&m_lauf, &QFutureWatcher<calc::PlanIntervall>::finished, this, &Tagesplanung::Fertig);
    // Edits typed into the table arrive here; the window's own input changes reach the same
    // handler through Verbinden.
    connect(&m_modell, &TagesplanModell::eingabeGeaendert, this, &Tagesplanung::EingabeGeaendert);
}

// Order matters: disconnecting first keeps Fertig from running on an object being destroyed, the
// flag makes workers skip their remaining intervals, and waitForDone blocks until every pool
// thread is idle, so no worker outlives the shared Laufstand's other users.
Tagesplanung::~Tagesplanung() {
    m_lauf.disconnect(this);
    if (m_laufStand) m_laufStand->abgebrochen = true;
    m_lauf.cancel();
    // Runs stopped earlier may still finish the interval they had begun.
    Rechenpool().waitForDone();
    // m_fenster is a QPointer, so it is null if the widget was already destroyed, and deleting
    // null does nothing; its Qt parent is the main widget, not this object.
    delete m_fenster;
}

// While the window is open each call replaces the cache with the window's current inputs, so a
// returned reference holds only until the next call; callers that need the values across calls
// copy them first.
datafiles::TagesplanungParDaten& Tagesplanung::Einstellungen() {
    if (m_fenster) {
        // The open window's inputs, with the dialogs' folder kept here.
        const std::string ordner = m_einstellungen ? m_einstellungen->Ordner : std::string();
        m_einstellungen = m_fenster->Einstellungen();
        m_einstellungen->Ordner = ordner;
    } else if (!m_einstellungen) {
        // First use with the window closed reads the file once; later calls return the cache.
        m_einstellungen = datafiles::TagesplanungParLesen();
    }
    return *m_einstellungen;
}

void Tagesplanung::Anzeigen() {
    if (!m_fenster) {
        // Copied before the window exists, so this comes from the cache or the file.
        const datafiles::TagesplanungParDaten d = Einstellungen();
        QWidget* haupt = m_app.HauptWidget();
        m_fenster = new FrmTagesplanung(&m_modell, haupt);
        Verbinden();
        m_fenster->SetzeEinstellungen(d);
        // Beside the main window, as wide as the screen leaves room for.
        if (haupt) {
            const QRect frei = haupt->screen() ? haupt->screen()->availableGeometry() : QRect();
            const QRect h = haupt->frameGeometry();
            // An 8 px gap right of the main frame; the window is moved only when more than 400 px
            // remain. Main frame ending at x 900 on a screen ending at 1919: links is 908, and the
            // width is capped at 1919 − 908 − 16 = 995.
            const int links = h.right() + 8;
            if (frei.isValid() && links + 400 < frei.right()) {
                m_fenster->move(links, h.top());
                m_fenster->resize(std::min(m_fenster->width(), frei.right() - links - 16),
                                  std::min(m_fenster->height(), frei.bottom() - h.top() - 48));
            }
        }
        // The main window's values become the defaults for empty cells before the chart and
        // requirement are built from the model.
        if (const HauptRolle* rolle = m_app.Haupt()) m_modell.SetzeVorgabe(rolle->Texte());
        m_fenster->SetzeGespeichertFreigabe(m_modell.HatPlan());
        m_fenster->SetzeDiagramm(PlanPunkte(m_modell.Planzeilen()));
        m_fenster->SetzeBedarf(m_modell.Planzeilen());
        m_fenster->SetzeVeraltet(m_modell.HatPlan() && m_modell.Veraltet());
        // The tab "Schichten" as it was closed: its plan, outdated if the day
        // plan changed since.
        SchichtenSeite* schichten = m_fenster->Schichten();
        // The kept state moves into the window and m_schichten is emptied, since
        // AktuellerSchichtplan reads the window while it is open.
        schichten->Wiederherstellen(std::move(m_schichten));
        m_schichten = {};
        if (!m_modell.HatPlan() || m_modell.Veraltet()) schichten->BedarfVeraltet();
        // The file named in the settings is loaded only into an empty table, so reopening the
        // window keeps edited rows.
        if (m_modell.Zeilen().empty() && !d.Datei.empty()) Laden();
    }
    // Set on every call, not only when the window is created.
    m_fenster->SetzeWaehrung(m_app.WaehrungsSymbol);
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

// Each window signal goes to one slot; vorgabeGeaendert shares EingabeGeaendert with the model's
// edit signal.
void Tagesplanung::Verbinden() {
    FrmTagesplanung* f = m_fenster;
    connect(f, &FrmTagesplanung::oeffnen, this, &Tagesplanung::Oeffnen);
    connect(f, &FrmTagesplanung::laden, this, &Tagesplanung::Laden);
    connect(f, &FrmTagesplanung::planen, this, &Tagesplanung::Planen);
    connect(f, &FrmTagesplanung::abbrechen, this, &Tagesplanung::Abbrechen);
    connect(f, &FrmTagesplanung::speichernUnter, this, &Tagesplanung::SpeichernUnter);
    connect(f, &FrmTagesplanung::bildSpeichern, this, &Tagesplanung::BildSpeichern);
    connect(f, &FrmTagesplanung::drucken, this, &Tagesplanung::Drucken);
    connect(f, &FrmTagesplanung::pdfSpeichern, this, &Tagesplanung::PdfSpeichern);
    connect(f, &FrmTagesplanung::einfuegen, this, &Tagesplanung::Einfuegen);
    connect(f, &FrmTagesplanung::zellenLeeren, this, &Tagesplanung::ZellenLeeren);
    connect(f, &FrmTagesplanung::zeilenLoeschen, this, &Tagesplanung::ZeilenLoeschen);
    connect(f, &FrmTagesplanung::kopieren, this, &Tagesplanung::Kopieren);
    connect(f, &FrmTagesplanung::zuruecknehmen, this, &Tagesplanung::Zuruecknehmen);
    connect(f, &FrmTagesplanung::vorgabeGeaendert, this, &Tagesplanung::EingabeGeaendert);
    connect(f, &FrmTagesplanung::geschlossen, this, &Tagesplanung::Geschlossen);
}

FrmTagesplanung* Tagesplanung::Widget() const { return m_fenster; }

// Does nothing while the window is closed, so background paths can report freely.
void Tagesplanung::Melden(const QString& text) {
    if (m_fenster) m_fenster->SetzeMeldung(text);
}

// --- Loading ---------------------------------------------------------------

void Tagesplanung::Oeffnen() {
    // The dialog starts in the current file's folder, else the kept folder, else the working
    // directory.
    if (!m_fenster) return;
    const std::string& ordner = Einstellungen().Ordner;
    const QString start = !m_fenster->Pfad().isEmpty() ? QFileInfo(m_fenster->Pfad()).absolutePath()
                          : ordner.empty()              ? QDir::currentPath()
                                                        : Q(ordner);
    const QString pfad = QFileDialog::getOpenFileName(m_fenster, QStringLiteral("Prognose öffnen"), start,
                                                      QStringLiteral("CSV-Dateien (*.csv *.txt);;Alle Dateien (*)"));
    // The modal dialog runs its own event loop, in which the window can be closed; the QPointer is
    // then null.
    if (pfad.isEmpty() || !m_fenster) return;
    // Stored before d is copied, so d and the cache both hold the new folder.
    Einstellungen().Ordner = QFileInfo(pfad).absolutePath().toStdString();
    datafiles::TagesplanungParDaten d = Einstellungen();
    d.Datei = QDir::toNativeSeparators(pfad).toStdString();
    m_fenster->SetzeEinstellungen(d);
    Laden();
}

void Tagesplanung::Laden() {
    if (!m_fenster) return;
    // Any run is stopped first: its rows carry indices into the table being replaced.
    Abbrechen();
    const QString pfad = m_fenster->Pfad().trimmed();
    if (pfad.isEmpty()) return;
    // Gives either an error text or the parsed forecast; an error leaves the table as it was.
    auto gelesen = tagesplan::LiesPrognoseDatei(pfad);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        Melden(Q(*fehler));
        platform::Fehlermeldung(m_fenster, kTitel, Q(*fehler));
        return;
    }
    Uebernehmen(std::move(std::get<tagesplan::Gelesen>(gelesen).prognose),
                QStringLiteral("aus \"%1\" geladen").arg(QFileInfo(pfad).fileName()));
}

void Tagesplanung::Uebernehmen(tagesplan::Prognose p, const QString& woher) {
    const auto n = p.zeilen.size();
    QString text = QStringLiteral("%1 Intervalle %2.").arg(n).arg(woher);
    // Zero rows replace the count message; unknown columns are still appended after it.
    if (n == 0) text = QStringLiteral("Die Prognose hat keine Zeilen.");
    if (!p.unbekannt.empty()) {
        QStringList namen;
        for (const std::string& u : p.unbekannt) namen << Q(u);
        text += QStringLiteral(" Übergangen: die Spalte(n) %1, die nichts für die Planung angeben.")
                    .arg(namen.join(QStringLiteral(", ")));
    }
    // After the load there is no plan, so the chart and requirement are cleared and saving the
    // plan is disabled.
    m_modell.Laden(std::move(p));
    m_fenster->SetzeVeraltet(false);
    m_fenster->SetzeDiagramm({});
    m_fenster->SetzeBedarf({});
    m_fenster->SpaltenEinpassen();
    m_fenster->SetzeGespeichertFreigabe(false);
    Melden(text);
}

void Tagesplanung::Einfuegen() {
    if (!m_fenster) return;
    // A clipboard that cannot be read returns before Abbrechen, so a failed paste leaves a running
    // plan alone.
    auto gelesen = tagesplan::LiesEinfuegung(QApplication::clipboard()->text());
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        Melden(Q(*fehler));
        platform::Fehlermeldung(m_fenster, kTitel, Q(*fehler));
        return;
    }
    auto& e = std::get<tagesplan::Gelesen>(gelesen);
    Abbrechen();
    if (!e.ohneKopf) {
        // Rows under their header: a forecast of their own.
        Uebernehmen(std::move(e.prognose), QStringLiteral("eingefügt"));
        return;
    }
    // The cells of each row up to its last one that holds text, so that a
    // narrow block leaves the cells right of it alone.
    std::vector<std::vector<std::string>> zeilen;
    for (const tagesplan::Prognosezeile& z : e.prognose.zeilen) {
        std::vector<std::string> zellen(z.zellen.begin(), z.zellen.end());
        while (!zellen.empty() && zellen.back().empty()) zellen.pop_back();
        zeilen.push_back(std::move(zellen));
    }
    // Rows whose cells are all empty remain as empty vectors; only a block with no rows returns
    // here.
    if (zeilen.empty()) return;
    // Rows without a header go into the table from the current cell on.
    auto [zeile, spalte] = m_fenster->AktuelleZelle();
    // No current cell (-1) or one past the typing row appends at the end from column 0; zeile
    // equal to the row count is the typing row itself and is kept.
    if (zeile < 0 || zeile > static_cast<int>(m_modell.Zeilen().size())) {
        zeile = static_cast<int>(m_modell.Zeilen().size());
        spalte = 0;
    }
    if (spalte >= tagesplan::kEingabespalten) spalte = 0;
    // Told as the table sees it: rows added at its end, cells written over
    // in rows it had.
    const std::size_t vorher = m_modell.Zeilen().size();
    std::size_t neu = 0, zellen = 0, alteZeilen = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Cells written into a row are capped by the input columns left from spalte: a 5-cell row
        // pasted two columns before the last input column writes 2.
        const std::size_t breite = std::min(zeilen[i].size(), static_cast<std::size_t>(tagesplan::kEingabespalten - spalte));
        // A row index at or past the old count is a new row and counts even if empty; an old row
        // with no cell written counts for nothing.
        if (static_cast<std::size_t>(zeile) + i >= vorher) {
            ++neu;
        } else if (breite > 0) {
            ++alteZeilen;
            zellen += breite;
        }
    }
    // The counts are taken before this call, which changes the model's row count.
    m_modell.Einfuegen(zeile, spalte, zeilen);
    QStringList teile;
    if (neu > 0) teile << Anzahl(neu, "Zeile", "Zeilen") + QStringLiteral(" eingefügt");
    if (alteZeilen > 0)
        teile << Anzahl(zellen, "Zelle", "Zellen") + QStringLiteral(" in ") + Anzahl(alteZeilen, "Zeile", "Zeilen") +
                     QStringLiteral(" überschrieben");
    if (teile.isEmpty()) teile << QStringLiteral("Nichts eingefügt");
    // Three 2-cell rows pasted at row 9 of a 10-row table: row 9 is old, rows 10 and 11 are new,
    // giving "2 Zeilen eingefügt, 2 Zellen in 1 Zeile überschrieben (Strg+Z nimmt es zurück)."
    Melden(teile.join(QStringLiteral(", ")) + QStringLiteral(" (Strg+Z nimmt es zurück)."));
}

void Tagesplanung::Kopieren() {
    if (!m_fenster) return;
    // With no selection the current cell alone is copied; an empty copy leaves the clipboard
    // unchanged.
    QModelIndexList zellen = m_fenster->Auswahl()->selectedIndexes();
    if (zellen.isEmpty() && m_fenster->Auswahl()->currentIndex().isValid())
        zellen << m_fenster->Auswahl()->currentIndex();
    const QString text = m_modell.Kopie(zellen);
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void Tagesplanung::Zuruecknehmen() {
    if (!m_fenster) return;
    Abbrechen();
    // The model returns false when there is nothing to undo.
    if (!m_modell.Zuruecknehmen()) Melden(QStringLiteral("Es gibt keine Änderung der Tabelle zurückzunehmen."));
}

void Tagesplanung::ZellenLeeren() {
    if (m_fenster) m_modell.ZellenLeeren(m_fenster->Auswahl()->selectedIndexes());
}

void Tagesplanung::ZeilenLoeschen() {
    if (m_fenster) m_modell.ZeilenLoeschen(m_fenster->GewaehlteZeilen());
}

void Tagesplanung::EingabeGeaendert() {
    Abbrechen();
    // A shown plan keeps its chart and requirement, marked outdated below; without a plan both are
    // cleared.
    if (m_fenster && !m_modell.HatPlan()) {
        m_fenster->SetzeDiagramm({});
        m_fenster->SetzeBedarf({});
    }
    // The shifts rest on the day plan: outdated with it.
    if (m_fenster)
        m_fenster->Schichten()->BedarfVeraltet();
    else if (m_schichten.ergebnis)
        m_schichten.veraltet = true;
    if (m_modell.HatPlan()) {
        m_modell.SetzeVeraltet(true);
        if (m_fenster) m_fenster->SetzeVeraltet(true);
        Melden(QStringLiteral("Die Eingaben haben sich geändert: die Ergebnisse sind veraltet. „Planen“ rechnet neu."));
    }
}

void Tagesplanung::ErgebnisseLeeren() {
    // Defaults are refreshed from the main window first, so the table's empty cells reflect the
    // new base parameters.
    if (const HauptRolle* haupt = m_app.Haupt()) m_modell.SetzeVorgabe(haupt->Texte());
    EingabeGeaendert();
}

// --- Planning ----------------------------------------------------------------

void Tagesplanung::Planen() {
    // A second request while a run is active is ignored.
    if (!m_fenster || m_laeuft) return;
    const HauptRolle* haupt = m_app.Haupt();
    const datafiles::TagesplanungParDaten d = Einstellungen();
    const auto fehler = [this](const char* titel, const QString& text) {
        platform::Fehlermeldung(m_fenster, QString::fromUtf8(titel), text);
    };

    calc::PlanVorgabe v;
    if (ZielArtAusText(d.Ziel)) {
        // Every target row; several are met together by the smallest count.
        const auto ziele = tagesplan::LiesZiele(d);
        // A target list that cannot be read shows its message and starts nothing.
        if (const auto* meldung = std::get_if<std::string>(&ziele)) {
            fehler("Eingabefehler", Q(*meldung));
            return;
        }
        calc::ZieleSetzen(v, std::get<std::vector<calc::Ziel>>(ziele));
    } else {
        // The cost/benefit mode needs both numbers; PruefeVorgabe then returns a message only when
        // the values are refused.
        const std::optional<double> db = platform::LiesZahl(d.Deckungsbeitrag);
        const std::optional<double> kosten = platform::LiesZahl(d.KostenTSR);
        if (!db || !kosten) {
            fehler("Eingabefehler",
                   QStringLiteral("Deckungsbeitrag und Kosten eines TSR pro Stunde müssen Zahlen sein."));
            return;
        }
        v.deckungsbeitrag = *db;
        v.kosten = *kosten;
        if (const auto m = calc::PruefeVorgabe(v)) {
            fehler(m->titel.c_str(), Q(m->text));
            return;
        }
    }
    // Empty shrinkage keeps the default of PlanVorgabe; a text that is no number and a value
    // outside the range both end here.
    if (!d.Shrinkage.empty()) {
        const std::optional<double> s = platform::LiesZahl(d.Shrinkage);
        const auto millionstel = s ? calc::ShrinkageAusProzent(*s) : std::nullopt;
        if (!millionstel) {
            fehler("Eingabefehler", QStringLiteral("Der Anteil Shrinkage muss mindestens 0 und kleiner als 100% sein."));
            return;
        }
        v.shrinkageMillionstel = *millionstel;
    }

    // Every row checked as the command line checks it, in the forecast's
    // notation; the main window's inputs stand in for empty cells.
    const GrundparameterTexte haupttexte = haupt ? haupt->Texte() : GrundparameterTexte{};
    // The model gets the current defaults before the rows are checked.
    m_modell.SetzeVorgabe(haupttexte);
    const plan::Schreibweise schreibweise = tagesplan::SchreibweiseFuer(m_modell.Trenner());
    // The defaults are rewritten into the forecast's notation, so a row's cells and the defaults
    // standing in for its empty cells are read by one reader.
    const GrundparameterTexte vorgabe = plan::VorgabenIn(haupttexte, platform::Zahlleser(), schreibweise);
    const ZahlLeser& leser = schreibweise.leser;
    m_laufZeilen.clear();
    m_laufFehler.clear();
    const auto& zeilen = m_modell.Zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const auto& z = zeilen[i];
        // Fully empty rows are neither planned nor refused.
        if (std::all_of(z.zellen.begin(), z.zellen.end(), [](const std::string& c) { return c.empty(); })) continue;
        tagesplan::Zeilenpruefung p = tagesplan::PruefeZeile(z, vorgabe, leser);
        // Each valid row and each refusal keeps its table index i, so the model can map results
        // and errors back.
        if (p.gp)
            m_laufZeilen.push_back({static_cast<int>(i), Planzeile{z.zeile, z.zellen[tagesplan::kIntervall], *p.gp, {}}});
        else
            m_laufFehler.push_back({static_cast<int>(i), p.spalte, Q(p.text)});
    }
    // Neither valid nor refused rows: nothing is started and the run state stays idle.
    if (m_laufZeilen.empty() && m_laufFehler.empty()) {
        Melden(QStringLiteral("Die Prognose hat keine Zeilen: eine Datei laden, Zeilen einfügen oder eintippen."));
        return;
    }
    // Target, format and row list are fixed here for the whole run, whatever the table does
    // meanwhile.
    m_laufVorgabe = v;
    m_laufFormat = schreibweise.format;
    m_laufUhr.start();
    m_laeuft = true;
    m_abgebrochen = false;
    m_fortschrittUhr.start();
    m_fenster->SetzeLaeuft(true);
    m_fenster->SetzeFortschritt(0, static_cast<int>(m_laufZeilen.size()));
    Melden(QStringLiteral("Plane %1 Intervalle …").arg(m_laufZeilen.size()));
    // The run keeps its own copy of the rows: one stopped may still end its
    // last interval while the table changes or the next run begins.
    std::vector<Grundparameter> parameter;
    parameter.reserve(m_laufZeilen.size());
    for (const auto& z : m_laufZeilen) parameter.push_back(z.second.gp);
    // A fresh state for each run: workers of a stopped run keep their own pointer, so they cannot
    // raise the new run's counter or see its flag.
    m_laufStand = std::make_shared<Laufstand>();
    // Captures the target and format by value and the state by shared pointer, never this, so a
    // worker can finish after the object has moved on to a new run.
    const auto intervall = [v, format = m_laufFormat, stand = m_laufStand](const Grundparameter& gp) {
        // A stopped run passes over the rest of its block.
        if (stand->abgebrochen.load(std::memory_order_relaxed)) return calc::PlanIntervall{};
        calc::PlanIntervall r = calc::PlaneIntervall(gp, v, format);
        stand->geplant.fetch_add(1, std::memory_order_relaxed);
        return r;
    };
    // mapped returns results in input order, which matches m_laufZeilen index for index.
    m_lauf.setFuture(QtConcurrent::mapped(&Rechenpool(), std::move(parameter), intervall));
}

void Tagesplanung::Abbrechen() {
    // Safe to call when idle or already stopped, which lets loading, editing and closing call it
    // unconditionally.
    if (!m_laeuft || m_abgebrochen) return;
    // m_abgebrochen stays set until the next Planen, so the late finished signal of this run is
    // ignored in Fertig.
    m_abgebrochen = true;
    if (m_laufStand) m_laufStand->abgebrochen = true;
    m_lauf.cancel();
    // The window is as before the run at once: the intervals already begun
    // end in the background and their results are dropped (Fertig).
    m_laeuft = false;
    m_fortschrittUhr.stop();
    m_laufZeilen.clear();
    if (m_fenster) m_fenster->SetzeLaeuft(false);
    Melden(QStringLiteral("Planung abgebrochen."));
}

void Tagesplanung::Fertig() {
    // A run stopped before (the window was put back then), or the end of
    // one the watcher has since left for a new run.
    if (!m_laeuft || m_abgebrochen || !m_lauf.isFinished()) return;
    m_laeuft = false;
    m_fortschrittUhr.stop();
    if (m_fenster) m_fenster->SetzeLaeuft(false);
    // Reached for a future canceled without Abbrechen having run.
    if (m_lauf.isCanceled()) {
        Melden(QStringLiteral("Planung abgebrochen."));
        m_laufZeilen.clear();
        return;
    }
    // An error in the pool (no memory left) comes back here: the plan stays
    // as it was and the window says why.
    QList<calc::PlanIntervall> ergebnisse;
    try {
        // results() rethrows an exception thrown by a worker, caught below.
        ergebnisse = m_lauf.future().results();
    } catch (...) {
        Melden(QStringLiteral("Planung fehlgeschlagen: ") + platform::FehlerText(std::current_exception()));
        m_laufZeilen.clear();
        return;
    }
    for (std::size_t i = 0; i < m_laufZeilen.size(); ++i)
        m_laufZeilen[i].second.ergebnis = ergebnisse[static_cast<qsizetype>(i)];
    const std::size_t anzahl = m_laufZeilen.size();
    // The refusals are passed by value, not moved, as the message below still lists them.
    m_modell.SetzePlan(std::move(m_laufZeilen), m_laufFehler, m_laufVorgabe, m_laufFormat);
    m_laufZeilen.clear();

    QString text = QStringLiteral("%1 Intervalle geplant.").arg(anzahl);
    if (!m_laufFehler.empty()) {
        text += QStringLiteral(" %1 Zeilen nicht geplant (rot markiert, nicht in der Summe): ").arg(m_laufFehler.size());
        // At most kGenannteFehler texts are named: with 5 refused rows the first 3 are joined by
        // "; " and "; …" follows.
        for (std::size_t i = 0; i < m_laufFehler.size() && i < kGenannteFehler; ++i)
            text += (i ? QStringLiteral("; ") : QString()) + m_laufFehler[i].text;
        if (m_laufFehler.size() > kGenannteFehler) text += QStringLiteral("; …");
    }
    Melden(text);
    if (m_fenster) {
        m_fenster->SetzeGespeichertFreigabe(true);
        m_fenster->SetzeVeraltet(false);
        // Read back after SetzePlan, so the chart and requirement show the model's stored plan.
        const std::vector<Planzeile> geplant = m_modell.Planzeilen();
        m_fenster->SetzeDiagramm(PlanPunkte(geplant));
        m_fenster->ErgebnisspaltenEinpassen();
        m_fenster->SetzeBedarf(geplant);
    }
    qInfo("Tagesplanung: %zu Intervalle in %lld ms geplant", anzahl, static_cast<long long>(m_laufUhr.elapsed()));
    emit geplant();
}

// --- Export ------------------------------------------------------------------

void Tagesplanung::SpeichernUnter() {
    // Only a plan without refused rows and not outdated is saved.
    if (!m_fenster || !m_modell.HatPlan()) return;
    if (!m_modell.FehlerListe().empty() || m_modell.Veraltet()) {
        platform::Fehlermeldung(
            m_fenster, kTitel,
            m_modell.Veraltet()
                ? QStringLiteral("Die Ergebnisse sind veraltet. Bitte zuerst neu planen.")
                : QStringLiteral("%1 ist nicht geplant. Gespeichert wird nur ein Plan, in dem jede Zeile geplant ist.")
                      .arg(m_modell.FehlerListe().front().text.section(QLatin1Char(':'), 0, 0)));
        return;
    }
    const std::string& ordner = Einstellungen().Ordner;
    QString pfad = QFileDialog::getSaveFileName(
        m_fenster, QStringLiteral("Plan speichern unter"), ordner.empty() ? QDir::currentPath() : Q(ordner),
        QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    if (pfad.isEmpty() || !m_fenster) return;
    // A name without suffix gets ".csv"; "plan.txt" keeps its own suffix.
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".csv");
    Einstellungen().Ordner = QFileInfo(pfad).absolutePath().toStdString();
    const QFileInfo prognose(m_fenster->Pfad());
    // canonicalFilePath is empty for a file that does not exist, so a new file never matches;
    // links are resolved before comparing.
    if (prognose.exists() && QFileInfo(pfad).canonicalFilePath() == prognose.canonicalFilePath()) {
        platform::Fehlermeldung(m_fenster, kTitel,
                                QStringLiteral("\"%1\" ist die Prognose selbst; der Plan wird nicht darüber geschrieben.")
                                    .arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    QString fehler;
    if (!ui::DateiSchreiben(pfad, QByteArray::fromStdString(m_modell.Csv()), &fehler)) {
        platform::Fehlermeldung(m_fenster, kTitel, fehler);
        return;
    }
    Melden(QStringLiteral("Plan gespeichert in \"%1\".").arg(QDir::toNativeSeparators(pfad)));
}

QString Tagesplanung::Ordner() {
    const std::string& ordner = Einstellungen().Ordner;
    return ordner.empty() ? QDir::currentPath() : Q(ordner);
}

void Tagesplanung::BildSpeichern() {
    if (!m_fenster || !m_modell.HatPlan()) return;
    QString filter;
    QString pfad = QFileDialog::getSaveFileName(m_fenster, QStringLiteral("Bild speichern"), Ordner(),
                                                BildDateifilter(), &filter);
    if (pfad.isEmpty() || !m_fenster) return;
    // The suffix follows the filter chosen in the dialog when the name lacks one.
    pfad = BildPfadMitEndung(pfad, filter);
    Einstellungen().Ordner = QFileInfo(pfad).absolutePath().toStdString();
    QString fehler;
    if (!m_fenster->BildSpeichern(pfad, &fehler)) {
        platform::Fehlermeldung(m_fenster, kTitel, fehler);
        return;
    }
    Melden(QStringLiteral("Bild gespeichert in \"%1\".").arg(QDir::toNativeSeparators(pfad)));
}

TagesplanDruck Tagesplanung::DruckDaten() {
    TagesplanDruck d;
    const datafiles::TagesplanungParDaten e = Einstellungen();
    const QString datei = QFileInfo(Q(e.Datei)).fileName();
    // Without a loaded file name the title is only kTitel.
    d.titel = datei.isEmpty() ? kTitel : kTitel + QStringLiteral(" – ") + datei;
    if (m_modell.Veraltet()) {
        d.titel += QStringLiteral(" (veraltet)");
        d.hinweis = kVeraltet;
    }
    if (const HauptRolle* haupt = m_app.Haupt()) {
        // The main window's inputs the plan takes where a row leaves a cell
        // empty; not its number of calls, which every row gives itself.
        const GrundparameterTexte t = haupt->Texte();
        // Name, value and unit of each default; empty values are left out of the printout.
        const struct {
            const char* name;
            const std::string& wert;
            const char* einheit;
        } zeilen[] = {{"Zeitintervall", t.Zeitintervall, ""},
                      {"Talktime", t.Talktime, " s"},         {"Wrapup", t.Wrapup, " s"},
                      {"SLO", t.SLO, " s"},                   {"ATA", t.ATA, " s"},
                      {"Sofortaufleger", t.Sofortaufleger, " %"}, {"Retry", t.RetryProb, " %"}};
        for (const auto& z : zeilen)
            if (!z.wert.empty())
                d.grundparameter << QString::fromUtf8(z.name) + QStringLiteral(": ") + Q(z.wert) +
                                        QString::fromUtf8(z.einheit);
    }
    const calc::PlanVorgabe* v = m_modell.Vorgabe();
    // Target mode lists the first target from the settings; the further targets come from the
    // current settings, and only when the plan was made for several.
    if (v && v->ziel) {
        d.ziel << Q(std::string(ZielArtText(*v->ziel))) + QStringLiteral(": ") + Q(e.Zielwert);
        if (!v->ziele.empty())  // the further targets the plan was made for
            for (const datafiles::TagesplanungZiel& z : e.WeitereZiele) d.ziel << Q(z.Art) + QStringLiteral(": ") + Q(z.Wert);
    } else if (v) {
        const QString w = m_app.WaehrungsSymbol.isEmpty() ? QString() : QLatin1Char(' ') + m_app.WaehrungsSymbol;
        d.ziel << QStringLiteral("Kosten/Nutzen Optimum")
               << QStringLiteral("Deckungsbeitrag: %1%2 je Anruf").arg(Q(e.Deckungsbeitrag), w)
               << QStringLiteral("Kosten: %1%2 je TSR und Stunde").arg(Q(e.KostenTSR), w);
    }
    // Empty shrinkage is printed as 0 %.
    d.ziel << QStringLiteral("Shrinkage: %1 %").arg(e.Shrinkage.empty() ? QStringLiteral("0") : Q(e.Shrinkage));
    d.punkte = PlanPunkte(m_modell.Planzeilen());
    // The plan's columns as the command line writes them, the rows as shown.
    std::vector<int> spalten = {tagesplan::kIntervall, tagesplan::kAnzahl};
    for (int c = tagesplan::kEingabespalten; c < m_modell.columnCount(); ++c) spalten.push_back(c);
    for (const int c : spalten) d.kopf << m_modell.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int n = static_cast<int>(m_modell.Zeilen().size());
    for (int r = 0; r < m_modell.rowCount(); ++r) {
        // Index n, the row count, is the typing row; rows after it are printed.
        if (r == n) continue;  // the row for typing
        QStringList z;
        for (const int c : spalten) z << m_modell.index(r, c).data().toString();
        d.zeilen.push_back(z);
    }
    d.summenZeilen = m_modell.HatPlan() ? 2 : 0;  // the totals and the busiest interval
    return d;
}

void Tagesplanung::Drucken() {
    if (!m_fenster || !m_modell.HatPlan()) return;
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    QPrintDialog dialog(&drucker, m_fenster);
    // The window may have closed during the modal print dialog.
    if (dialog.exec() != QDialog::Accepted || !m_fenster) return;
    QString fehler;
    if (!ui::Drucken(drucker, DruckDaten(), &fehler)) platform::Fehlermeldung(m_fenster, kTitel, fehler);
}

void Tagesplanung::PdfSpeichern() {
    if (!m_fenster || !m_modell.HatPlan()) return;
    QString pfad = QFileDialog::getSaveFileName(m_fenster, QStringLiteral("Als PDF speichern"), Ordner(),
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    if (pfad.isEmpty() || !m_fenster) return;
    // The check ignores case, so "plan.PDF" gets no second suffix.
    if (!pfad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    Einstellungen().Ordner = QFileInfo(pfad).absolutePath().toStdString();
    QString fehler;
    if (!ui::PdfSpeichern(pfad, DruckDaten(), &fehler)) {
        platform::Fehlermeldung(m_fenster, kTitel, fehler);
        return;
    }
    Melden(QStringLiteral("PDF gespeichert in \"%1\".").arg(QDir::toNativeSeparators(pfad)));
}

// --- Closing, Reset, exit ------------------------------------------------------

void Tagesplanung::Geschlossen() {
    // Order matters: the window's inputs and shift state are taken while m_fenster is still set,
    // then the pointer is cleared, and only then is the file written from the cache.
    Abbrechen();
    Einstellungen();  // what the window shows, kept while it is closed
    if (m_fenster) m_schichten = m_fenster->Schichten()->Behalten();
    m_fenster = nullptr;
    DateiSchreiben();
}

void Tagesplanung::Schliessen() {
    if (m_fenster) m_fenster->close();
}

// A failed write is reported through the application, with the window, if any, as parent.
void Tagesplanung::DateiSchreiben() {
    if (!datafiles::TagesplanungParSchreiben(Einstellungen()))
        m_app.NichtGespeichert(QStringLiteral("TagesplanungPar.dat"), m_fenster);
}

// Only the listed fields are reset; Ordner, column widths and window size are kept.
void Tagesplanung::InitializeData() {
    Abbrechen();
    datafiles::TagesplanungParDaten& d = Einstellungen();
    const datafiles::TagesplanungParDaten standard;
    d.Datei.clear();
    d.Ziel = standard.Ziel;
    d.WeitereZiele.clear();
    const HauptRolle* haupt = m_app.Haupt();
    // "80" only when the main window shows standard input values; otherwise the target value is
    // left empty.
    d.Zielwert = haupt && haupt->StandardEingabewerteAnzeigen() ? "80" : "";
    d.Deckungsbeitrag.clear();
    d.KostenTSR.clear();
    d.Shrinkage.clear();
    d.Regeldatei = standard.Regeldatei;
    d.RegelnGeaendert = standard.RegelnGeaendert;
    d.Umlaufend = standard.Umlaufend;
    d.Unterdeckung = standard.Unterdeckung;
    d.Zeitlimit = standard.Zeitlimit;
    d.Regeln = standard.Regeln;
    m_schichten = {};
    // The model is emptied first and then Vergessen is called on it; the kept shift state was
    // cleared just before.
    m_modell.Laden({});
    m_modell.Vergessen();
    if (m_fenster) m_fenster->SetzeEinstellungen(d);
}

// Only layout settings change; the forecast, targets and folder stay.
void Tagesplanung::InitializeSettings() {
    datafiles::TagesplanungParDaten& d = Einstellungen();
    d.Spalten.clear();
    d.Breite = d.Hoehe = 0;
    if (m_fenster) m_fenster->SetzeEinstellungen(d);
}

}  // namespace telidor::ui
