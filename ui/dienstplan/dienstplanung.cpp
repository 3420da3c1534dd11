/*
 * Runs the roster window. The window's staff, cover, wish, plan and coverage models live as long
 * as this object, while the window itself is built in Anzeigen and forgotten when it closes.
 * EingabenHolen gathers the settings and tables into Eingaben; Planen turns them into a problem
 * and solves it on a small private pool, a timer shows progress, and Fertig fills the plan and
 * coverage models. When the register opens, it keeps the staff, the wishes and the published
 * rosters, and model edits are written back unless m_laden marks a load in progress. Imports,
 * exports and roster output run as one background file job at a time through m_datei, and
 * m_nachDatei finishes an import on the GUI thread.
 */
#include "ui/dienstplan/dienstplanung.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <set>

#include "params/datei_ersetzen.h"
#include "personal/dienstplandateien.h"
#include "plan/csv_leser.h"
#include "platform/meldung.h"
#include "ui/app/anwendung.h"
#include "ui/dienstplan/dienstplanausgabe.h"
#include "ui/dienstplan/frmdienstplan.h"

namespace telidor::ui::dienstplanung {

namespace dp = dienstplan;

namespace {

const QString kTitel = QStringLiteral("Dienstplan");
// A bare file name, used when the settings name no register.
const char* kRegisterDatei = "Telidor.sqlite";
// The published days before a period that its first days are planned with:
// enough for every run of days and a weekend.
constexpr int kVorherTage = 14;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Replaces the file dialogs once SetzeDateiWahl sets it; while it is empty, Waehle opens
// QFileDialog. As a function-local static it is shared by every Dienstplanung.
Dienstplanung::DateiWahl& Wahl() {
    static Dienstplanung::DateiWahl wahl;
    return wahl;
}

// One thread below the GUI thread for the plans, imports and exports, not
// Qt's global pool that painting may wait on.
QThreadPool& Pool() {
    // Allocated on first use and never deleted, so it lives until the process ends.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("Dienstplan"));
        // Two threads are enough: m_laeuft allows one plan at a time, and the isRunning checks
        // allow one file job, so both can run together without queueing.
        p->setMaxThreadCount(2);
        p->setThreadPriority(QThread::LowPriority);
        return p;
    }();
    return *pool;
}

// The rows of a file in the columns `kopf` names, whatever their order there.
Zeilen NachKopf(const personal::CsvInhalt& c, const Zeile& kopf) {
    // The first row of the file is taken as its header; a file with no rows gives no rows.
    Zeilen z;
    if (c.zeilen.empty()) return z;
    std::vector<int> stelle;
    // Finds each wanted column case-insensitively, keeping the last match when a name repeats and
    // -1 when it is absent. For example, a header "tag;Mitarbeiter;schicht" read with kFestKopf
    // gives positions {1, 0, 2}.
    for (const std::string& name : kopf) {
        int i = -1;
        const auto& k = c.zeilen.front().felder;
        for (std::size_t j = 0; j < k.size(); ++j)
            if (QString::fromStdString(k[j]).compare(Q(name), Qt::CaseInsensitive) == 0) i = static_cast<int>(j);
        stelle.push_back(i);
    }
    // Starts at 1 to skip the header. Absent columns and short rows give empty cells, so every row
    // has exactly kopf.size() cells.
    for (std::size_t r = 1; r < c.zeilen.size(); ++r) {
        Zeile zeile;
        for (const int i : stelle)
            zeile.push_back(i >= 0 && static_cast<std::size_t>(i) < c.zeilen[r].felder.size() ? c.zeilen[r].felder[static_cast<std::size_t>(i)]
                                                                                             : std::string());
        z.push_back(std::move(zeile));
    }
    return z;
}

// A table as a CSV file: the header, then the rows; a byte order mark for spreadsheets.
std::string AlsCsv(const Zeile& kopf, const Zeilen& zeilen) {
    std::string s = "\xEF\xBB\xBF";
    // Writes the header as a one-row table and then the rows, with each cell passed through
    // plan::CsvFeld for the ';' separator.
    for (const Zeilen& teil : {Zeilen{kopf}, zeilen})
        for (const Zeile& z : teil) {
            for (std::size_t i = 0; i < z.size(); ++i) s += (i ? ";" : "") + plan::CsvFeld(z[i], ';');
            s += "\n";
        }
    return s;
}

// The parent for the roster window. When no top-level widget is named "frmHaupt", the result is
// nullptr and the window has no parent.
QWidget* Hauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmHaupt")) return w;
    return nullptr;
}

}  // namespace

