/*
 * Draws the cost/benefit graph onto a canvas. ZeichneKS draws the money coordinate system and
 * leaves the canvas in the settings' drawing mode. PlotGraphs then draws the curve segments, the
 * dotted optimum marker and the two dots at the optimum, all in that mode. The legend starts as
 * Unveraendert for every curve, and the curve pass sets each entry to Kurvenfarbe or Normal.
 * KostengrafikBild runs the same drawing on a fresh canvas built from the parameters and returns
 * its image.
 */
#include "graph/kostengrafik.h"

namespace telidor::graph {

namespace {

std::size_t Index(KostenKurve k) { return static_cast<std::size_t>(k); }

constexpr std::int16_t kStylePunkt = 2;  // dotted

// Maps a count and a value already in axis units to the logical frame, the same way the axes were
// laid out.
QPointF Ort(std::int32_t n, calc::Geld wert, const KostenKurven& w) {
    return QPointF(XVonTSR(n, w.achse.TSRMax), YVonGeld(wert.alsDouble(), w.geld));
}

}  // namespace

Bereichsfarben Farben(const datafiles::GrafikOptParDaten& d) {
    return Bereichsfarben{d.ColorHintergrund, d.ColorKS, d.ColorRaster, d.ColorSchrift};
}

void ZeichneKS(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
               const std::string& waehrung) {
    ZeichneKSGeld(l, w.achse, w.geld, Farben(d), d.DrawModeIndex, EinheitText(w.geld.MultiplikatorY, waehrung));
}

void KostenKurvenZeichnen(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
                          KostenLegende& legende) {
    l.ZeichenmodusSetzen(d.DrawModeIndex);
    const std::int32_t step = w.achse.StepLenX;
    // One dash offset per curve, carried from segment to segment so a dashed curve's pattern runs
    // on across the joins instead of restarting at every grid count.
    std::array<double, 4> muster{};
    for (std::size_t j = 1; j < w.werte.size(); ++j) {
        // Segment j joins the counts n − step and n; with StepLenX 5 and j = 2 it runs from count
        // 5 to count 10.
        const std::int32_t n = static_cast<std::int32_t>(j) * step;
        for (KostenKurve k : kKostenKurven) {
            const KurvenDarstellung k4 = Darstellung(d, k);
            // The legend entry is rewritten on every segment; with fewer than two values the loop
            // never runs and every entry stays Unveraendert.
            if (k4.Zeichne != 1) {
                legende[Index(k)] = Legendenfarbe::Normal;
                continue;
            }
            legende[Index(k)] = Legendenfarbe::Kurvenfarbe;
            l.KurvenSegment(Ort(n - step, w.werte[j - 1][k], w), Ort(n, w.werte[j][k], w), k4.Color, k4.Breite,
                            k4.Style, muster[Index(k)]);
        }
    }
}

void OptimumMarkieren(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d) {
    const std::int32_t N = w.eingaben.TSROpt;
    const bool gesamt = d.Kurven[KostenKurve::KostenGesamt].Zeichne == 1,
               realisiert = d.Kurven[KostenKurve::CCErgebnis].Zeichne == 1;
    const double y0 = NullHoehe(w.geld);
    auto Linie = [&](calc::Geld bis) {
        const double x = XVonTSR(N, w.achse.TSRMax);
        // Vertical at the optimum's count, from the value's height to the zero level, in the text
        // colour, with the dotted pen and the drawing mode already set.
        l.Linie(QPointF(x, YVonGeld(bis.alsDouble(), w.geld)), QPointF(x, y0), d.ColorSchrift);
    };
    l.StiftSetzen(1, kStylePunkt);
    // With Total 5 and Realised 3 and both ticked, this pass draws Total and the second pass takes
    // its else branch and draws Total again; with only the realised curve ticked, this pass draws
    // Realised and the second draws nothing.
    if (w.Total > w.Realised && gesamt)
        Linie(w.Total);
    else if (realisiert)
        Linie(w.Realised);
    if (w.Total <= w.Realised && realisiert)
        Linie(w.Realised);
    else if (gesamt)
        Linie(w.Total);
    // Puts the pen back to width 1, solid, after the dotted marker.
    l.StiftSetzen(1, kStyleAusgefuellt);
}

void PlotPoint(Leinwand& l, std::int16_t chk, double Y2, std::int16_t Breite, std::int32_t Color,
               const KostenKurven& w) {
    if (chk != 1) return;
    // A pen wider than one pixel makes Punkt draw a filled round dot; with Breite 2 its diameter
    // is 9 pixels.
    l.StiftSetzen(Breite + 7, kStyleAusgefuellt);
    l.Punkt(QPointF(XVonTSR(w.eingaben.TSROpt, w.achse.TSRMax), YVonGeld(Y2, w.geld)), Color);
    l.StiftSetzen(1, kStyleAusgefuellt);
}

void PlotGraphs(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d, KostenLegende& legende) {
    KostenKurvenZeichnen(l, w, d, legende);
    OptimumMarkieren(l, w, d);
    const KurvenDarstellung& gesamt = d.Kurven[KostenKurve::KostenGesamt];
    const KurvenDarstellung& realisiert = d.Kurven[KostenKurve::CCErgebnis];
    // The total's dot comes first, so in plain mode the realised contribution's dot covers it
    // where both fall on the same spot.
    PlotPoint(l, gesamt.Zeichne, w.Total.alsDouble(), gesamt.Breite, gesamt.Color, w);
    PlotPoint(l, realisiert.Zeichne, w.Realised.alsDouble(), realisiert.Breite, realisiert.Color, w);
}

KostenLegende KostengrafikZeichnen(Leinwand& l, const KostenKurven& w, const datafiles::GrafikOptParDaten& d,
                                   const std::string& waehrung) {
    KostenLegende legende;
    // Entries that the drawing pass never touches keep this value.
    legende.fill(Legendenfarbe::Unveraendert);
    ZeichneKS(l, w, d, waehrung);
    PlotGraphs(l, w, d, legende);
    return legende;
}

QImage KostengrafikBild(const Grundparameter& gp, const KostenEingaben& e, const datafiles::GrafikOptParDaten& d,
                        const std::string& waehrung, QSize groesse) {
    Leinwand l(groesse);
    // The curves are computed anew for each picture.
    KostengrafikZeichnen(l, KostenKurvenBerechnen(gp, e), d, waehrung);
    return l.Bild();
}

}  // namespace telidor::graph
