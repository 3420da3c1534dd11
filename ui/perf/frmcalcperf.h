// frmCalcPerf, "Berechne Performance": the user enters a number of TSRs and
// gets the service level, lost calls, occupancy, trunk load, mean wait and
// probability of waiting of that staff; without a number, the result list over
// all counts. From here the results are set beside plain Erlang C and drawn in
// the performance graph.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class CalcPerf;

class FrmCalcPerf : public QMainWindow {
    Q_OBJECT
public:
    // Loading: the comparison disabled, "Berechne" the default button, the
    // calculation commands as the main window's inputs allow.
    FrmCalcPerf(CalcPerf& stand, QWidget* parent);
    ~FrmCalcPerf() override;

    platform::TextFeld* txtInTSR() const { return m_txtInTSR; }

    // "Berechne": one count, or the result list when the box holds no number.
    void cmdCalcPerf_Click();
    // "Vergleich mit Erlang C": the same under plain Erlang C.
    void cmdVglErlangCPerf_Click();
    // "Schließen" of the menu: this window, then the result list.
    void mnuCloseWindow_Click();

    // The six results emptied.
    void ErgebnisseLeeren();
    // The comparison command (not its menu entry) disabled.
    void VergleichKnopfSperren();
    // The calculation commands follow the main window's inputs; while they
    // are not numbers, the comparison's menu entry is disabled too.
    void RechnenFreigeben(bool numerisch);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Aufbauen();
    void MenuesAufbauen();
    void Verbinden();
    void txtInTSR_KeyUp();
    void txtInTSR_LostFocus();
    void VergleichFreigeben(bool frei);
    void FokusInsFeld();

    CalcPerf& m_stand;
    bool m_entladen = false;

    platform::TextFeld* m_txtInTSR = nullptr;
    QPushButton* m_cmdCalcPerf = nullptr;
    QPushButton* m_cmdVglErlangCPerf = nullptr;
    QPushButton* m_cmdGrafik = nullptr;
    QLabel* m_lblOutSLPerf = nullptr;
    QLabel* m_lblOutLCPerf = nullptr;
    QLabel* m_lblOutOCCPerf = nullptr;
    QLabel* m_lblOutTKLDPerf = nullptr;
    QLabel* m_lblOutASAPerf = nullptr;
    QLabel* m_lblOutP0Perf = nullptr;

    QAction* m_mnuCloseWindow = nullptr;
    QAction* m_mnuCalcPerf = nullptr;
    QAction* m_mnuGrafik = nullptr;
    QAction* m_mnuVglErlangC = nullptr;
};

}  // namespace telidor::ui