// Because Waehle tests the choice for emptiness, setting an empty one brings the dialogs back.
void Dienstplanung::SetzeDateiWahl(DateiWahl wahl) { Wahl() = std::move(wahl); }

// nullptr before Anzeigen and again after the window closes.
FrmDienstplan* Dienstplanung::Widget() const { return m_fenster; }

Dienstplanung::Dienstplanung(Anwendung& app)
    : m_app(app), m_personal(kPersonalKopf, nullptr), m_bedarf(kBedarfKopf, nullptr), m_wuensche(nullptr), m_plan(nullptr),
      m_abdeckung(nullptr) {
    // Every 100 ms, shows the objective and bound that the planner's callback stores in the shared
    // atomics.
    m_fortschrittUhr.setInterval(100);
    connect(&m_fortschrittUhr, &QTimer::timeout, this, [this] {
        // m_ziel stays null until the first Planen.
        if (!m_fenster || !m_ziel) return;
        // Planen starts m_ziel at -1, so a negative value means no roster has been found yet.
        const long long z = m_ziel->load(), s = m_schranke->load();
        m_fenster->SetzeFortschritt(
            z < 0 ? QStringLiteral("Erster Dienstplan wird gesucht … %1 s").arg(m_uhr.elapsed() / 1000)
                  : QStringLiteral("Zielwert %1, Schranke %2, %3 s").arg(z).arg(s).arg(m_uhr.elapsed() / 1000));
    });
    connect(&m_lauf, &QFutureWatcher<dp::Dienstplan>::finished, this, &Dienstplanung::Fertig);
    // An empty text means success, and only then does the continuation run. It is cleared in both
    // cases, so an export or output job, which sets none, never runs a stale import continuation.
    connect(&m_datei, &QFutureWatcher<QString>::finished, this, [this] {
        const QString text = m_datei.result();
        if (!text.isEmpty()) platform::Fehlermeldung(m_fenster, kTitel, text);
        else if (m_nachDatei) m_nachDatei();
        m_nachDatei = nullptr;
    });
    // Edits to staff and wishes go to the register; while loading, the handlers see m_laden and do
    // nothing.
    connect(&m_personal, &TextModell::geaendert, this, &Dienstplanung::PersonalGeaendert);
    connect(&m_wuensche, &WunschModell::geaendert, this, &Dienstplanung::WuenscheGeaendert);
}

// Disconnecting first keeps Fertig and the file handler from running while this object is torn
// down. The stop flag shortens the wait on the planner.
Dienstplanung::~Dienstplanung() {
    m_lauf.disconnect(this);
    m_datei.disconnect(this);
    if (m_stopp) m_stopp->store(true);
    m_lauf.waitForFinished();
    m_datei.waitForFinished();
    delete m_fenster;
}

// Reads the settings file only on first use. Every call then copies the window's current fields
// into the settings, so callers see what the window shows, and the reference stays valid for the
// object's life.
datafiles::DienstplanParDaten& Dienstplanung::Einstellungen() {
    if (!m_einstellungen) m_einstellungen = datafiles::DienstplanParLesen();
    if (m_fenster) m_fenster->EinstellungenHolen(*m_einstellungen);
    return *m_einstellungen;
}

