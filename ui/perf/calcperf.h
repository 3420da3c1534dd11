// The performance window's part that outlives its widget: the public members
// of its last calculation, the count box's text while the window is closed,
// its data file CalcPerfPar.dat, and the hand-over to the performance graph,
// which the main window's "Zeichne Grafik" runs whether or not the window is
// open.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;
class ErgebnisListeFenster;
class FrmCalcPerf;

class CalcPerf final : public LeistungsRolle {
public:
    CalcPerf(Anwendung& app, ErgebnisListeFenster& liste, ErgebnisListeFenster& listeErlang)
        : m_app(app), m_liste(liste), m_listeErlang(listeErlang) {}

    // --- Public members: the last calculation -------------------------------
    std::int32_t TSR = 0;    // the count (after a list: one above its last)
    double Talkanteil = 0;   // Talktime / AHT
    double Lost = 0;         // lost-call fraction of the count (list: last row)
    double P0 = 0;           // probability of waiting of the count (list: last row)
    std::int32_t TSRMax = 0; // last count of the last list

    // --- Its role -----------------------------------------------------------
    // Creates the window when closed and moves it to (left, top) in twips.
    void Platzieren(int links, int oben) override;
    // Disables the Erlang C comparison, then shows the window (an open one
    // comes to the front).
    void Anzeigen() override;
    // CalcPerfPar.dat into the count box.
    void DateiLesen() override;
    // The count box into CalcPerfPar.dat, while the main window counts the
    // window as opened or when `erzwingen` asks for it.
    void DateiSchreiben(bool erzwingen) override;
    // The count box back to "beliebig" or, without "Standard Eingabewerte
    // anzeigen", to the empty text.
    void InitializeData() override;
    // Its captions carry no currency: nothing to rebuild before opening.
    void VorOeffnen() override {}
    void ErgebnisseLeeren() override;
    void FolgebefehleSperren() override;
    void RechnenFreigeben(bool numerisch) override;
    // Closes the window as its title bar does.
    void Schliessen() override;
    // "Performance Grafik", also the main window's "Zeichne Grafik".
    void GrafikZeichnen() override { cmdGrafik_Click(); }
    // "Performance Grafik": the base parameters checked, the count of the box
    // handed to the graph as the count to mark.
    void cmdGrafik_Click();

    // --- For the window -----------------------------------------------------
    // The count box's text: the box's while the window is open, else the
    // text it had when it closed (or was last set).
    QString Eingabe() const;
    void SetzeEingabe(const QString& text);
    // The closing handling: the data file, the opened flag and the slot
    // released, the Erlang C results closed. Run once by the closing widget.
    void Entladen();

    FrmCalcPerf* Widget() const;
    Anwendung& App() const { return m_app; }
    ErgebnisListeFenster& Liste() const { return m_liste; }
    ErgebnisListeFenster& ListeErlang() const { return m_listeErlang; }

private:
    Anwendung& m_app;
    ErgebnisListeFenster& m_liste;
    ErgebnisListeFenster& m_listeErlang;
    QPointer<FrmCalcPerf> m_fenster;
    QString m_eingabe;
};

}  // namespace telidor::ui
