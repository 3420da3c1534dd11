// frmCalcTSR, "Plane Personalbedarf": the user states a target for one metric
// (service level, lost calls, occupancy, trunk load, mean wait or probability
// of waiting) and gets the number of TSRs needed and all metrics of that
// staff. From here the count is set beside plain Erlang C and marked in the
// performance graph.
#pragma once

#include <QMainWindow>
#include <optional>

#include "params/zielarten.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class CalcTSR;

class FrmCalcTSR : public QMainWindow {
    Q_OBJECT
public:
    // Loading: with "Standard Eingabewerte anzeigen" the kind "Service
    // Level" and the target 80 (the calculation disabled until the target is
    // typed or the main window enables it); the comparison disabled;
    // "Berechne" the default button.
    FrmCalcTSR(CalcTSR& stand, QWidget* parent);

    platform::TextFeld* txtInZielSLLC() const { return m_txtInZielSLLC; }
    QString ZielArtText() const;

    // Selects the kind in the list and runs what choosing it does.
    void ZielArtWaehlen(const QString& art);

    // "Berechne": the staffing search for the target.
    void cmdCalcTSR_Click();
    // "Vergleich mit Erlang C": the count plain Erlang C asks for the bounds
    // of the last search, in the Erlang C results below this window.
    void cmdVglErlangCTSR_Click();
    // "Performance Grafik": the count found handed to the graph to mark.
    void cmdGrafik_Click();

    // The seven results emptied.
    void ErgebnisseLeeren();
    // The comparison command (not its menu entry) disabled.
    void VergleichKnopfSperren();
    // "Berechne" and its menu entry.
    void BerechnenFreigeben(bool frei);
    // The calculation and graph commands follow the main window's inputs;
    // while they are not numbers, the comparison's menu entry is disabled too.
    void RechnenFreigeben(bool numerisch);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Aufbauen();
    void MenuesAufbauen();
    void Verbinden();
    void cmbZielSLLC_Click();
    void txtInZielSLLC_KeyUp();
    void VergleichFreigeben(bool frei);
    void ErlangCSchliessenWennEigene();
    std::optional<ZielArt> GewaehlteArt() const;

    CalcTSR& m_stand;
    bool m_entladen = false;

    QComboBox* m_cmbZielSLLC = nullptr;
    QLabel* m_lblVariableBeschriftung = nullptr;
    QLabel* m_lblEinheit = nullptr;
    platform::TextFeld* m_txtInZielSLLC = nullptr;
    QPushButton* m_cmdCalcTSR = nullptr;
    QPushButton* m_cmdVglErlangCTSR = nullptr;
    QPushButton* m_cmdGrafik = nullptr;
    QLabel* m_lblOutTSRKap = nullptr;
    QLabel* m_lblOutSLKap = nullptr;
    QLabel* m_lblOutLCKap = nullptr;
    QLabel* m_lblOutOCCKap = nullptr;
    QLabel* m_lblOutTKLDKap = nullptr;
    QLabel* m_lblOutASAKap = nullptr;
    QLabel* m_lblOutP0Kap = nullptr;

    QAction* m_mnuCloseWindow = nullptr;
    QAction* m_mnuCalcTSR = nullptr;
    QAction* m_mnuGrafik = nullptr;
    QAction* m_mnuVglErlangC = nullptr;
};

}  // namespace telidor::ui
