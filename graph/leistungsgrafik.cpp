/*
 * Draws the performance graph onto a canvas. The percentage coordinate system comes first, then
 * the four Erlang C curves, then the four model curves, all in the drawing mode that
 * ZeichneKSProzent leaves. Each pass draws segment by segment between neighbouring counts and
 * carries one dash offset per curve. It sets the legend entry of every curve it handles; the two
 * passes handle different curves. After its curves, each pass puts dots at TSRPunkt for the ticked
 * curves, when a point is present. LeistungsgrafikBild runs the same drawing on a fresh canvas
 * built from the parameters.
 */
#include "graph/leistungsgrafik.h"

namespace telidor::graph {

namespace {

std::size_t Index(Kurve k) { return static_cast<std::size_t>(k); }

// Only Zeichne = 1 counts as ticked.
bool Angehakt(const datafiles::GrafikParDaten& d, Kurve k) { return Darstellung(d, k).Zeichne == 1; }

void Segment(Leinwand& l, const KurvenDarstellung& k, QPointF von, QPointF bis, double& muster) {
    l.KurvenSegment(von, bis, k.Color, k.Breite, k.Style, muster);
}

struct Wert4 {
    double P0, OCC, SL, LC;
};

}  // namespace

const char* KurvenSchluessel(Kurve k) {
    // Indexed by the enum value: the four model curves, then their Erlang C counterparts in the
    // same order.
    static const char* const s[] = {"SL", "LC", "OCC", "P0", "SLErlang", "LCErlang", "OCCErlang", "P0Erlang"};
    return s[Index(k)];
}

const char* KurvenBeschriftung(Kurve k) {
    static const char* const s[] = {"Service Level",
                                    "Lost Calls",
                                    "Auslastung",
                                    "P(0)",
                                    "Service Level auf Basis von Erlang C",
                                    "Lost Calls auf Basis von Erlang C",
                                    "Auslastung auf Basis von Erlang C",
                                    "P(0) auf Basis von Erlang C"};
    return s[Index(k)];
}

Bereichsfarben Farben(const datafiles::GrafikParDaten& d) {
    return Bereichsfarben{d.ColorHintergrund, d.ColorKS, d.ColorRaster, d.ColorSchrift};
}

void ZeichneKS(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d) {
    ZeichneKSProzent(l, w.achse, Farben(d), d.DrawModeIndex);
}

void PlotPoint(Leinwand& l, std::int16_t chk, double Y2, std::int16_t Breite, std::int32_t Color,
               std::int32_t TSRPunkt, std::int16_t TSRMax) {
    // A negative TSRPunkt draws no dot; the pen width Breite + 7 makes Punkt draw a filled round
    // dot.
    if (chk != 1 || TSRPunkt < 0) return;
    l.StiftSetzen(Breite + 7, kStyleAusgefuellt);
    l.Punkt(QPointF(XVonTSR(TSRPunkt, TSRMax), YVonAnteil(Y2)), Color);
    l.StiftSetzen(1, kStyleAusgefuellt);
}

void PlotGraphsErlang(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d, Legende& legende) {
    const std::int16_t TSRMax = w.achse.TSRMax;
    // In the field order of Wert4 (P0, OCC, SL, LC), so the index c picks both the curve and its
    // value.
    const Kurve reihenfolge[] = {Kurve::P0Erlang, Kurve::OCCErlang, Kurve::SLErlang, Kurve::LCErlang};
    double muster[4] = {0, 0, 0, 0};
    Wert4 vorher{};
    // The first count above A0 has no predecessor above the traffic, so segments start from the
    // second. With A0 = 3.2, count 4 only sets k to 2, and count 5 draws the segment from 4 to 5.
    int k = 1;  // counts the counts above the traffic
    for (std::int32_t TSR = 1; TSR <= TSRMax; ++TSR) {
        // Requires one entry for each count 1..TSRMax, at index TSR − 1.
        const ErlangCPunkt& e = w.erlang[static_cast<std::size_t>(TSR - 1)];
        // Erlang C gives no lost calls here, so the fourth curve is drawn at a share of 0.
        const Wert4 jetzt{e.P0, e.OCC, e.SL, 0};
        if (TSR > w.A0) {
            if (k > 1) {
                const double xa = XVonTSR(TSR - 1, TSRMax), xb = XVonTSR(TSR, TSRMax);
                const double a[4] = {vorher.P0, vorher.OCC, vorher.SL, vorher.LC};
                const double b[4] = {jetzt.P0, jetzt.OCC, jetzt.SL, jetzt.LC};
                for (int c = 0; c < 4; ++c) {
                    const Kurve kurve = reihenfolge[c];
                    if (Angehakt(d, kurve)) {
                        legende[Index(kurve)] = Legendenfarbe::Kurvenfarbe;
                        Segment(l, Darstellung(d, kurve), QPointF(xa, YVonAnteil(a[c])), QPointF(xb, YVonAnteil(b[c])),
                                muster[c]);
                    } else {
                        legende[Index(kurve)] = Legendenfarbe::Normal;
                    }
                }
            }
            ++k;
        }
        vorher = jetzt;
    }
    if (w.punktErlang) {
        const ErlangCPunkt& p = *w.punktErlang;
        // The fourth curve's dot is likewise placed at 0.
        const double werte[4] = {p.P0, p.OCC, p.SL, 0};
        for (int c = 0; c < 4; ++c) {
            const KurvenDarstellung k4 = Darstellung(d, reihenfolge[c]);
            PlotPoint(l, k4.Zeichne, werte[c], k4.Breite, k4.Color, w.TSRPunkt, TSRMax);
        }
    }
}

void PlotGraphsErlost(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d, Legende& legende) {
    // The model points lie at multiples of the step: entry j belongs to count j × step.
    const std::int16_t TSRMax = w.achse.TSRMax, step = w.achse.StepLenX;
    const Kurve reihenfolge[] = {Kurve::P0, Kurve::OCC, Kurve::SL, Kurve::LC};
    double muster[4] = {0, 0, 0, 0};
    Wert4 vorher{};
    for (std::size_t j = 0; j < w.modell.size(); ++j) {
        const std::int32_t TSR = static_cast<std::int32_t>(j) * step;
        const ModellPunkt& m = w.modell[j];
        const Wert4 jetzt{m.P0, m.OCC, m.SL, m.LC};
        // Segments start at the second point and reach back one step.
        if (TSR > 0) {
            const double xa = XVonTSR(TSR - step, TSRMax), xb = XVonTSR(TSR, TSRMax);
            const double a[4] = {vorher.P0, vorher.OCC, vorher.SL, vorher.LC};
            const double b[4] = {jetzt.P0, jetzt.OCC, jetzt.SL, jetzt.LC};
            for (int c = 0; c < 4; ++c) {
                const Kurve kurve = reihenfolge[c];
                // The occupancy at count 0 is no value to start from.
                if (Angehakt(d, kurve) && (kurve != Kurve::OCC || TSR > step)) {
                    legende[Index(kurve)] = Legendenfarbe::Kurvenfarbe;
                    Segment(l, Darstellung(d, kurve), QPointF(xa, YVonAnteil(a[c])), QPointF(xb, YVonAnteil(b[c])),
                            muster[c]);
                } else {
                    legende[Index(kurve)] = Legendenfarbe::Normal;
                }
            }
        }
        vorher = jetzt;
    }
    if (w.punktModell) {
        const ModellPunkt& p = *w.punktModell;
        auto Punkt = [&](Kurve kurve, double wert) {
            const KurvenDarstellung k4 = Darstellung(d, kurve);
            PlotPoint(l, k4.Zeichne, wert, k4.Breite, k4.Color, w.TSRPunkt, TSRMax);
        };
        Punkt(Kurve::P0, p.P0);
        // As with the curve, no occupancy dot at count 0.
        if (w.TSRPunkt > 0) Punkt(Kurve::OCC, p.OCC);
        Punkt(Kurve::SL, p.SL);
        Punkt(Kurve::LC, p.LC);
    }
}

Legende LeistungsgrafikZeichnen(Leinwand& l, const LeistungsKurven& w, const datafiles::GrafikParDaten& d) {
    Legende legende;
    // Entries that neither pass touches keep this value.
    legende.fill(Legendenfarbe::Unveraendert);
    ZeichneKS(l, w, d);
    PlotGraphsErlang(l, w, d, legende);
    // The model curves come after the Erlang C curves, so in plain mode they cover them where the
    // two cross.
    PlotGraphsErlost(l, w, d, legende);
    return legende;
}

QImage LeistungsgrafikBild(const Grundparameter& gp, const datafiles::GrafikParDaten& d, std::int32_t TSRPunkt,
                           QSize groesse) {
    Leinwand l(groesse);
    // The curves are computed anew for each picture.
    LeistungsgrafikZeichnen(l, LeistungsKurvenBerechnen(gp, TSRPunkt), d);
    return l.Bild();
}

}  // namespace telidor::graph
