// frmGrafikOpt, "Kosten/Nutzen Grafik": the contribution lost with the callers
// who abandon, the staff cost, their sum and the contribution realised after
// the staff cost, in money per hour over the number of TSRs, with the optimum
// of the last search marked. The user ticks the curves and sets each one's
// colour, line style and width, the colours of the area and the drawing mode;
// GrafikOptPar.dat keeps these settings from one closing of the window to its
// next opening.
//
// The optimisation window opens it after a search; it stays open when that
// window closes, and closes when an input of that window, a base parameter or
// the main window's Reset changes what it shows, and at the end.
//
// The window's public members and its data file live in a GrafikOpt object
// that exists from the registration on; the widget FrmGrafikOpt exists while
// the window is open.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "calc/geld.h"
#include "graph/kostengrafik.h"
#include "graph/kostenkurven.h"
#include "model/grundparameter.h"
#include "params/grafikoptpar_file.h"
#include "ui/app/anwendung.h"
#include "ui/app/rollen.h"
#include "ui/grafik/grafikfenster.h"

namespace telidor::ui::grafik {

class FrmGrafikOpt;

// The public members (the look of the four curves, the four area colours and
// DrawModeIndex come from the settings record) and the procedures that work
// with or without the widget.
class GrafikOpt final : public Grafikobjekt<datafiles::GrafikOptParDaten, GrafikOptRolle, FrmGrafikOpt> {
public:
    explicit GrafikOpt(Anwendung& app);

    // The search whose optimum the graph shows: TSROpt, Deckungsbeitrag and
    // KostenTSR as the optimisation window handed them over.
    OptimumStand Optimum;

    // The drawing's members, as the last redraw left them.
    std::int16_t TSRMax = 1;
    std::int32_t StepLenX = 1;
    double Lost = 0;  // lost fraction of the last count drawn
    // At TSROpt: the lost contribution, the staff cost and their sum.
    calc::Geld OppCost, KumuliertKostenTSR, KostenGesamt;
    // The money axis: the lost contribution with every call lost, the staff
    // cost at the end of the axis, top and bottom in axis units, the money
    // per axis unit, the grid step in axis units.
    calc::Geld MaxOppCost, MaxKostenTSR, MaxY, MinY;
    std::int32_t MultiplikatorY = 1, StepLenY = 10, QuotientGanzzahl = 0;

    // Shown by the optimisation window after a search: a closed window is
    // loaded (settings read, check boxes set, drawn) and shown centred; an
    // open one only comes to the front.
    void Oeffnen(const OptimumStand& optimum);
    void GrafikOptOeffnen(const OptimumStand& optimum) override { Oeffnen(optimum); }

    // The curve values of the base parameters as they stand in the
    // application's record, and of the optimum.
    const graph::KostenKurven& Werte();

private:
    GemerkteWerte<graph::KostenKurven> m_werte;
};

class FrmGrafikOpt : public GrafikFenster {
    Q_OBJECT
public:
    // Loading the window: drawing mode 13.
    FrmGrafikOpt(GrafikOpt& grafik, QWidget* parent = nullptr);
    ~FrmGrafikOpt() override;

    // --- Drawing ---------------------------------------------------------
    // The coordinate system with the money axis, its unit in the currency
    // chosen in the main window now.
    void ZeichneKS() override;
    // The four curves, the marker of the optimum and its two dots.
    void PlotGraphsAlle() override;
    graph::Bericht BerichtZeichnung() override;

private:
    GrafikOpt& m_g;
};

// Registers the cost/benefit graph with the application object; the returned
// object is the window, registered in its role.
std::shared_ptr<GrafikOpt> GrafikOptAnschliessen(Anwendung& app);

}  // namespace telidor::ui::grafik
