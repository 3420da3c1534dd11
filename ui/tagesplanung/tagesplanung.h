// The day-planning window's part that outlives its widget: the forecast and
// its plan, the background run that computes the plan, the settings of
// TagesplanungPar.dat, and what the main window asks of the window (show it,
// mark its results as old after a change of a base parameter, Reset, exit).
#pragma once

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "calc/tagesplanung.h"
#include "params/tagesplanungpar_file.h"
#include "ui/app/rollen.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/tagesplanmodell.h"

namespace telidor::ui {

class Anwendung;
class FrmTagesplanung;
struct TagesplanDruck;

class Tagesplanung : public QObject,
                     public WeiteresFenster,
                     public virtual MitDatei,
                     public virtual MitEingaben,
                     public virtual MitAussehen,
                     public virtual MitErgebnissen,
                     public virtual Schichtplanquelle {
    Q_OBJECT
public:
    explicit Tagesplanung(Anwendung& app);
    ~Tagesplanung() override;

    // --- Its role -----------------------------------------------------------
    // Creates the window when closed, shows it or brings it to the front.
    void Anzeigen() override;
    // The settings into TagesplanungPar.dat (those of the open window, else
    // the ones kept since it closed or read at first use). A failed write is
    // told once, naming the folder. Written whenever asked: the window has
    // no opened flag of the main window.
    void DateiSchreiben();
    void DateiSchreiben(bool) override { DateiSchreiben(); }
    // Reset: an empty forecast, the target and shrinkage back to their defaults.
    void InitializeData() override;
    // Column widths and window size back to the window's own.
    void InitializeSettings() override;
    // A base parameter changed: a plan shown is old now, a running one stops.
    void ErgebnisseLeeren() override;
    // Closes the window as its title bar does.
    void Schliessen() override;
    // The shift plan of the tab "Schichten" for the roster window, shown
    // or kept while the window is closed; empty when none or outdated.
    std::vector<dienstplan::GeplanteSchicht> AktuellerSchichtplan() const override;

    FrmTagesplanung* Widget() const;
    tagesplan::TagesplanModell& Modell() { return m_modell; }
    // True while a plan is computed in the background.
    bool Laeuft() const { return m_laeuft; }
    // The threads the plans run on: one fewer than the machine has cores
    // (at least one), and not Qt's global pool, which the GUI thread's
    // painting waits on; so the window repaints and answers during a plan.
    static QThreadPool& Rechenpool();

signals:
    // A plan computed to its end and shown (also when every row was refused).
    void geplant();

private:
    void Oeffnen();
    void Laden();
    // A forecast read in place of the table's; `woher` completes the message.
    void Uebernehmen(tagesplan::Prognose p, const QString& woher);
    void Planen();
    void Abbrechen();
    void SpeichernUnter();
    void BildSpeichern();
    void Drucken();
    void PdfSpeichern();
    // Title, base parameters, target, chart and table of the printout.
    TagesplanDruck DruckDaten();
    // Where the file dialogs start.
    QString Ordner();
    void Einfuegen();
    void ZellenLeeren();
    void ZeilenLoeschen();
    void Kopieren();
    void Zuruecknehmen();
    void EingabeGeaendert();
    void Fertig();
    void Geschlossen();
    void Melden(const QString& text);
    datafiles::TagesplanungParDaten& Einstellungen();
    void Verbinden();

    Anwendung& m_app;
    QPointer<FrmTagesplanung> m_fenster;
    tagesplan::TagesplanModell m_modell;
    std::optional<datafiles::TagesplanungParDaten> m_einstellungen;
    // The shift plan of the tab "Schichten" while the window is closed.
    SchichtenSeite::Stand m_schichten;

    // What the planning threads and the window share of a run: the intervals
    // planned so far, and whether it was stopped. Counted and looked at for
    // each interval: Qt's own progress and cancel act only between blocks of
    // intervals, which grow to hundreds on a busy machine.
    struct Laufstand {
        std::atomic<int> geplant{0};
        std::atomic<bool> abgebrochen{false};
    };
    // The run in progress: what it plans, for which target, since when.
    QFutureWatcher<calc::PlanIntervall> m_lauf;
    std::shared_ptr<Laufstand> m_laufStand;
    std::vector<std::pair<int, tagesplan::Planzeile>> m_laufZeilen;
    std::vector<tagesplan::TagesplanModell::Fehler> m_laufFehler;
    calc::PlanVorgabe m_laufVorgabe;
    calc::ZahlFormat m_laufFormat;
    QElapsedTimer m_laufUhr;
    QTimer m_fortschrittUhr;  // the progress shown 20 times a second
    bool m_laeuft = false, m_abgebrochen = false;
};

}  // namespace telidor::ui
