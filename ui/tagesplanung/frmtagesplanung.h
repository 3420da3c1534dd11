// frmTagesplanung, "Tagesplanung": the staff of every interval of a day or a
// week. The forecast comes from a CSV file, from rows pasted out of a
// spreadsheet or from typing into the table; the main window's base
// parameters fill the cells it leaves empty. Every interval is planned for one
// staffing target or for the cost/benefit optimum, in the background, and
// shown beside its forecast with the totals of the plan.
//
// The widget holds the controls and tells its owner by signals what the user
// asks for; the owner (Tagesplanung) reads the inputs through the getters and
// shows its state through the setters.
//
// Keyboard: every menu and control has a mnemonic of its own, F10 or Alt
// alone opens the first menu, and an Alt+letter that names nothing is never
// typed into a box. "Planen" (F5, Ctrl+Return), "Abbrechen", "Bild
// speichern…", "Drucken…" and "Als PDF speichern…" act on the tab shown. In
// the table Tab moves on to the next control; Ctrl+C copies the chosen cells,
// Ctrl+V pastes, Ctrl+Z takes the last change back, Ctrl+A chooses all.
#pragma once

#include <QMainWindow>
#include <QString>
#include <vector>

#include "params/tagesplanungpar_file.h"
#include "plan/prognose.h"
#include "ui/tagesplanung/tagesplandiagramm.h"

class QAbstractItemModel;
class QItemSelectionModel;
class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTabWidget;

namespace telidor::ui {

class SchichtenSeite;
namespace tagesplan {
class ZielListe;
}

class FrmTagesplanung : public QMainWindow {
    Q_OBJECT
public:
    FrmTagesplanung(QAbstractItemModel* modell, QWidget* parent);
    ~FrmTagesplanung() override;

    // --- Inputs ---------------------------------------------------------------
    QString Pfad() const;
    // The settings the window shows, and the ones it shows now.
    void SetzeEinstellungen(const datafiles::TagesplanungParDaten& d);
    datafiles::TagesplanungParDaten Einstellungen() const;
    // The currency in the captions of the optimum's inputs.
    void SetzeWaehrung(const QString& symbol);
    // The cell the next paste starts at (row, column); (-1, -1) without one.
    std::pair<int, int> AktuelleZelle() const;
    std::vector<int> GewaehlteZeilen() const;
    QItemSelectionModel* Auswahl() const;

    // --- State --------------------------------------------------------------
    // While a plan is computed: the progress shown, "Abbrechen" enabled.
    void SetzeLaeuft(bool laeuft);
    void SetzeFortschritt(int wert, int bis);
    void SetzeMeldung(const QString& text);
    void SetzeGespeichertFreigabe(bool frei);
    // The chart of the plan (empty: no plan), and it saved as a picture.
    void SetzeDiagramm(std::vector<PlanPunkt> punkte);
    // The heads of the planned intervals, the requirement of the tab
    // "Schichten" (empty: no plan, nothing to cover).
    void SetzeBedarf(const std::vector<plan::PlanZeile>& zeilen);
    bool BildSpeichern(const QString& pfad, QString* fehler) const;
    // The plan's results marked outdated on the chart (and in its picture), or not.
    void SetzeVeraltet(bool veraltet);
    // Each column fitted to its contents (after a file is loaded).
    void SpaltenEinpassen();
    // The result columns fitted to the plan just shown, their headers whole.
    void ErgebnisspaltenEinpassen();
    // The tab "Schichten".
    SchichtenSeite* Schichten() const { return m_schichten; }

signals:
    void oeffnen();
    void laden();
    void planen();
    void abbrechen();
    void speichernUnter();
    void bildSpeichern();
    void drucken();
    void pdfSpeichern();
    void einfuegen();
    void zellenLeeren();
    void zeilenLoeschen();
    void kopieren();
    void zuruecknehmen();
    // A target, value, money or shrinkage input changed by the user.
    void vorgabeGeaendert();
    // The window is closing (once).
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Aufbauen(QAbstractItemModel* modell);
    QWidget* SeitenAufbauen();
    QHBoxLayout* DateiAufbauen(QWidget* flaeche);
    QGroupBox* ZielAufbauen(QWidget* flaeche);
    QHBoxLayout* BefehlAufbauen(QWidget* flaeche);
    void PlanAufbauen(QWidget* flaeche, QAbstractItemModel* modell);
    void Verbinden();
    void MenuesAufbauen();
    void ZielGewaehlt();
    // The menu items that act on the tab shown, enabled as it allows.
    void BefehleSetzen();
    bool SchichtenGezeigt() const;
    // A cell being typed into takes its text before the plan starts.
    void EingabeAbschliessen();
    void MenueOeffnen();
    void SchichtenTitel();

    bool m_geschlossen = false;
    bool m_laeuft = false, m_gespeichertFrei = false;
    bool m_altAllein = false;  // Alt is down and no other key came since
    QLineEdit* m_txtCsvDatei = nullptr;
    QPushButton* m_cmdOeffnen = nullptr;
    QPushButton* m_cmdLaden = nullptr;
    QComboBox* m_cmbZiel = nullptr;
    QLabel* m_lblZielBedingung = nullptr;
    QLineEdit* m_txtZielWert = nullptr;
    QLabel* m_lblZielEinheit = nullptr;
    tagesplan::ZielListe* m_weitereZiele = nullptr;  // the targets after the first
    QLabel* m_lblDeckungsbeitrag = nullptr;
    QLineEdit* m_txtDeckungsbeitrag = nullptr;
    QLabel* m_lblKostenTSR = nullptr;
    QLineEdit* m_txtKostenTSR = nullptr;
    QLineEdit* m_txtShrinkage = nullptr;
    QPushButton* m_cmdPlanen = nullptr;
    QPushButton* m_cmdAbbrechen = nullptr;
    QProgressBar* m_prgPlanen = nullptr;
    QTableView* m_tblPlan = nullptr;
    QLabel* m_lblMeldung = nullptr;
    QSplitter* m_teiler = nullptr;
    TagesplanAnsicht* m_diagramm = nullptr;
    QTabWidget* m_seiten = nullptr;
    SchichtenSeite* m_schichten = nullptr;
    QAction* m_mnuPlanen = nullptr;
    QAction* m_mnuAbbrechen = nullptr;
    QAction* m_mnuSpeichernUnter = nullptr;
    QAction* m_mnuBildSpeichern = nullptr;
    QAction* m_mnuDrucken = nullptr;
    QAction* m_mnuPdf = nullptr;
};

}  // namespace telidor::ui
