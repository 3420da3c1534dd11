#include "calc/schaetzung.h"

#include <cmath>

namespace telidor::calc {

namespace {

// (1 − L) × ln(1 − L) + L, divided by L: the mean wait of abandoning callers
// per unit of patience is L times this. Written out, the two terms cancel for
// small shares: at L = 1e-6 half the digits are lost, and once 1 − L rounds to
// 1 the divisor becomes L itself. Below 0.05 the series
//   Σ_{k≥2} L^(k−1) ÷ (k(k − 1)) = L/2 + L²/6 + L³/12 + …
// is used instead, summed from its smallest term up; above, the formula
// itself is accurate to display precision and is kept.
double DivisorJeAnteil(double L) {
    constexpr double kReihenGrenze = 0.05;
    if (L >= kReihenGrenze) return ((1 - L) * std::log(1 - L) + L) / L;
    double terme[40];
    int n = 0;
    double potenz = L;  // L^(k−1)
    for (int k = 2; k < 42; ++k) {
        terme[n++] = potenz / (static_cast<double>(k) * (k - 1));
        potenz *= L;
        if (potenz < 1e-18 * L) break;
    }
    double summe = 0;
    while (n > 0) summe += terme[--n];
    return summe;
}

}  // namespace

std::string SchaetzungText(double e, const ZahlFormat& f) { return FestKomma(e, e > 9999.9 ? 0 : 1, false, f); }

Schaetzung SchaetzeATA(double p, double w, const ZahlFormat& f) {
    Schaetzung s;
    if (p <= 0 || p > 100) {
        s.meldung = Ablehnung{"Eingabefehler", kProzentFalsch, Eingabe::LCGemessen};
        return s;
    }
    if (w < 0) {
        s.meldung = Ablehnung{"Eingabefehler", kWartezeitNegativ, Eingabe::WartezeitGemessen};
        return s;
    }
    const double L = p / 100;
    s.LCMeasure = L;
    s.ATAMeasure = w;
    double e;
    if (L == 1 || w == 0)
        e = w;  // everyone lost: the measured wait is the patience; no wait: no patience
    else if (L >= 0.05)
        e = w * L / ((1 - L) * std::log(1 - L) + L);
    else
        e = w / DivisorJeAnteil(L);
    if (!(e <= 999999)) {  // also refuses an infinite or undefined estimate
        s.meldung = Ablehnung{"Eingabefehler", kVerhaeltnisZuHoch, Eingabe::LCGemessen};
        return s;
    }
    s.ATAEstimate = e;
    s.text = SchaetzungText(e, f);
    return s;
}

}  // namespace telidor::calc
