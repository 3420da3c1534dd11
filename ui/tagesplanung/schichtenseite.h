// The tab "Schichten" of the day planning: the shift rules as an editable
// table (loaded from and saved to the CSV file the calculator reads), the
// cheapest shift plan for the day plan's heads, found in the background with
// its cost and bound shown as it improves, the shift list, and the chart of
// heads required against heads planned, saved as a picture and printed like
// the day plan.
//
// A plan that no longer fits its requirement, rules or options is marked
// outdated wherever it shows: greyed, said above the figures and the chart,
// in the picture and on every printed page. Rules are numbered everywhere as
// the lines of the rules file they are saved as (the header is line 1).
//
// The page knows nothing of the window around it: the window hands it the
// heads per interval, tells it when they are outdated, keeps its rules and
// options in the window's data file and its plan while the window is closed.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "params/tagesplanungpar_file.h"
#include "schichten/planung.h"
#include "ui/tagesplanung/tagesplandruck.h"

class QCheckBox;
class QElapsedTimer;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace telidor::plan {
struct PlanZeile;
}

namespace telidor::ui {

class SchichtenSeite : public QWidget {
    Q_OBJECT
public:
    // The columns of the rules, in the order of the table and the saved file.
    static const QStringList& RegelSpalten();

    // How the page asks for a file name: `speichern` for a file to write;
    // `filter` as QFileDialog takes it, the filter chosen returned through
    // `gewaehlt`. An empty result: cancelled. Replaceable for tests.
    using DateiWahl = std::function<QString(QWidget* eltern, const QString& titel, const QString& filter,
                                            bool speichern, QString* gewaehlt)>;
    static DateiWahl SetzeDateiWahl(DateiWahl wahl);  // empty: the file dialog; returns the one before
    // How the page asks before it discards rules not saved: true to go on.
    // Replaceable for tests; empty: a message box with "Ja" and "Nein".
    using Rueckfrage = std::function<bool(QWidget* eltern, const QString& titel, const QString& text)>;
    static Rueckfrage SetzeRueckfrage(Rueckfrage frage);  // returns the one before

    explicit SchichtenSeite(QWidget* parent = nullptr);
    ~SchichtenSeite() override;  // a planning still running is stopped and waited for

    // The heads to cover per interval: labels "hh:mm" (a day) or "Mo hh:mm"
    // (a week), consecutive intervals of `intervallMinuten` (0: taken from
    // the labels). A requirement the planning cannot read is told when
    // "Planen" is pressed.
    void BedarfSetzen(const std::vector<std::string>& labels, const std::vector<long long>& koepfe,
                      int intervallMinuten = 0);
    // The same from the rows of a planned day plan (their heads after shrinkage).
    void BedarfSetzen(const std::vector<plan::PlanZeile>& zeilen, int intervallMinuten = 0);
    // The day plan behind the requirement changed and is not planned again
    // yet: the plan shown is outdated, and "Planen" waits for the day plan.
    void BedarfVeraltet();

    // The rules table, its file and the options, as the window's data file
    // keeps them; read back without marking anything changed.
    void EinstellungenLesen(datafiles::TagesplanungParDaten& d) const;
    void EinstellungenSetzen(const datafiles::TagesplanungParDaten& d);
    // Whether the rules table differs from the rules file last loaded or saved.
    bool RegelnGeaendert() const { return m_geaendert; }

    // Loads or saves the rules; a failure is told in a message box.
    bool RegelnLaden(const QString& pfad);
    bool RegelnSpeichern(const QString& pfad);

    void Planen();     // "Planen": starts in the background
    void Abbrechen();  // stops; the best plan found so far is shown
    bool PlanungLaeuft() const;
    // Waits for a planning in progress to end and its result to be shown.
    void Warten();

