// The performance graph on a canvas: its coordinate system, the four curves
// of plain Erlang C and the four of the abandonment model, and the dots at
// the marked count. The same drawing serves the window and pictures made
// without one.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "graph/koordinatensystem.h"
#include "graph/kurvendarstellung.h"
#include "graph/leinwand.h"
#include "graph/leistungskurven.h"
#include "model/grundparameter.h"
#include "params/grafikpar_file.h"

namespace telidor::graph {

// The curves in the order of their settings: the model's left, their
// Erlang C twins right.
using Kurve = datafiles::LeistungsKurve;
inline constexpr std::array<Kurve, 8> kKurven = {Kurve::SL,       Kurve::LC,       Kurve::OCC,       Kurve::P0,
                                                 Kurve::SLErlang, Kurve::LCErlang, Kurve::OCCErlang, Kurve::P0Erlang};

// The curve key ("SL", "LCErlang", …) that ends the names of its controls,
// and the caption of its check box.
const char* KurvenSchluessel(Kurve k);
const char* KurvenBeschriftung(Kurve k);

// The look of one curve in the settings.
inline KurvenDarstellung& Mitglieder(datafiles::GrafikParDaten& d, Kurve k) { return d.Kurven[k]; }
inline const KurvenDarstellung& Darstellung(const datafiles::GrafikParDaten& d, Kurve k) { return d.Kurven[k]; }

Bereichsfarben Farben(const datafiles::GrafikParDaten& d);

using Legende = std::array<Legendenfarbe, 8>;  // indexed like kKurven

// The coordinate system of the values' axis, plainly, leaving the drawing
// mode at the settings' DrawModeIndex.
void ZeichneKS(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d);

// A dot of the curve's width + 7 pixels at the marked count and the share Y2,
// when the curve is ticked (chk = 1) and the count is not negative.
void PlotPoint(Leinwand& l, std::int16_t chk, double Y2, std::int16_t Breite, std::int32_t Color,
               std::int32_t TSRPunkt, std::int16_t TSRMax);

// The ticked Erlang C curves, from the second count above the traffic on
// (so no segment ends at the first one), and their dots when the marked
// count lies above the traffic.
void PlotGraphsErlang(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d, Legende& legende);

// The ticked curves of the model over the grid counts from 0 (occupancy from
// the first grid count on), and their dots at the marked count.
void PlotGraphsErlost(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d, Legende& legende);

// The whole graph: coordinate system, Erlang C curves, then the model's
// curves over them.
Legende LeistungsgrafikZeichnen(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d);

// The performance graph of the base parameters (which must have passed their
// check) as an image of the given size, without a window. Needs a
// QGuiApplication.
QImage LeistungsgrafikBild(const Grundparameter& gp, const datafiles::GrafikParDaten& d, std::int32_t TSRPunkt,
                           QSize groesse);

}  // namespace telidor::graph
