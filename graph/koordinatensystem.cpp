#include "graph/koordinatensystem.h"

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

}  // namespace

void TSRAchseZeichnen(Leinwand& l, const TSRAchse& achse, double y0, const Bereichsfarben& farben) {
    l.Text(QPointF(113.5, y0 + 1.5), QStringLiteral("TSRs"));
    for (std::int32_t i = achse.TSRMax; i >= achse.StepLenX; i -= achse.StepLenX) {
        const double x = XVonTSR(i, achse.TSRMax);
        Gerade(l, x, 10, x, 110, farben.Raster);
        Gerade(l, x, y0, x, y0 - 1, farben.KS);
        if (IstBeschriftet(i, achse)) {
            l.Text(QPointF(x - 1.5, y0 - 3), QLatin1Char(' ') + QString::number(i));
            Gerade(l, x, y0, x, y0 - 2, farben.KS);
        }
    }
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
        l.Text(QPointF(1, y + 2), ProzentLabel(n));
    }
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
    l.Text(QPointF(2, 118), Ziffernbuendig(einheit));
    for (const Gitterlinie& g : Gitterlinien(geld)) {
        Gerade(l, 6, g.y, 112, g.y, farben.Raster);
        Gerade(l, 6, g.y, 7, g.y, farben.KS);
        l.Text(QPointF(1, g.y + 2), Ziffernbuendig(g.beschriftung));
    }
    const double y0 = NullHoehe(geld);
    Gerade(l, 7, 110, 7, 8, farben.KS);
    Gerade(l, 6, y0, 112, y0, farben.KS);
    TSRAchseZeichnen(l, achse, y0, farben);
    l.ZeichenmodusSetzen(drawMode);
}

}  // namespace telidor::graph
