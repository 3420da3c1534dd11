// The cost/benefit graph on a canvas: its coordinate system with the money
// axis, the four cost and contribution curves, the dotted marker of the
// optimum and the two dots on the total cost and the realised contribution
// there. The same drawing serves the window and pictures made without one.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "graph/koordinatensystem.h"
#include "graph/kostenkurven.h"
#include "graph/kurvendarstellung.h"
#include "graph/leinwand.h"
#include "model/grundparameter.h"
#include "params/grafikoptpar_file.h"

namespace telidor::graph {

// The look of one curve in the settings.
inline KurvenDarstellung& Mitglieder(datafiles::GrafikOptParDaten& d, KostenKurve k) { return d.Kurven[k]; }
inline const KurvenDarstellung& Darstellung(const datafiles::GrafikOptParDaten& d, KostenKurve k) {
    return d.Kurven[k];
}

Bereichsfarben Farben(const datafiles::GrafikOptParDaten& d);

using KostenLegende = std::array<Legendenfarbe, 4>;  // indexed like kKostenKurven

// The coordinate system with the money axis and its unit in the currency
// `waehrung` (UTF-8), plainly, leaving the drawing mode at the settings'
// DrawModeIndex.
void ZeichneKS(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
               const std::string& waehrung);

// The ticked curves, segment by segment over the grid counts from 0; each
// curve's legend takes its colour when ticked, the normal colour otherwise.
void KostenKurvenZeichnen(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
                          KostenLegende& legende);

// The dotted line from the zero level up (or down) to the higher of the two
// ticked totals at the optimum, in the text colour and the drawing mode.
// It is drawn in two passes; depending on which boxes are ticked and which
// total is higher, both or only one of them draw it, so that in a drawing
// mode such as XOR a line drawn twice vanishes again.
void OptimumMarkieren(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d);

// A dot of the curve's width + 7 pixels at the optimum and the height Y2 (in
// axis units), when the curve is ticked (chk = 1).
void PlotPoint(Leinwand& l, std::int16_t chk, double Y2, std::int16_t Breite, std::int32_t Color,
               const KostenKurven& w);

// The curves, the marker, then the dots on the total cost and the realised
// contribution at the optimum.
void PlotGraphs(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d, KostenLegende& legende);

// The whole graph: coordinate system, then PlotGraphs.
KostenLegende KostengrafikZeichnen(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
                                   const std::string& waehrung);

// The cost/benefit graph of the base parameters (which must have passed their
// check) and a search's inputs and optimum as an image of the given size,
// without a window. Needs a QGuiApplication.
QImage KostengrafikBild(const Grundparameter& gp, const KostenEingaben& e, const datafiles::GrafikOptParDaten& d,
                        const std::string& waehrung, QSize groesse);

}  // namespace telidor::graph
