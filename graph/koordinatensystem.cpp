#include "graph/koordinatensystem.h"

#include <algorithm>
#include <cmath>

namespace telidor::graph {

namespace {

// A plain line of width 1.
void Gerade(Leinwand& l, double x1, double y1, double x2, double y2, std::int32_t farbe) {
    l.Linie(QPointF(x1, y1), QPointF(x2, y2), farbe);
}

// The percentage label: the digits and "%" right-aligned in four characters.
// The padding is a figure space, as wide as a digit, so that the labels'
// right edges line up in the proportional font.
QString ProzentLabel(int n) {
    QString t = QString::number(n) + QLatin1Char('%');
    while (t.size() < 4) t.prepend(QChar(0x2007));
    return t;
}

// A label right-aligned by leading blanks: the blanks become figure spaces,
// as wide as a digit, so that right edges line up in the proportional font.
QString Ziffernbuendig(const std::string& text) {
    QString t = QString::fromStdString(text);
    for (qsizetype i = 0; i < t.size() && t[i] == QLatin1Char(' '); ++i) t[i] = QChar(0x2007);
    return t;
}

Achsenbeschriftung Beschriftung(const Leinwand& l, QPointF ort, const QString& text, bool zentriert = false) {
    return {ort, text, zentriert, l.TextKasten(ort, text, zentriert)};
}

// The pixels between two neighbouring labels along a vertical axis, 10
// logical units apart on the percentage axis.
double Senkrecht(const Leinwand& l, double logisch) { return logisch * l.Groesse().height() / 120.0; }

double Zeilenhoehe(const Leinwand& l) { return l.Masse().height(); }

// Labels on a vertical axis stand on whole pixels: one pixel more keeps
// neighbours apart however their positions round.
constexpr double kZeilenluecke = 1;

}  // namespace

std::vector<Achsenbeschriftung> TSRBeschriftungen(const Leinwand& l, const TSRAchse& achse, double y0) {
    // "TSRs" beside the axis end, or as far right as the canvas lets it.
    const QString einheit = QStringLiteral("TSRs");
    const double breite = l.Groesse().width();
    const double rechts = std::floor(breite - l.TextKasten(QPointF(), einheit).width() - 1);
    std::vector<Achsenbeschriftung> r{
        Beschriftung(l, QPointF(std::min(113.5, rechts * 120 / breite), y0 + 1.5), einheit)};
    // The rule's labels: the widest of them, and their distance in pixels.
    double breit = 0;
    for (std::int32_t i = achse.Beschriftungsabstand; i <= achse.TSRMax; i += achse.Beschriftungsabstand)
        breit = std::max(breit, l.TextKasten(QPointF(), QString::number(i)).width());
    const double abstand = 105.0 * achse.Beschriftungsabstand / achse.TSRMax * l.Groesse().width() / 120.0;
    const double luecke = l.Masse().horizontalAdvance(QLatin1Char(' '));
    const std::int32_t jeder = Ausduennung(abstand, breit, luecke);
    for (std::int32_t i = achse.TSRMax; i >= achse.StepLenX; i -= achse.StepLenX) {
        if (!IstBeschriftet(i, achse) || (i / achse.Beschriftungsabstand) % jeder != 0) continue;
        const Achsenbeschriftung b =
            Beschriftung(l, QPointF(XVonTSR(i, achse.TSRMax), y0 - 3), QString::number(i), true);
        if (!b.kasten.intersects(r.front().kasten)) r.push_back(b);
    }
    return r;
}

std::vector<Achsenbeschriftung> ProzentBeschriftungen(const Leinwand& l) {
    const std::int32_t jeder = Ausduennung(Senkrecht(l, 10), Zeilenhoehe(l), kZeilenluecke);
    std::vector<Achsenbeschriftung> r;
    for (int n = 100; n >= 10; n -= 10)
        if ((n / 10) % jeder == 0) r.push_back(Beschriftung(l, QPointF(1, n + 12), ProzentLabel(n)));
    return r;
}

std::vector<Achsenbeschriftung> GeldBeschriftungen(const Leinwand& l, const GeldAchse& geld,
                                                   const std::string& einheit) {
    const double spanne = (geld.MaxY - geld.MinY).alsDouble();
    const std::int32_t jeder = Ausduennung(Senkrecht(l, 100.0 * geld.StepLenY / spanne), Zeilenhoehe(l), kZeilenluecke);
    std::vector<Achsenbeschriftung> r{Beschriftung(l, QPointF(2, 118), Ziffernbuendig(einheit))};
    for (const Gitterlinie& g : Gitterlinien(geld)) {
        if ((g.wert / geld.StepLenY) % jeder != 0) continue;
        const Achsenbeschriftung b = Beschriftung(l, QPointF(1, g.y + 2), Ziffernbuendig(g.beschriftung));
        if (!b.kasten.intersects(r.front().kasten)) r.push_back(b);
    }
    return r;
}

void TSRAchseZeichnen(Leinwand& l, const TSRAchse& achse, double y0, const Bereichsfarben& farben) {
    for (std::int32_t i = achse.TSRMax; i >= achse.StepLenX; i -= achse.StepLenX) {
        const double x = XVonTSR(i, achse.TSRMax);
        Gerade(l, x, 10, x, 110, farben.Raster);
        Gerade(l, x, y0, x, y0 - 1, farben.KS);
        if (IstBeschriftet(i, achse)) Gerade(l, x, y0, x, y0 - 2, farben.KS);
    }
    for (const Achsenbeschriftung& b : TSRBeschriftungen(l, achse, y0)) l.Text(b.ort, b.text, b.zentriert);
}

void ZeichneKSProzent(Leinwand& l, const TSRAchse& achse, const Bereichsfarben& farben, std::int16_t drawMode) {
    l.ZeichenmodusSetzen(kModusStiftKopieren);
    l.StiftSetzen(1, kStyleAusgefuellt);
    l.HintergrundSetzen(farben.Hintergrund);
    l.SchriftfarbeSetzen(farben.Schrift);
    for (int n = 100; n >= 10; n -= 10) {
        const double y = n + 10;
        Gerade(l, 6, y, 112, y, farben.Raster);
        Gerade(l, 6, y, 7, y, farben.KS);
    }
    for (const Achsenbeschriftung& b : ProzentBeschriftungen(l)) l.Text(b.ort, b.text);
    Gerade(l, 7, 110, 7, 8, farben.KS);
    Gerade(l, 6, 10, 112, 10, farben.KS);
    TSRAchseZeichnen(l, achse, 10, farben);
    l.ZeichenmodusSetzen(drawMode);
}

void ZeichneKSGeld(Leinwand& l, const TSRAchse& achse, const GeldAchse& geld, const Bereichsfarben& farben,
                   std::int16_t drawMode, const std::string& einheit) {
    l.ZeichenmodusSetzen(kModusStiftKopieren);
    l.StiftSetzen(1, kStyleAusgefuellt);
    l.HintergrundSetzen(farben.Hintergrund);
    l.SchriftfarbeSetzen(farben.Schrift);
    for (const Gitterlinie& g : Gitterlinien(geld)) {
        Gerade(l, 6, g.y, 112, g.y, farben.Raster);
        Gerade(l, 6, g.y, 7, g.y, farben.KS);
    }
    for (const Achsenbeschriftung& b : GeldBeschriftungen(l, geld, einheit)) l.Text(b.ort, b.text);
    const double y0 = NullHoehe(geld);
    Gerade(l, 7, 110, 7, 8, farben.KS);
    Gerade(l, 6, y0, 112, y0, farben.KS);
    TSRAchseZeichnen(l, achse, y0, farben);
    l.ZeichenmodusSetzen(drawMode);
}

}  // namespace telidor::graph
