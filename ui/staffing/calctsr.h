// The staffing window's part that outlives its widget: the public members of
// the last staffing search (its bounds and talk share, which the Erlang C
// comparison reuses), the target text and kind while the window is closed,
// and its data file CalcTSRPar.dat.
#pragma once

#include <QString>
#include <cstdint>

#include "calc/personalbedarf.h"
#include "ui/app/rechenstand.h"
#include "ui/staffing/frmcalctsr.h"

namespace telidor::ui {

class CalcTSR final : public Rechenstand<FrmCalcTSR, Fenster::CalcTSR, Rechenfenster> {
public:
    explicit CalcTSR(Anwendung& app) : Rechenstand(app) {}

    // --- Public members: the last search ------------------------------------
    // The bounds SLMin, LCMax, OCCMin, TKLDMax, ASAMax, P0Max; a kind not
    // chosen keeps its neutral value.
    calc::Zielgrenzen Grenzen;
    std::int32_t TSR = 0;   // the count found (after the comparison: the Erlang C count)
    double Talkanteil = 0;  // Talktime / AHT
    double Lost = 0;        // lost-call fraction of the count found (comparison: 0)
    double P0 = 0;          // probability of waiting of the count found
    // Set only while the data file is read: a change of the target kind then
    // sets its captions and leaves the target box, the results and the
    // calculation command alone.
    bool DoNotChangeZielSLLC = false;

    // --- Its role -----------------------------------------------------------
    // CalcTSRPar.dat into the target box and the kind.
    void DateiLesen() override;
    // Kind "Service Level"; target "80" with "Standard Eingabewerte
    // anzeigen", else empty.
    void InitializeData() override;
    // Its captions carry no currency: nothing to rebuild before opening.
    void VorOeffnen() override {}

    // --- For the window -----------------------------------------------------
    // The target text and kind: the controls' while the window is open, else
    // what they held when it closed (or were last set).
    QString Ziel() const;
    QString Art() const;

private:
    FrmCalcTSR* Erzeugen() override;
    // Each showing enables the calculation exactly when the target text is a
    // number.
    void VorAnzeigen(FrmCalcTSR& fenster) override;
    void EingabenMerken() override;
    const char* Dateiname() const override { return "CalcTSRPar.dat"; }
    bool DateiSpeichern() override;

    QString m_ziel;
    QString m_art = QStringLiteral("Service Level");  // the first kind of the list
};

}  // namespace telidor::ui