// Builds the window on first show and again after each close. The register is opened once: it is
// not retried after a failure, which leaves m_registerFehler set.
void Dienstplanung::Anzeigen() {
    if (!m_fenster) {
        // This copy is taken while no window exists yet, so Einstellungen has no fields to pull.
        const datafiles::DienstplanParDaten d = Einstellungen();
        if (!m_register && m_registerFehler.isEmpty()) RegisterOeffnen(d.Register.empty() ? QLatin1String(kRegisterDatei) : Q(d.Register));
        // The window only points at the models, which outlive it.
        m_fenster = new FrmDienstplan({&m_personal, &m_bedarf, &m_wuensche, &m_plan, &m_abdeckung}, Hauptfenster());
        m_fenster->SetzeEinstellungen(d);
        Verbinden();
        RahmenSetzen();
        m_fenster->SetzeRegister(m_register ? QStringLiteral("Register: %1").arg(m_register->pfad()) : m_registerFehler,
                                 m_register.has_value());
        // A plan made before the window was last closed gets its legend and unmet wishes back.
        if (m_problem) {
            QStringList arten;
            for (const auto& a : m_problem->arten) arten << Q(a.name);
            m_fenster->SetzeLegende(arten);
            m_fenster->SetzeNichtErfuellt(m_plan.NichtErfuellt());
        }
        m_fenster->SetzeVeroeffentlichtFrei(m_register && m_plan.HatPlan());
    }
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

// Each new window is connected once, so handlers never double up.
void Dienstplanung::Verbinden() {
    FrmDienstplan* f = m_fenster;
    connect(f, &FrmDienstplan::planen, this, &Dienstplanung::Planen);
    connect(f, &FrmDienstplan::abbrechen, this, &Dienstplanung::Abbrechen);
    connect(f, &FrmDienstplan::veroeffentlichen, this, &Dienstplanung::Veroeffentlichen);
    connect(f, &FrmDienstplan::personalImportieren, this, [this] { Importieren(true); });
    connect(f, &FrmDienstplan::personalExportieren, this, [this] { Exportieren(true); });
    connect(f, &FrmDienstplan::wuenscheImportieren, this, [this] { Importieren(false); });
    connect(f, &FrmDienstplan::wuenscheExportieren, this, [this] { Exportieren(false); });
    connect(f, &FrmDienstplan::artenLaden, this, [this] { TabelleLaden(true); });
    connect(f, &FrmDienstplan::bedarfLaden, this, [this] { TabelleLaden(false); });
    connect(f, &FrmDienstplan::csvExportieren, this,
            [this] { Ausgeben(QStringLiteral("Dienstplan als CSV speichern"), QStringLiteral("CSV-Dateien (*.csv)")); });
    connect(f, &FrmDienstplan::pdfExportieren, this,
            [this] { Ausgeben(QStringLiteral("Dienstplan als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)")); });
    connect(f, &FrmDienstplan::bildExportieren, this, [this] {
        Ausgeben(QStringLiteral("Dienstplan als Bild speichern"), QStringLiteral("PNG-Bilder (*.png);;SVG-Bilder (*.svg)"));
    });
    connect(f, &FrmDienstplan::drucken, this, &Dienstplanung::Drucken);
    connect(f, &FrmDienstplan::neuesRegister, this, &Dienstplanung::NeuesRegister);
    connect(f, &FrmDienstplan::rahmenGeaendert, this, &Dienstplanung::RahmenSetzen);
    // Order matters here. Einstellungen pulls the fields while m_fenster still points at the
    // window, then the pointer is dropped and the settings are written to their file.
    connect(f, &FrmDienstplan::geschlossen, this, [this] {
        Abbrechen();
        Einstellungen();
        m_fenster = nullptr;
        DateiSchreiben(true);
    });
}

// On failure the register is dropped and the message kept, and Anzeigen then shows it instead of a
// path.
void Dienstplanung::RegisterOeffnen(const QString& pfad) {
    try {
        m_register.emplace(personal::Register::Oeffnen(pfad));
        m_registerFehler.clear();
        RegisterLaden();
    } catch (const personal::RegisterFehler& f) {
        m_register.reset();
        m_registerFehler = f.text + QStringLiteral("\nDas Fenster arbeitet ohne Register: nichts wird gespeichert oder "
                                                   "veröffentlicht. „Neues Register…“ legt eines an anderer Stelle an.");
        platform::Fehlermeldung(m_fenster, kTitel, m_registerFehler);
    }
}

// m_laden keeps the staff model's change signal from writing the rows straight back to the
// register.
void Dienstplanung::RegisterLaden() {
    if (!m_register) return;
    m_laden = true;
    try {
        m_personal.SetzeZeilen(m_register->Personal());
    } catch (const personal::RegisterFehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, f.text);
    }
    m_laden = false;
    if (m_fenster) RahmenSetzen();
}

// The new register becomes the one the settings name, so it is opened on the next start.
void Dienstplanung::NeuesRegister() {
    const QString pfad = Waehle(QStringLiteral("Neues Register anlegen"), QStringLiteral("Register (*.sqlite)"), true);
    if (pfad.isEmpty()) return;
    RegisterOeffnen(pfad);
    if (!m_register) return;
    // The staff the window holds go into the new register.
    if (m_register->Personal().empty() && !m_personal.Zeilen_().empty()) PersonalGeaendert();
    Einstellungen().Register = pfad.toStdString();
    if (m_fenster) {
        m_fenster->SetzeRegister(QStringLiteral("Register: %1").arg(m_register->pfad()), true);
        m_fenster->SetzeVeroeffentlichtFrei(m_plan.HatPlan());
    }
}

