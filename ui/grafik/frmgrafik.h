// frmGrafik, "Performance Grafik": service level, lost calls, occupancy and
// P(0) over the number of TSRs, under the abandonment model and under plain
// Erlang C, with dots at the count the opening window marks. The user ticks
// the curves and sets each one's colour, line style and width, the colours of
// the area and the drawing mode; GrafikPar.dat keeps these settings from one
// closing of the window to its next opening.
//
// The window's public members and its data file live in a Grafik object that
// exists from the registration on; the widget FrmGrafik exists while the
// window is open.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "graph/leistungsgrafik.h"
#include "graph/leistungskurven.h"
#include "params/grafikpar_file.h"
#include "ui/app/rollen.h"
#include "ui/grafik/grafikfenster.h"

class QPlainTextEdit;

namespace telidor::ui {
class Anwendung;
}

namespace telidor::ui::grafik {

class FrmGrafik;

// The public members (the look of the eight curves, the four area colours and
// DrawModeIndex come from the settings record) and the procedures that work
// with or without the widget.
class Grafik final : public Grafikobjekt<datafiles::GrafikParDaten, GrafikRolle, FrmGrafik> {
public:
    explicit Grafik(Anwendung& app);

    std::int32_t TSR = 0;        // count of the running curve loop
    std::int32_t TSRPunkt = -1;  // count marked with dots; negative: none
    double Lost = 0;             // lost fraction of the count evaluated last
    std::int16_t TSRMax = 1;     // axis state of the last coordinate system
    std::int16_t StepLenX = 1;

    // GrafikPar.dat into the members; with the window open, each panel then
    // selects the option of its curve's width or style.
    void DateiLesen();

    // The graph's part of being opened by a window that has checked the base
    // parameters: mark the count, read the settings, set the check boxes,
    // draw, and show the window or bring it to the front.
    void Oeffnen(std::int32_t tsrPunkt);
    void GrafikOeffnen(std::int32_t tsrPunkt) override { Oeffnen(tsrPunkt); }

    // The curve values of the base parameters as they stand in the
    // application's record, and of TSRPunkt.
    const graph::LeistungsKurven& Werte();

private:
    GemerkteWerte<graph::LeistungsKurven> m_werte;
};

class FrmGrafik : public GrafikFenster {
    Q_OBJECT
public:
    // Loading the window: drawing mode 13.
    FrmGrafik(Grafik& grafik, QWidget* parent = nullptr);
    ~FrmGrafik() override;

    // --- Drawing ---------------------------------------------------------
    void ZeichneKS() override;
    void PlotGraphsAlle() override;
    graph::Bericht BerichtZeichnung() override;

protected:
    // Also hides the Erlang C hint.
    void HideOptionPanels() override;
    void ZeichneGeaendert(std::size_t zeile, bool angehakt) override;
    void FeldWirdGeoeffnet() override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void PlotGraphsErlang();
    void PlotGraphsErlost();

    Grafik& m_g;
    QPlainTextEdit* m_txtHinweisErlangC = nullptr;
};

// Registers the performance graph with the application object; the returned
// object is the window, registered in its role.
std::shared_ptr<Grafik> GrafikAnschliessen(Anwendung& app);

}  // namespace telidor::ui::grafik