    // The plan shown, with the requirement, rules and wrapping it was made for.
    struct Ergebnis {
        schichten::Bedarf bedarf;
        std::vector<schichten::Regel> regeln;
        bool umlaufend = false;
        std::optional<double> unterdeckung;
        schichten::Plan plan;
    };
    const std::optional<Ergebnis>& Ergebnisse() const { return m_ergebnis; }
    // Whether the plan shown still fits the requirement, rules and options.
    bool ErgebnisAktuell() const { return m_ergebnis.has_value() && !m_veraltet; }
    bool ErgebnisVeraltetGezeigt() const { return m_ergebnis.has_value() && m_veraltet; }
    // The plan shown and whether it is outdated, kept by the window while it
    // is closed and handed back when it opens again.
    struct Stand {
        std::optional<Ergebnis> ergebnis;
        bool veraltet = false;
    };
    Stand Behalten() const { return {m_ergebnis, m_veraltet}; }
    void Wiederherstellen(Stand s);

    // What the window's menu and keys may run now: plan, stop, save or print.
    bool KannPlanen() const;
    bool KannAbbrechen() const { return PlanungLaeuft(); }
    bool KannAusgeben() const;
    // "Bild speichern…", "Drucken…" and "Als PDF…", each through its dialog.
    void BildSpeichernWaehlen();
    void DruckenWaehlen();
    void PdfWaehlen();

    // What the printout shows: the options, the figures, the chart and the shift list.
    TagesplanDruck DruckDaten() const;
    TagesplanAnsicht* Diagramm() const { return m_diagramm; }

signals:
    // The plan shown no longer fits (requirement, rules or options changed).
    void ErgebnisVeraltet();
    // A planning ended and its plan is shown.
    void ErgebnisNeu();
    // What KannPlanen, KannAbbrechen or KannAusgeben answer may have changed.
    void BefehleGeaendert();

private:
    void RegelnAufbauen();
    QHBoxLayout* OptionenAufbauen();
    void LaufAufbauen();
    void PlanAufbauen();
    void Anordnen(QHBoxLayout* optionen);
    void Verbinden();
    void Veraltet();
    void Fortschritt(double kosten, double schranke);
    void Fertig();
    void Anzeigen();
    void KnoepfeSetzen();
    // Marks the plan shown as outdated, or not, wherever it shows.
    void VeraltetZeigen();
    void RegelnLadenWaehlen();
    void RegelnSpeichernWaehlen();
    // Rows numbered as the lines of the rules file; a change by the user noted.
    void ZeilenNummern();
    void Geaendert();
    std::vector<schichten::Datensatz> RegelDatensaetze() const;
    QString Zeit(long long intervall) const;

    QTableWidget* m_regeln;
    QPushButton *m_laden, *m_speichern, *m_neu, *m_loeschen;
    QCheckBox* m_umlaufend;
    QLineEdit *m_unterdeckung, *m_zeitlimit;
    QPushButton *m_planen, *m_abbrechen;
    QProgressBar* m_fortschritt;
    QLabel *m_stand, *m_kennzahlen;
    QTableWidget* m_schichten;
    TagesplanAnsicht* m_diagramm;
    QPushButton *m_bild, *m_drucken, *m_pdf;

    schichten::Bedarf m_bedarf;
    std::optional<std::string> m_bedarfFehler;
    QString m_regelDatei;
    QString m_standText;  // status and figures of the plan shown
    bool m_fuellen = false;  // the table is being filled, not edited
    bool m_geaendert = false;
    bool m_bedarfVeraltet = false;

    std::optional<Ergebnis> m_ergebnis;
    bool m_veraltet = false;
    std::unique_ptr<Ergebnis> m_lauf;  // the run in progress: its inputs, its plan when done
    bool m_laufVeraltet = false;
    std::atomic<bool> m_abbruch{false};
    // What a run hands back: its plan, or why the planning refused the input.
    struct Laufende {
        schichten::Plan plan;
        std::string fehler;
    };
    QFutureWatcher<Laufende> m_waechter;
    QTimer* m_uhr;
    std::unique_ptr<QElapsedTimer> m_gestartet;
    double m_zeitlimitLauf = 0;
};

}  // namespace telidor::ui