// Rebuilds what depends on the settings and the staff: the staff check, the wish grid for the
// period and the cover rows. Errors in the shift types are ignored, which leaves no types for the
// check and the grid.
void Dienstplanung::RahmenSetzen() {
    Eingaben e = EingabenHolen(false);
    std::vector<dp::Schichtart> arten;
    try {
        arten = Arten(e);
    } catch (const Eingabefehler&) {
    }
    // The check captures its own copy of the types.
    m_personal.SetzePruefung([arten](const Zeilen& z) { return PersonalPruefen(z, arten); });
    std::vector<std::string> personen, namen;
    for (const Zeile& z : m_personal.Zeilen_()) personen.push_back(z.empty() ? std::string() : z[0]);
    for (const auto& a : arten) namen.push_back(a.name);
    // While m_laden is set, refilling the wishes does not trigger WuenscheGeaendert, which would
    // write them back to the register.
    m_laden = true;
    m_wuensche.SetzeRahmen(personen, namen, e.beginn, e.tage);
    if (m_register) {
        try {
            // The last day is included: with beginn 20000 and 28 days, this asks for days 20000 to
            // 20027.
            m_wuensche.SetzeZeilen(m_register->Wuensche(e.beginn, e.beginn + e.tage - 1));
        } catch (const personal::RegisterFehler& f) {
            platform::Fehlermeldung(m_fenster, kTitel, f.text);
        }
    }
    // The cover as its rows, from the file or the day plan's shift plan.
    Zeilen bedarf = e.bedarf;
    // Converts the shift plan into rows with the kBedarfKopf columns, so both sources show the
    // same way. c.schicht indexes the types that AusSchichtplan produced.
    if (e.ausSchichtplan) {
        std::vector<dp::Schichtart> a;
        std::vector<dp::Deckung> d;
        dp::AusSchichtplan(e.schichtplan, e.beginn, e.tage, e.gewichtUnter, e.gewichtUeber, a, d);
        bedarf.clear();
        for (const dp::Deckung& c : d)
            bedarf.push_back({Datum(c.tag), a[static_cast<std::size_t>(c.schicht)].name, std::to_string(c.bedarf),
                              std::to_string(c.gewichtUnter), std::to_string(c.gewichtUeber)});
    }
    m_bedarf.SetzeZeilen(bedarf);
    m_laden = false;
    if (m_fenster)
        m_fenster->SetzeBedarfStand(
            e.ausSchichtplan ? (e.schichtplan.empty() ? QStringLiteral("Die Tagesplanung zeigt keinen aktuellen Schichtplan: "
                                                                       "dort auf der Registerkarte „Schichten“ planen.")
                                                      : QStringLiteral("Aus dem Schichtplan der Tagesplanung: %1 Schichtarten.").arg(arten.size()))
                             : QStringLiteral("Aus den Dateien: %1 Schichtarten, %2 Zeilen Bedarf.").arg(arten.size()).arg(bedarf.size()));
}

// mitVorher also reads the published days before the period from the register; only Planen asks
// for them.
Eingaben Dienstplanung::EingabenHolen(bool mitVorher) {
    const datafiles::DienstplanParDaten& d = Einstellungen();
    Eingaben e;
    // An empty or unreadable start date gives today, counted in days since 1970-01-01.
    e.beginn = dp::LiesDatum(d.Beginn).value_or(static_cast<int>(QDate(1970, 1, 1).daysTo(QDate::currentDate())));
    // A week count of "4" gives 28 days, and an unreadable or non-positive count gives 7.
    e.tage = 7 * std::max(1, QString::fromStdString(d.Wochen).toInt());
    // "0" means no rest time. Other unreadable text gives -1, which Planen refuses.
    e.ruhezeit = d.Ruhezeit == "0" ? 0 : dp::LiesUhrzeit(d.Ruhezeit, false).value_or(-1);
    e.personal = m_personal.Zeilen_();
    // Wishes of people who are not in the staff table are left out of the inputs.
    std::set<std::string> namen;
    for (const Zeile& z : e.personal) namen.insert(z[0]);
    for (const Zeile& w : m_wuensche.Zeilen_())
        if (namen.count(w[0])) e.wuensche.push_back(w);
    // Any source other than the file source counts as the day plan's shift plan.
    e.ausSchichtplan = d.Bedarfsquelle != datafiles::kDienstplanDatei;
    // Without a day plan in the application, the shift plan stays empty.
    if (e.ausSchichtplan && m_app.Schichtplan()) e.schichtplan = m_app.Schichtplan()->AktuellerSchichtplan();
    // Unreadable weights read as 0.
    e.gewichtUnter = QString::fromStdString(d.GewichtUnter).toLongLong();
    e.gewichtUeber = QString::fromStdString(d.GewichtUeber).toLongLong();
    e.arten = d.Schichtarten;
    e.bedarf = d.Bedarf;
    e.fest = m_plan.FestZeilen();
    e.aenderungsgewicht = QString::fromStdString(d.Aenderungsgewicht).toLongLong();
    // The last roster is offered as a template only when it covers the same start and length;
    // changing the period drops it.
    if (m_problem && m_problem->beginn == e.beginn && m_problem->tage == e.tage) e.vorlageCsv = m_planCsv;
    if (mitVorher && m_register) e.vorherCsv = m_register->VorherCsv(e.beginn, kVorherTage);
    return e;
}

