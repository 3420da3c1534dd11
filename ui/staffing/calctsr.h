// The staffing window's part that outlives its widget: the public members of
// the last staffing search (its bounds and talk share, which the Erlang C
// comparison reuses), the target text and kind while the window is closed,
// and its data file CalcTSRPar.dat.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

#include "calc/personalbedarf.h"
#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;
class FrmCalcTSR;

class CalcTSR final : public Rechenfenster {
public:
    explicit CalcTSR(Anwendung& app) : m_app(app) {}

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
    // Creates the window when closed (its loading) and moves it to (left,
    // top) in twips.
    void Platzieren(int links, int oben) override;
    // Enables the calculation exactly when the target text is a number, then
    // shows the window (an open one comes to the front).
    void Anzeigen() override;
    // CalcTSRPar.dat into the target box and the kind.
    void DateiLesen() override;
    // The target text and kind into CalcTSRPar.dat, while the main window
    // counts the window as opened or when `erzwingen` asks for it.
    void DateiSchreiben(bool erzwingen) override;
    // Kind "Service Level"; target "80" with "Standard Eingabewerte
    // anzeigen", else empty.
    void InitializeData() override;
    // Its captions carry no currency: nothing to rebuild before opening.
    void VorOeffnen() override {}
    void ErgebnisseLeeren() override;
    void FolgebefehleSperren() override;
    void RechnenFreigeben(bool numerisch) override;
    // Closes the window as its title bar does.
    void Schliessen() override;

    // --- For the window -----------------------------------------------------
    // The target text and kind: the controls' while the window is open, else
    // what they held when it closed (or were last set).
    QString Ziel() const;
    QString Art() const;
    // The closing handling: the data file, the opened flag and the slot
    // released, the Erlang C results closed. Run once by the closing widget.
    void Entladen();

    FrmCalcTSR* Widget() const;
    Anwendung& App() const { return m_app; }

private:
    Anwendung& m_app;
    QPointer<FrmCalcTSR> m_fenster;
    QString m_ziel;
    QString m_art = QStringLiteral("Service Level");  // the first kind of the list
};

}  // namespace telidor::ui
