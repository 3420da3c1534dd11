// frmCalcPerf, "Berechne Performance": the user enters a number of TSRs and
// gets the service level, lost calls, occupancy, trunk load, mean wait and
// probability of waiting of that staff; without a number, the result list over
// all counts. From here the results are set beside plain Erlang C and drawn in
// the performance graph.
#pragma once

#include "ui/app/rechenansicht.h"


namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class CalcPerf;

class FrmCalcPerf final : public Rechenansicht {
    Q_OBJECT
public:
    // Loading: the comparison disabled, "Berechne" the default button, the
    // calculation commands as the main window's inputs allow.
    FrmCalcPerf(CalcPerf& stand, QWidget* parent);

    platform::TextFeld* txtInTSR() const { return m_txtInTSR; }

private:
    void Aufbauen();
    // "Berechne": one count, or the result list when the box holds no number.
    void Berechnen() override;
    // "Vergleich mit Erlang C": the same under plain Erlang C.
    void Vergleichen() override;
    void GrafikZeigen() override;
    // "Schließen" of the menu: this window, then the result list.
    void MenueSchliessen() override;
    void txtInTSR_KeyUp();
    void txtInTSR_LostFocus();
    void FokusInsFeld();

    CalcPerf& m_stand;

    platform::TextFeld* m_txtInTSR = nullptr;
};

}  // namespace telidor::ui