// Builds the problem on the GUI thread so that input errors appear at once. The solving itself
// runs on the pool.
void Dienstplanung::Planen() {
    // Only one run at a time.
    if (m_laeuft) return;
    dp::Problem p;
    try {
        const Eingaben e = EingabenHolen(true);
        if (e.ruhezeit < 0) throw Eingabefehler{"Ruhezeit: \"" + Einstellungen().Ruhezeit + "\" ist keine Dauer hh:mm"};
        p = Problem(e);
    } catch (const Eingabefehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, Q(f.text));
        return;
    } catch (const personal::RegisterFehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, f.text);
        return;
    }
    // The worker shares ownership of the problem. Fertig copies it into m_problem only when a
    // roster comes back, so a failed run keeps the earlier plan's problem.
    m_laufProblem = std::make_shared<dp::Problem>(std::move(p));
    // Each run gets fresh atomics, and the worker and the callback keep their own copies of them.
    m_stopp = std::make_shared<std::atomic<bool>>(false);
    m_ziel = std::make_shared<std::atomic<long long>>(-1);
    m_schranke = std::make_shared<std::atomic<long long>>(0);
    dp::Einstellungen e;
    e.zeitlimit = std::max(1, QString::fromStdString(Einstellungen().Zeitlimit).toInt());
    e.threads = std::max(1, QThread::idealThreadCount());
    e.abbrechen = m_stopp.get();
    // Called from the planner's threads; the progress timer reads these values on the GUI thread.
    e.fortschritt = [ziel = m_ziel, schranke = m_schranke](long long z, long long s) {
        ziel->store(z);
        schranke->store(s);
    };
    // The lambda holds the stop flag, so the raw pointer in e.abbrechen stays valid even after
    // m_stopp is replaced.
    m_lauf.setFuture(QtConcurrent::run(&Pool(), [p = m_laufProblem, e, stopp = m_stopp] { return dp::Plane(*p, e); }));
    m_laeuft = true;
    m_uhr.start();
    m_fortschrittUhr.start();
    if (m_fenster) {
        m_fenster->SetzeLaeuft(true);
        m_fenster->SetzeMeldung(QString());
    }
}

// Only raises the flag. Fertig still runs when the planner returns.
void Dienstplanung::Abbrechen() {
    if (m_laeuft && m_stopp) m_stopp->store(true);
}

void Dienstplanung::Fertig() {
    m_laeuft = false;
    m_fortschrittUhr.stop();
    if (m_fenster) m_fenster->SetzeLaeuft(false);
    const dp::Dienstplan d = m_lauf.result();
    // An empty assignment means no roster was found; the shown plan, problem and template stay as
    // they were.
    if (d.zuteilung.empty()) {
        Melden(QStringLiteral("Kein Dienstplan: %1").arg(Q(d.grund)));
        return;
    }
    m_problem = *m_laufProblem;
    m_plan.SetzePlan(*m_problem, d.zuteilung);
    std::vector<std::string> arten;
    QStringList legende;
    for (const auto& a : m_problem->arten) {
        arten.push_back(a.name);
        legende << Q(a.name);
    }
    const dp::Regelwerk r(*m_problem);
    m_abdeckung.SetzeAbdeckung(arten, m_problem->beginn, m_problem->tage, dp::Abdeckungen(r, d.zuteilung));
    // A new roster is not yet published, so the output shows no publication date.
    m_veroeffentlicht.reset();
    // Must come after SetzePlan and m_problem, because AktuelleAusgabe returns nothing without
    // them. The CSV becomes the template for the next run of the same period.
    m_planCsv = Csv(*AktuelleAusgabe());
    // Any status other than optimal is reported as time limit or cancelled.
    const char* status = d.status == dp::Status::optimal ? "optimal" : "Zeitlimit oder abgebrochen";
    if (m_fenster) {
        m_fenster->SetzeLegende(legende);
        m_fenster->SetzeNichtErfuellt(m_plan.NichtErfuellt());
        // Decimal points become commas in the percentage and the seconds.
        m_fenster->SetzeFortschritt(QStringLiteral("Status: %1 · Zielwert %2 · Schranke %3 · Lücke %4 % · %5 s")
                                        .arg(QLatin1String(status))
                                        .arg(d.zielwert)
                                        .arg(d.schranke)
                                        .arg(QString::number(d.LueckeProzent(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))
                                        .arg(QString::number(d.sekunden, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))));
        m_fenster->SetzeVeroeffentlichtFrei(m_register.has_value());
    }
    emit geplant();
}

