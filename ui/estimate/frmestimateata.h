// frmEstimateATA, "Schätze Durchschn. Wartezeit b. Abbruch": the user enters
// the share of lost calls a call centre registered and the mean time those
// callers had waited when they hung up; "Berechne" turns them into an
// estimate of the mean patience of all callers, which the window hands to the
// main window's ATA input when it closes.
#pragma once

#include <QWidget>

#include "params/estimatepar_file.h"

class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class FrmEstimateATA final : public QWidget {
    Q_OBJECT
public:
    // The window with "Berechne" disabled; `haupt` is the main window it
    // belongs to (it has no task bar entry of its own).
    explicit FrmEstimateATA(QWidget* haupt);
    // The input boxes lose the focus while the window is taken down; their
    // handlers belong to the part of the window that is gone by then.
    ~FrmEstimateATA() override;

    // Left edge 4700 twips right of the main window's, top edge 1200 twips
    // below its top.
    void Platzieren(const QWidget* haupt);
    // The two inputs; setting them is as typing (the change handling runs).
    datafiles::EstimateParDaten Texte() const;
    void SetzeTexte(const datafiles::EstimateParDaten& texte);

signals:
    // "Berechne" took both measurements (fraction, seconds), also when the
    // estimate they give is refused as too high.
    void gemessen(double LCMeasure, double ATAMeasure);
    // "Berechne" accepted an estimate (seconds), to be handed over on closing.
    void geschaetzt(double ATAEstimate);
    // The window closes, by "Schließen" or its frame.
    void geschlossen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Enables "Berechne" exactly when both inputs hold numbers.
    void CheckNumeric();
    // The estimate from the two inputs.
    void cmdCalculate_Click();

    platform::TextFeld* m_txtLCMeasure = nullptr;
    platform::TextFeld* m_txtATAMeasure = nullptr;
    QLabel* m_lblATAEstimate = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QPushButton* m_cmdCalculate = nullptr;
    QPushButton* m_cmdHelp = nullptr;
};

}  // namespace telidor::ui
