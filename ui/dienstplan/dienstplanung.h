// The roster window's part that outlives its widget: the staff, wishes,
// cover and roster in their models, the staff register they are kept in, the
// settings of DienstplanPar.dat, and the planning on a worker thread with its
// progress and its stop that keeps the best roster found.
//
// The register is Telidor.sqlite in the current directory (or the file the
// planner started elsewhere). One that cannot be opened is told with its path
// and left untouched; the window then works without it (nothing is stored or
// published) and offers to start a new register under another name.
#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "dienstplan/planung.h"
#include "params/dienstplanpar_file.h"
#include "personal/register.h"
#include "ui/app/rollen.h"
#include "ui/dienstplan/dienstplanausgabe.h"
#include "ui/dienstplan/dienstplaneingaben.h"
#include "ui/dienstplan/tabellen.h"

namespace telidor::ui {

class Anwendung;

namespace dienstplanung {

class FrmDienstplan;

class Dienstplanung : public QObject,
                      public WeiteresFenster,
                      public virtual MitDatei,
                      public virtual MitEingaben,
                      public virtual MitAussehen {
    Q_OBJECT
public:
    explicit Dienstplanung(Anwendung& app);
    ~Dienstplanung() override;

    void Anzeigen() override;
    void Schliessen() override;
    // The settings into DienstplanPar.dat; a failed write is told once.
    void DateiSchreiben(bool) override;
    // Reset: the period, weights and cover source back to their defaults.
    void InitializeData() override;
    void InitializeSettings() override;

    FrmDienstplan* Widget() const;
    bool Laeuft() const { return m_laeuft; }
    // The file dialogs, replaceable for tests: (parent, title, filter,
    // save) → the path chosen, empty when cancelled.
    using DateiWahl = std::function<QString(QWidget*, const QString&, const QString&, bool)>;
    static void SetzeDateiWahl(DateiWahl wahl);
    // Waits for a planning, import or export in progress to end.
    void Warten();

signals:
    void geplant();

private:
    void Verbinden();
    datafiles::DienstplanParDaten& Einstellungen();
    void RegisterOeffnen(const QString& pfad);
    void RegisterLaden();
    void NeuesRegister();
    void RahmenSetzen();
    Eingaben EingabenHolen(bool mitVorher);
    void Planen();
    void Abbrechen();
    void Fertig();
    void Veroeffentlichen();
    void PersonalGeaendert();
    void WuenscheGeaendert();
    void Importieren(bool personal);
    void Exportieren(bool personal);
    void TabelleLaden(bool arten);
    void Ausgeben(const QString& titel, const QString& filter);
    void Drucken();
    std::optional<Ausgabe> AktuelleAusgabe() const;
    QString Waehle(const QString& titel, const QString& filter, bool speichern);
    void Melden(const QString& text);

    Anwendung& m_app;
    QPointer<FrmDienstplan> m_fenster;
    std::optional<datafiles::DienstplanParDaten> m_einstellungen;
    std::optional<personal::Register> m_register;
    QString m_registerFehler;
    TextModell m_personal, m_bedarf;
    WunschModell m_wuensche;
    PlanModell m_plan;
    AbdeckungModell m_abdeckung;
    bool m_laden = false;  // the models are being filled from the register

    // The roster shown: its problem, the CSV of it (the next planning's
    // roster to stay close to), and when it was published.
    std::optional<dienstplan::Problem> m_problem;
    std::string m_planCsv;
    std::optional<QDate> m_veroeffentlicht;

    // The run in progress.
    QFutureWatcher<dienstplan::Dienstplan> m_lauf;
    std::shared_ptr<dienstplan::Problem> m_laufProblem;
    std::shared_ptr<std::atomic<bool>> m_stopp;
    std::shared_ptr<std::atomic<long long>> m_ziel, m_schranke;
    QElapsedTimer m_uhr;
    QTimer m_fortschrittUhr;
    bool m_laeuft = false;
    QFutureWatcher<QString> m_datei;  // an import or export: its message
    std::function<void()> m_nachDatei;
};

}  // namespace dienstplanung
}  // namespace telidor::ui