// Not while a run is in progress.
void Dienstplanung::Veroeffentlichen() {
    if (!m_register || !m_plan.HatPlan() || m_laeuft) return;
    try {
        m_register->Veroeffentliche(m_plan.Beginn(), m_plan.Tage(), m_plan.Personen(), m_plan.ArtNamen(), m_plan.Zuteilung());
        // Shown in the output until the next Fertig clears it.
        m_veroeffentlicht = QDate::currentDate();
        Melden(QStringLiteral("Veröffentlicht: der Dienstplan vom %1 für %2 Tage steht im Register.")
                   .arg(Q(Datum(m_plan.Beginn())))
                   .arg(m_plan.Tage()));
    } catch (const personal::RegisterFehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, f.text);
    }
}

// Writes the whole staff table to the register, then rebuilds the frame, because the wish grid
// lists the staff.
void Dienstplanung::PersonalGeaendert() {
    if (m_laden) return;
    if (m_register) {
        try {
            m_register->SetzePersonal(m_personal.Zeilen_());
        } catch (const personal::RegisterFehler& f) {
            platform::Fehlermeldung(m_fenster, kTitel, f.text);
        }
    }
    if (m_fenster) RahmenSetzen();
}

void Dienstplanung::WuenscheGeaendert() {
    if (m_laden || !m_register) return;
    // Every wish of a known person goes in, the period's and those imported
    // for other days, replacing what the register holds for those days.
    const Eingaben e = EingabenHolen(false);
    // The range grows to every wish date. With a period of days 100 to 127 and an imported wish on
    // day 131, the register's wishes for days 100 to 131 are replaced.
    int von = e.beginn, bis = e.beginn + e.tage - 1;
    Zeilen zeilen;
    for (const Zeile& w : e.wuensche)
        if (const auto tag = Datum(w[1])) {
            von = std::min(von, *tag);
            bis = std::max(bis, *tag);
            zeilen.push_back(w);
        }
    try {
        m_register->SetzeWuensche(von, bis, zeilen);
    } catch (const personal::RegisterFehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, f.text);
    }
}

