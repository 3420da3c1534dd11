// frmDienstplan, "Dienstplan": who works which shift on which day of a
// period of weeks. Four tabs: "Personal" (the staff register's staff,
// editable), "Wünsche" (a grid person × day), "Bedarf" (the period and the
// cover: the day plan's shift plan or a cover file) and "Dienstplan" (plan,
// stop, pin, publish, and the roster with its cover and the wishes not kept).
//
// The widget holds the controls and tells its owner (Dienstplanung) by
// signals what the user asks for; the tables show the owner's models.
//
// Keyboard: "Planen" F5, "Abbrechen" Ctrl+. ; in the wish grid Space or
// Enter moves a cell to its next wish and a digit sets its weight; in the
// roster Space pins a cell as planned, "0" pins it off, Delete releases it.
#pragma once

#include <QMainWindow>
#include <QString>

#include "params/dienstplanpar_file.h"

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTabWidget;

namespace telidor::ui::dienstplanung {

class TextModell;
class WunschModell;
class PlanModell;
class AbdeckungModell;

struct Modelle {
    TextModell* personal;
    TextModell* bedarf;
    WunschModell* wuensche;
    PlanModell* plan;
    AbdeckungModell* abdeckung;
};

class FrmDienstplan : public QMainWindow {
    Q_OBJECT
public:
    FrmDienstplan(const Modelle& m, QWidget* parent);
    ~FrmDienstplan() override;

    // The inputs of the tab "Bedarf" and the window's size, and back.
    void SetzeEinstellungen(const datafiles::DienstplanParDaten& d);
    void EinstellungenHolen(datafiles::DienstplanParDaten& d) const;

    // While a plan is computed: the progress shown, "Abbrechen" enabled.
    void SetzeLaeuft(bool laeuft);
    void SetzeFortschritt(const QString& text);
    void SetzeMeldung(const QString& text);
    // The register's state under the staff: its path, or why it is missing.
    void SetzeRegister(const QString& text, bool offen);
    void SetzeBedarfStand(const QString& text);
    void SetzeLegende(const QStringList& arten);
    // A refused staff cell, told at once under the table.
    void SetzePersonalMeldung(const QString& text);
    void SetzeVeroeffentlichtFrei(bool frei);
    QTabWidget* Seiten() const { return m_seiten; }
    QTableView* Plan() const { return m_tblPlan; }
    QTableView* Personal() const { return m_tblPersonal; }

signals:
    void planen();
    void abbrechen();
    void veroeffentlichen();
    void personalImportieren();
    void personalExportieren();
    void wuenscheImportieren();
    void wuenscheExportieren();
    void artenLaden();
    void bedarfLaden();
    void csvExportieren();
    void pdfExportieren();
    void drucken();
    void bildExportieren();
    void neuesRegister();
    // The period, the source of the cover or a weight changed.
    void rahmenGeaendert();
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QWidget* PersonalSeite(TextModell* m);
    QWidget* WunschSeite(WunschModell* m);
    QWidget* BedarfSeite(TextModell* m);
    QWidget* PlanSeite(PlanModell* p, AbdeckungModell* a);
    void MenuesAufbauen();
    void PlanMenue(const QPoint& wo);
    bool WunschTaste(QKeyEvent* k);
    bool PlanTaste(QKeyEvent* k);

    bool m_geschlossen = false;
    WunschModell* m_wuensche = nullptr;
    PlanModell* m_plan = nullptr;
    TextModell* m_personal = nullptr;
    QTabWidget* m_seiten = nullptr;
    QLabel* m_lblRegister = nullptr;
    QPushButton* m_cmdNeuesRegister = nullptr;
    QTableView* m_tblPersonal = nullptr;
    QLabel* m_lblPersonalMeldung = nullptr;
    QTableView* m_tblWuensche = nullptr;
    QSpinBox* m_spnWunschGewicht = nullptr;
    QDateEdit* m_dtBeginn = nullptr;
    QSpinBox* m_spnWochen = nullptr;
    QRadioButton* m_optTagesplanung = nullptr;
    QRadioButton* m_optDatei = nullptr;
    QSpinBox* m_spnGewichtUnter = nullptr;
    QSpinBox* m_spnGewichtUeber = nullptr;
    QSpinBox* m_spnAenderungsgewicht = nullptr;
    QLineEdit* m_txtRuhezeit = nullptr;
    QSpinBox* m_spnZeitlimit = nullptr;
    QLabel* m_lblBedarfStand = nullptr;
    QPushButton* m_cmdPlanen = nullptr;
    QPushButton* m_cmdAbbrechen = nullptr;
    QPushButton* m_cmdVeroeffentlichen = nullptr;
    QProgressBar* m_prgPlanen = nullptr;
    QLabel* m_lblFortschritt = nullptr;
    QLabel* m_lblMeldung = nullptr;
    QWidget* m_legende = nullptr;
    QTableView* m_tblPlan = nullptr;
    QTableView* m_tblAbdeckung = nullptr;
    QListWidget* m_lstWuensche = nullptr;
    QAction* m_mnuPlanen = nullptr;
    QAction* m_mnuAbbrechen = nullptr;
    QAction* m_mnuVeroeffentlichen = nullptr;
    bool m_laeuft = false, m_veroeffentlichtFrei = false;

public:
    // The wishes not kept, listed under the roster.
    void SetzeNichtErfuellt(const QStringList& zeilen);
};

// The help topic of the window in the help file.
inline constexpr char kHilfethema[] = "::fenster\\Dienstplan.htm";

}  // namespace telidor::ui::dienstplanung
