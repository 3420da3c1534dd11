// frmEstimateATA, "Schätze Durchschn. Wartezeit b. Abbruch": the user enters
// the share of lost calls a call centre registered and the mean time those
// callers had waited when they hung up; "Berechne" turns them into an
// estimate of the mean patience of all callers, which the window hands to the
// main window's ATA input when it closes.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class EstimateATA;

class FrmEstimateATA : public QWidget {
    Q_OBJECT
public:
    // The window with "Berechne" disabled; `haupt` is the main window it
    // belongs to (it has no task bar entry of its own).
    FrmEstimateATA(EstimateATA& fenster, QWidget* haupt);

    // Left edge 4700 twips right of the main window's, top edge 1200 twips
    // below its top.
    void Platzieren(const QWidget* haupt);
    // Sets both inputs as typing would (the change handling runs).
    void SetzeTexte(const QString& lc, const QString& ata);

    // Enables "Berechne" exactly when both inputs hold numbers.
    void CheckNumeric();
    // The estimate from the two inputs.
    void cmdCalculate_Click();

    platform::TextFeld* txtLCMeasure = nullptr;
    platform::TextFeld* txtATAMeasure = nullptr;
    QLabel* lblATAEstimate = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    EstimateATA& m_fenster;
};

}  // namespace telidor::ui
