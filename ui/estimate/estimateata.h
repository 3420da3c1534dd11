// The estimate of the callers' patience as a window of the program: the
// public members other windows may read, the two measured values while the
// window is closed, EstimatePar.dat, and the hand-over of an accepted estimate
// to the main window's ATA input when the window closes.
//
// The window is "loaded" from its opening (or from the main window's Reset,
// which empties its inputs while it is closed) until it closes: loading reads
// EstimatePar.dat and forgets any earlier estimate; closing hands the estimate
// over and writes the file. The widget exists only while the window is shown.
#pragma once

#include <QPointer>

#include "params/estimatepar_file.h"
#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;
class FrmEstimateATA;

class EstimateATA final : public SchaetzRolle {
public:
    explicit EstimateATA(Anwendung& app);
    ~EstimateATA();
    EstimateATA(const EstimateATA&) = delete;
    EstimateATA& operator=(const EstimateATA&) = delete;

    // --- Public members ----------------------------------------------------
    // An estimate has been accepted since the window was loaded; it is handed
    // to the main window when the window closes.
    bool TakeOver = false;
    double ATAEstimate = 0;  // the accepted estimate, seconds
    double LCMeasure = 0;    // measured lost share, fraction
    double ATAMeasure = 0;   // measured mean wait of the lost callers, seconds

    // Shows the window without blocking, loading it first; an open window
    // comes to the front.
    void Anzeigen() override;
    // Closes the window, running its closing handling; nothing when it is not
    // loaded.
    void Schliessen() override;
    // The two inputs from and to EstimatePar.dat.
    void DateiLesen();
    void DateiSchreiben();
    // Written whenever asked: the estimate has no opened flag of the main
    // window.
    void DateiSchreiben(bool) override { DateiSchreiben(); }
    // Empties both inputs (loading the window first, as a closed window's
    // inputs are those of its file).
    void InitializeData() override;

    // The widget while the window is shown.
    FrmEstimateATA* Widget() const;

private:
    // The closing handling, run as the widget closes (by "Schließen" or its
    // frame) or by Schliessen: the hand-over, then the file.
    void Geschlossen();
    void Laden();
    datafiles::EstimateParDaten Texte() const;
    void SetzeTexte(const datafiles::EstimateParDaten& texte);

    Anwendung& m_app;
    QPointer<FrmEstimateATA> m_widget;
    bool m_geladen = false;
    bool m_schliesst = false;
    // The inputs while the window is loaded but not shown.
    datafiles::EstimateParDaten m_texte;
};

// Registers frmEstimateATA with the application object.
void EstimateATAAnschliessen(Anwendung& app);

}  // namespace telidor::ui