void Dienstplanung::Importieren(bool personal) {
    // One file job at a time; this also keeps a running import's continuation from being
    // overwritten.
    if (m_datei.isRunning()) return;
    const QString pfad = Waehle(personal ? QStringLiteral("Personal importieren") : QStringLiteral("Wünsche importieren"),
                                QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"), false);
    if (pfad.isEmpty()) return;
    const Eingaben e = EingabenHolen(false);
    std::vector<dp::Schichtart> arten;
    try {
        // Without readable shift types, the file is checked against none.
        arten = Arten(e);
    } catch (const Eingabefehler&) {
    }
    // Read and checked by the roster's readers in the background; taken
    // whole on the GUI thread, or not at all.
    auto zeilen = std::make_shared<Zeilen>();
    // The background thread gets copies and never touches the models.
    auto mitarbeiter = e.personal;
    m_datei.setFuture(QtConcurrent::run(&Pool(), [pfad, personal, arten, mitarbeiter, zeilen]() -> QString {
        try {
            const std::string name = pfad.toStdString();
            const personal::CsvInhalt c = personal::LiesDienstplanCsv(name);
            if (personal) {
                personal::Personal(c, name, arten);
                *zeilen = NachKopf(c, kPersonalKopf);
            } else {
                // Wishes are checked against the window's staff table, read as if it were a staff
                // file.
                const auto leute = dp::LiesPersonal(Datensaetze(kPersonalKopf, mitarbeiter), arten);
                personal::Wuensche(c, name, leute, arten);
                *zeilen = NachKopf(c, kWunschKopf);
            }
            return {};
        } catch (const personal::Dateifehler& f) {
            return Q(f.text);
        } catch (const dp::Eingabefehler& f) {
            // This error comes from the window's staff table, not from the file, hence the prefix.
            return QStringLiteral("Personal: ") + Q(f.text);
        }
    }));
    // Runs on the GUI thread, and only after the background job succeeded.
    m_nachDatei = [this, personal, zeilen] {
        if (personal) {
            m_personal.SetzeZeilen(*zeilen);
            return;
        }
        // The file's wishes replace those of the days it names.
        std::set<std::string> tage;
        // Dates are read and written back so that equal days compare equal however they are
        // spelled; unreadable dates all fall on day 0.
        for (const Zeile& w : *zeilen) tage.insert(Datum(Datum(w[1]).value_or(0)));
        Zeilen alle;
        for (const Zeile& w : m_wuensche.Zeilen_())
            if (!tage.count(Datum(Datum(w[1]).value_or(0)))) alle.push_back(w);
        alle.insert(alle.end(), zeilen->begin(), zeilen->end());
        m_wuensche.SetzeZeilen(alle);
    };
}

// The CSV text is built here from the models, and only writing the file happens in the background.
void Dienstplanung::Exportieren(bool personal) {
    if (m_datei.isRunning()) return;
    const QString pfad = Waehle(personal ? QStringLiteral("Personal exportieren") : QStringLiteral("Wünsche exportieren"),
                                QStringLiteral("CSV-Dateien (*.csv)"), true);
    if (pfad.isEmpty()) return;
    const std::string text = personal ? AlsCsv(kPersonalKopf, m_personal.Zeilen_()) : AlsCsv(kWunschKopf, m_wuensche.Zeilen_());
    m_datei.setFuture(QtConcurrent::run(&Pool(), [pfad, text]() -> QString {
        std::string grund;
        if (datafiles::DateiErsetzen(pfad.toStdString(), text, &grund)) return {};
        return QStringLiteral("„%1“ ließ sich nicht schreiben: %2").arg(pfad, Q(grund));
    }));
}

// Reads and checks the file on the GUI thread, then stores the rows and the path in the settings.
void Dienstplanung::TabelleLaden(bool arten) {
    const QString pfad = Waehle(arten ? QStringLiteral("Schichtarten laden") : QStringLiteral("Bedarf laden"),
                                QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"), false);
    if (pfad.isEmpty()) return;
    datafiles::DienstplanParDaten& d = Einstellungen();
    try {
        const std::string name = pfad.toStdString();
        const personal::CsvInhalt c = personal::LiesDienstplanCsv(name);
        if (arten) {
            personal::Schichtarten(c, name);
            d.Schichtarten = NachKopf(c, kArtenKopf);
            d.Schichtartendatei = name;
        } else {
            // The cover is checked against the types from the files even while the source is the
            // shift plan, so the shift types file has to be loaded first.
            Eingaben e = EingabenHolen(false);
            e.ausSchichtplan = false;
            personal::Bedarf(c, name, Arten(e));
            d.Bedarf = NachKopf(c, kBedarfKopf);
            d.Bedarfsdatei = name;
        }
    } catch (const personal::Dateifehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, Q(f.text));
        return;
    } catch (const Eingabefehler& f) {
        platform::Fehlermeldung(m_fenster, kTitel, Q(f.text));
        return;
    }
    // Loading either table switches the cover source to the files.
    d.Bedarfsquelle = datafiles::kDienstplanDatei;
    // The window must show the new values before RahmenSetzen, whose EingabenHolen pulls the
    // settings back from the window's fields.
    if (m_fenster) m_fenster->SetzeEinstellungen(d);
    RahmenSetzen();
}

// Pins become (person index, day offset) pairs. With beginn 20000, a pin on day 20003 gives offset
// 3; pins for unknown people or outside the period are dropped.
std::optional<Ausgabe> Dienstplanung::AktuelleAusgabe() const {
    if (!m_problem || !m_plan.HatPlan()) return std::nullopt;
    Ausgabe a{*m_problem, m_plan.Zuteilung(), {}, m_veroeffentlicht};
    const auto& personen = m_plan.Personen();
    for (const auto& [wo, s] : m_plan.Festlegungen()) {
        const auto p = std::find(personen.begin(), personen.end(), wo.first);
        const int tag = wo.second - m_problem->beginn;
        if (p != personen.end() && tag >= 0 && tag < m_problem->tage) a.festgelegt.insert({static_cast<int>(p - personen.begin()), tag});
    }
    return a;
}

void Dienstplanung::Ausgeben(const QString& titel, const QString& filter) {
    const auto a = AktuelleAusgabe();
    if (!a) {
        platform::Fehlermeldung(m_fenster, kTitel, QStringLiteral("Es gibt noch keinen Dienstplan: erst „Planen“."));
        return;
    }
    // Checked after the missing-plan message, so that message appears even while a file job is
    // running.
    if (m_datei.isRunning()) return;
    const QString pfad = Waehle(titel, filter, true);
    if (pfad.isEmpty()) return;
    // The output is copied into the job, so later plans do not change what gets written.
    m_datei.setFuture(QtConcurrent::run(&Pool(), [pfad, a = *a]() -> QString {
        std::string grund;
        if (Schreiben(pfad.toStdString(), a, &grund)) return {};
        return QStringLiteral("„%1“ ließ sich nicht schreiben: %2").arg(pfad, Q(grund));
    }));
}

// Prints on the GUI thread, in landscape at high resolution.
void Dienstplanung::Drucken() {
    const auto a = AktuelleAusgabe();
    if (!a) {
        platform::Fehlermeldung(m_fenster, kTitel, QStringLiteral("Es gibt noch keinen Dienstplan: erst „Planen“."));
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&drucker, m_fenster);
    dialog.setWindowTitle(QStringLiteral("Dienstplan drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!dienstplanung::Drucken(drucker, *a)) platform::Fehlermeldung(m_fenster, kTitel, QStringLiteral("Der Drucker nimmt keine Seiten an."));
}

// Starts in the folder last chosen and remembers the folder of each new choice; a replaced choice
// skips both.
QString Dienstplanung::Waehle(const QString& titel, const QString& filter, bool speichern) {
    if (Wahl()) return Wahl()(m_fenster, titel, filter, speichern);
    const QString start = Q(Einstellungen().Ordner);
    const QString pfad = speichern ? QFileDialog::getSaveFileName(m_fenster, titel, start, filter)
                                   : QFileDialog::getOpenFileName(m_fenster, titel, start, filter);
    if (!pfad.isEmpty()) Einstellungen().Ordner = QFileInfo(pfad).absolutePath().toStdString();
    return pfad;
}

void Dienstplanung::Melden(const QString& text) {
    if (m_fenster) m_fenster->SetzeMeldung(text);
}

// Keeps processing events until the plan and the file job are done, so Fertig and the file handler
// run. A final pass then delivers whatever they queued.
void Dienstplanung::Warten() {
    while (m_laeuft || m_datei.isRunning()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
}

void Dienstplanung::Schliessen() {
    if (m_fenster) m_fenster->close();
}

// A failed write is reported through the application with the settings file's name.
void Dienstplanung::DateiSchreiben(bool) {
    if (!datafiles::DienstplanParSchreiben(Einstellungen())) m_app.NichtGespeichert(QStringLiteral("DienstplanPar.dat"), m_fenster);
}

// Resets only the planning fields to their defaults and stops a run; the register, folder, tables
// and window size stay.
void Dienstplanung::InitializeData() {
    Abbrechen();
    datafiles::DienstplanParDaten& d = Einstellungen();
    const datafiles::DienstplanParDaten standard;
    d.Beginn = standard.Beginn;
    d.Wochen = standard.Wochen;
    d.Bedarfsquelle = standard.Bedarfsquelle;
    d.GewichtUnter = standard.GewichtUnter;
    d.GewichtUeber = standard.GewichtUeber;
    d.Aenderungsgewicht = standard.Aenderungsgewicht;
    d.Ruhezeit = standard.Ruhezeit;
    d.Zeitlimit = standard.Zeitlimit;
    if (m_fenster) {
        m_fenster->SetzeEinstellungen(d);
        RahmenSetzen();
    }
}

// Sets the stored window width and height to zero.
void Dienstplanung::InitializeSettings() {
    datafiles::DienstplanParDaten& d = Einstellungen();
    d.Breite = d.Hoehe = 0;
    if (m_fenster) m_fenster->SetzeEinstellungen(d);
}

}  // namespace telidor::ui::dienstplanung
