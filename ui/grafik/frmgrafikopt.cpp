/*
 * Shows the cost/benefit graph for the optimum of the last search. GrafikOpt keeps the settings
 * and the Optimum, and it keeps them while no window is open. Oeffnen creates FrmGrafikOpt, or
 * only raises the one already open. Werte computes the curves once per set of base parameters and
 * optimum. ZeichneKS and PlotGraphsAlle copy the computed axis and money figures into GrafikOpt's
 * public members. BerichtZeichnung hands a report a drawing routine that holds its own copies of
 * the curves and settings.
 */
#include "ui/grafik/frmgrafikopt.h"

#include <QCheckBox>

#include "graph/leistungskurven.h"
#include "ui/app/anwendung.h"
#include "ui/app/hilfethemen.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/grafik/zeichenflaeche.h"

namespace telidor::ui::grafik {

namespace {

// Request codes of the colour picker, indexed like kKostenKurven.
constexpr std::array<Farbanfrage, 4> kKurvencodes = {Farbanfrage::OptOppCost, Farbanfrage::OptKostenTSR,
                                                     Farbanfrage::OptKostenGesamt, Farbanfrage::OptCCErgebnis};

// The four area request codes, in the order Grafikfensterart declares them: Hintergrund, KS,
// Raster, Schrift.
constexpr Grafikfensterart kArt = {"frmGrafikOpt", "Kosten/Nutzen Grafik", hilfethema::GrafikOptimierung,
                                   Farbanfrage::OptHintergrund, Farbanfrage::OptKS, Farbanfrage::OptRaster,
                                   Farbanfrage::OptSchrift};

// The rows: the two costs left, the total and the realised contribution
// right; the upper row of each column has room for a caption of two lines.
KurvenzeilenLage Lage(graph::KostenKurve k) {
    // Index 0 and 1 go in the left column and 2 and 3 in the right; an odd index takes the lower
    // row. For example, index 2 gives the right column's upper row: the check box is at (4440,
    // 120, 2055, 615) and the colour button at 2275 + 4320 = 6595.
    const int i = static_cast<int>(k);
    const bool rechts = i >= 2, unten = i % 2 == 1;
    const int links = rechts ? 4440 : 120;
    const int versatz = rechts ? 4320 : 0;  // the right column's buttons and panels
    KurvenzeilenLage l;
    // The lower row's check box starts at 720 and is 375 high. CCErgebnis's box is 2295 wide
    // instead of 2055.
    l.chk = unten ? QRect(links, 720, k == graph::KostenKurve::CCErgebnis ? 2295 : 2055, 375)
                  : QRect(links, 120, 2055, 615);
    l.knopfOben = unten ? 800 : 320;
    l.farbeLinks = 2275 + versatz;
    l.styleLinks = 2880 + versatz;
    l.breiteLinks = 3480 + versatz;
    const int feldOben = unten ? 960 : 480;
    l.styleFeld = QPoint(3120 + versatz, feldOben);
    l.breiteFeld = QPoint(3720 + versatz, feldOben);
    return l;
}

// The curves kept are reused only if all three inputs of the optimum match exactly.
bool GleichesOptimum(const OptimumStand& a, const graph::KostenEingaben& b) {
    return a.TSROpt == b.TSROpt && a.Deckungsbeitrag == b.Deckungsbeitrag && a.KostenTSR == b.KostenTSR;
}

}  // namespace

// --- The public object --------------------------------------------------------

GrafikOpt::GrafikOpt(Anwendung& app)
    : Grafikobjekt(app, {"GrafikOptPar.dat", datafiles::GrafikOptParStandard, datafiles::GrafikOptParLesen,
                         datafiles::GrafikOptParSchreiben}) {}

void GrafikOpt::Oeffnen(const OptimumStand& optimum) {
    if (FrmGrafikOpt* offen = Fenster()) {
        // Open already: only to the front, not drawn anew.
        GrafikfensterZeigen(offen, false);
        return;
    }
    // Loading: drawing mode 13 (the window's Load),
    // the settings file, the check boxes (each change redraws), the drawing.
    Optimum = optimum;
    auto* f = new FrmGrafikOpt(*this, App().HauptWidget());
    // The window is remembered before anything draws; its closing then writes the settings and
    // frees the slot.
    FensterMerken(f);
    DateiLesen();
    f->KontrollkaestchenSetzen();
    // Drawn explicitly, because if no check box changes state, no handler redraws.
    f->RefreshGraphs();
    GrafikfensterZeigen(f, true);
}

const graph::KostenKurven& GrafikOpt::Werte() {
    const Grundparameter& gp = App().Grundparameter;
    // The reference stays valid until the next call that recomputes.
    return m_werte.Holen(
        gp, [this](const graph::KostenKurven& w) { return GleichesOptimum(Optimum, w.eingaben); },
        [&] {
            return graph::KostenKurvenBerechnen(gp, {Optimum.TSROpt, Optimum.Deckungsbeitrag, Optimum.KostenTSR});
        });
}

// --- The window ---------------------------------------------------------------

FrmGrafikOpt::FrmGrafikOpt(GrafikOpt& grafik, QWidget* parent)
    : GrafikFenster(parent, kArt, grafik.FensterEinstellungen()), m_g(grafik) {
    // The rows must exist before Verbinden, which connects only the rows present.
    ZeilenAnlegen(graph::kKostenKurven, Lage, kKurvencodes);
    Verbinden();
}

FrmGrafikOpt::~FrmGrafikOpt() = default;

void FrmGrafikOpt::ZeichneKS() {
    const graph::KostenKurven& w = m_g.Werte();
    // The axis state is copied before drawing, so that the public members match what the area
    // shows.
    m_g.TSRMax = w.achse.TSRMax;
    m_g.StepLenX = w.achse.StepLenX;
    m_g.MaxOppCost = w.geld.MaxOppCost;
    m_g.MaxKostenTSR = w.geld.MaxKostenTSR;
    m_g.MaxY = w.geld.MaxY;
    m_g.MinY = w.geld.MinY;
    m_g.MultiplikatorY = w.geld.MultiplikatorY;
    m_g.StepLenY = w.geld.StepLenY;
    m_g.QuotientGanzzahl = w.geld.QuotientGanzzahl;
    // The currency symbol is read at every redraw, so a new currency appears with the next one.
    graph::ZeichneKS(Flaeche().leinwand(), w, m_g, m_g.App().WaehrungsSymbol.toStdString());
    Flaeche().Zeigen();
}

void FrmGrafikOpt::PlotGraphsAlle() {
    const graph::KostenKurven& w = m_g.Werte();
    graph::KostenLegende legende;
    // Captions that PlotGraphs leaves marked Unveraendert keep the colour they had.
    legende.fill(graph::Legendenfarbe::Unveraendert);
    graph::PlotGraphs(Flaeche().leinwand(), w, m_g, legende);
    m_g.Lost = w.Lost.back();
    m_g.OppCost = w.OppCost;
    m_g.KumuliertKostenTSR = w.KumuliertKostenTSR;
    m_g.KostenGesamt = w.KostenGesamt;
    LegendeZeigen(legende);
    Flaeche().Zeigen();
}

graph::Bericht FrmGrafikOpt::BerichtZeichnung() {
    // Curves and settings are copied by value: the report can redraw after the window or the kept
    // values have changed.
    const graph::KostenKurven w = m_g.Werte();
    const datafiles::GrafikOptParDaten d = m_g;
    const std::string waehrung = m_g.App().WaehrungsSymbol.toStdString();
    return {windowTitle(), graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
            [w, d, waehrung](graph::Leinwand& l) { graph::KostengrafikZeichnen(l, w, d, waehrung); }};
}

// --- Registration -------------------------------------------------------------------

std::shared_ptr<GrafikOpt> GrafikOptAnschliessen(Anwendung& app) {
    auto g = std::make_shared<GrafikOpt>(app);
    // The object is registered by reference and also as owner, through g.
    app.Anschliessen<Fenster::GrafikOpt>(*g, g);
    return g;
}

}  // namespace telidor::ui::grafik
