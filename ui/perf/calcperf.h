// The performance window's part that outlives its widget: the public members
// of its last calculation, the count box's text while the window is closed,
// its data file CalcPerfPar.dat, and the hand-over to the performance graph,
// which the main window's "Zeichne Grafik" runs whether or not the window is
// open.
#pragma once

#include <QString>
#include <cstdint>

#include "ui/app/rechenstand.h"
#include "ui/perf/frmcalcperf.h"

namespace telidor::ui {

class ErgebnisListeFenster;

class CalcPerf final : public Rechenstand<FrmCalcPerf, Fenster::CalcPerf, LeistungsRolle> {
public:
    CalcPerf(Anwendung& app, ErgebnisListeFenster& liste, ErgebnisListeFenster& listeErlang)
        : Rechenstand(app), m_liste(liste), m_listeErlang(listeErlang) {}

    // --- Public members: the last calculation -------------------------------
    std::int32_t TSR = 0;    // the count (after a list: one above its last)
    double Talkanteil = 0;   // Talktime / AHT
    double Lost = 0;         // lost-call fraction of the count (list: last row)
    double P0 = 0;           // probability of waiting of the count (list: last row)
    std::int32_t TSRMax = 0; // last count of the last list

    // --- Its role -----------------------------------------------------------
    // CalcPerfPar.dat into the count box.
    void DateiLesen() override;
    // The count box back to "beliebig" or, without "Standard Eingabewerte
    // anzeigen", to the empty text.
    void InitializeData() override;
    // Its captions carry no currency: nothing to rebuild before opening.
    void VorOeffnen() override {}
    // "Performance Grafik", also the main window's "Zeichne Grafik": the base
    // parameters checked, the count of the box handed to the graph as the
    // count to mark.
    void GrafikZeichnen() override;

    // --- For the window -----------------------------------------------------
    // The count box's text: the box's while the window is open, else the
    // text it had when it closed (or was last set).
    QString Eingabe() const;
    void SetzeEingabe(const QString& text);

    ErgebnisListeFenster& Liste() const { return m_liste; }
    ErgebnisListeFenster& ListeErlang() const { return m_listeErlang; }

private:
    FrmCalcPerf* Erzeugen() override;
    // Each showing starts without a result to compare.
    void VorAnzeigen(FrmCalcPerf& fenster) override { fenster.VergleichKnopfSperren(); }
    void EingabenMerken() override { m_eingabe = Eingabe(); }
    const char* Dateiname() const override { return "CalcPerfPar.dat"; }
    bool DateiSpeichern() override;

    ErgebnisListeFenster& m_liste;
    ErgebnisListeFenster& m_listeErlang;
    QString m_eingabe;
};

}  // namespace telidor::ui
