// frmHaupt, "Eingabe Grundparameter": the main window and hub of all others.
// The user types the base parameters of the planning interval here and opens
// the calculation windows, which the window places side by side below itself.
// Every change of a base parameter empties the results shown elsewhere. The
// window holds the program's options and the currency, resets everything on
// request and, when closed, saves and ends the program. The other windows
// reach it through its role (HauptRolle, ui/app/rollen.h) only.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <optional>

#include "params/grundparameter_texte.h"
#include "ui/app/anwendung.h"
#include "ui/app/rollen.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class FrmHaupt : public QMainWindow, public HauptRolle {
    Q_OBJECT
public:
    // Loading the window: options and currency from Settings.dat, calculation
    // commands disabled, inputs from GrundPar.dat; starts TimerSplash.
    explicit FrmHaupt(Anwendung& app);
    ~FrmHaupt() override;

    // --- Base parameters -------------------------------------------------
    GrundparameterTexte Texte() const override;
    // Reads the inputs into the application's record.
    void GrundparameterEinlesen();
    // Shows the message of a code 1..11, brings the main window to the front
    // and moves the focus to its input, whose text is selected.
    void OverflowMessage(std::int16_t code);
    // Enables the calculation commands of every window exactly when all seven
    // numeric inputs hold numbers.
    void CheckNumericHaupt();
    // The first steps of every calculation command: read the inputs, check
    // them and report a rejected record. True when the record is usable.
    bool Prolog() override;
    // The estimate of the patience handed back by its window (HauptRolle).
    void SchaetzungUebernehmen(const std::optional<QString>& ata) override;

    // --- Commands ----------------------------------------------------------
    void cmdPerf_Click();
    void cmdTSR_Click();
    void cmdOptimiere_Click();
    void cmdEstimate_Click();
    void mnuGrafik_Click();
    // The command of a further window (such as "Tagesplanung…"): the window,
    // whatever the inputs hold.
    void WeiteresFenster_Click(const char* name);
    void mnuReset_Click();
    void ClearFields();

    // --- Data files --------------------------------------------------------
    void SettingsLesen();
    // The writers report whether the file was written.
    bool SettingsSchreiben();
    void DateiLesen();
    bool DateiSchreiben();
    void NotSaveSettings();
    void NotSaveData();

    // The check mark of "Standard Eingabewerte anzeigen", which the other
    // windows' InitializeData follows.
    bool StandardEingabewerteAnzeigen() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Aufbauen();
    void MenuesAufbauen();
    void Verbinden();
    void EingabeGeaendert();
    void SchaetzenZeigen(bool zeigen);
    void Waehrung(QAction* gewaehlt);
    void RechenfensterOeffnen(Fenster fenster);
    void Beenden();

    Anwendung& m_app;
    bool m_beendet = false;

    platform::TextFeld* m_txtInAnzahl = nullptr;
    platform::TextFeld* m_txtInTalktime = nullptr;
    platform::TextFeld* m_txtInWrapup = nullptr;
    platform::TextFeld* m_txtInSLO = nullptr;
    platform::TextFeld* m_txtInSofortaufleger = nullptr;
    platform::TextFeld* m_txtInATA = nullptr;
    platform::TextFeld* m_txtRetryProb = nullptr;
    QComboBox* m_cmbZeitintervall = nullptr;
    QTextEdit* m_txtATACaption = nullptr;
    QPushButton* m_cmdEstimate = nullptr;
    QPushButton* m_cmdPerf = nullptr;
    QPushButton* m_cmdTSR = nullptr;
    QPushButton* m_cmdOptimiere = nullptr;
    QTimer* m_TimerSplash = nullptr;

    QAction* m_mnuReset = nullptr;
    QAction* m_mnuBeenden = nullptr;
    QAction* m_mnuCalcPerf = nullptr;
    QAction* m_mnuPlanCap = nullptr;
    QAction* m_mnuOptimiere = nullptr;
    QAction* m_mnuEstimateATA = nullptr;
    QAction* m_mnuGrafik = nullptr;
    QAction* m_mnuSaveSettings = nullptr;
    QAction* m_mnuSaveData = nullptr;
    QAction* m_mnuShowDefault = nullptr;
    QAction* m_mnuDollar = nullptr;
    QAction* m_mnuEuro = nullptr;
    QAction* m_mnuPound = nullptr;
    QAction* m_mnuYen = nullptr;
    QAction* m_mnuHelpTopics = nullptr;
    QAction* m_mnuAbout = nullptr;
};

// The main window of the application object, made on the first call (the
// start-up window's first tick, or a test) and handed to the application
// object, which keeps it.
FrmHaupt& HauptErzeugen(Anwendung& app);
// The main window once made; null before.
FrmHaupt* Hauptfenster(const Anwendung& app);

}  // namespace telidor::ui
