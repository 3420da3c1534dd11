#include "graph/geldachse.h"

#include "calc/liste.h"
#include "calc/zahlformat.h"

namespace telidor::graph {

namespace {

using calc::Geld;

// The borders of the scale in money per hour, highest first: the first one
// the range exceeds gives unit and grid step; 200 or less takes unit 1 and
// step 10.
struct Zeile {
    std::int64_t ueber;
    GeldSkala skala;
};
constexpr Zeile kSkala[] = {
    {10000000, {100000, 100}}, {5000000, {10000, 50}}, {2000000, {10000, 20}}, {1000000, {10000, 10}},
    {500000, {1000, 50}},      {200000, {1000, 20}},   {100000, {1000, 10}},   {50000, {100, 50}},
    {20000, {100, 20}},        {10000, {100, 10}},     {5000, {10, 50}},       {2000, {10, 20}},
    {1000, {10, 10}},          {500, {1, 50}},         {200, {1, 20}},
};
constexpr GeldSkala kKleinsteSkala{1, 10};

// Above ten billion per hour the grid widens tenfold per power of ten, up to
// a step of 10^7 units (10^12 per hour), which covers the whole money range.
constexpr std::int64_t kBreiteresRasterUeber = 10000000000;
constexpr std::int32_t kGroessterSchritt = 10000000;

// The largest whole number not above a ÷ b (b > 0).
std::int64_t Abgerundet(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Money per hour for one grid step, in ten-thousandths.
std::int64_t Rasterbetrag(const GeldAchse& a) {
    return static_cast<std::int64_t>(a.MultiplikatorY) * a.StepLenY * Geld::Einheiten(1).zehntausendstel;
}

// A whole number of axis units held as money.
std::int64_t Einheiten(Geld g) { return g.zehntausendstel / Geld::Einheiten(1).zehntausendstel; }

}  // namespace

GeldSkala SkalaFuer(Geld h) {
    for (const Zeile& z : kSkala) {
        if (!(h > Geld::Einheiten(z.ueber))) continue;
        GeldSkala s = z.skala;
        if (s.MultiplikatorY == 100000) {
            for (std::int64_t grenze = kBreiteresRasterUeber;
                 s.StepLenY < kGroessterSchritt && h > Geld::Einheiten(grenze); grenze *= 10)
                s.StepLenY *= 10;
        }
        return s;
    }
    return kKleinsteSkala;
}

void MaxYKS(GeldAchse& a) {
    a.QuotientGanzzahl = static_cast<std::int32_t>(Abgerundet(a.MaxY.zehntausendstel, Rasterbetrag(a)));
    a.MaxY = Geld::Einheiten(static_cast<std::int64_t>(a.StepLenY) * (a.QuotientGanzzahl + std::int64_t{1}));
}

void MinYKS(GeldAchse& a) {
    if (!(a.MinY < Geld{})) return;
    a.QuotientGanzzahl = static_cast<std::int32_t>(Abgerundet(a.MinY.zehntausendstel, Rasterbetrag(a)));
    a.MinY = Geld::Einheiten(static_cast<std::int64_t>(a.StepLenY) * a.QuotientGanzzahl);
}

GeldAchse GeldAchseFuer(Geld MaxOppCost, Geld KostenTSR, std::int16_t TSRMax) {
    GeldAchse a;
    a.MaxOppCost = MaxOppCost;
    a.MaxKostenTSR = calc::Mal(KostenTSR, TSRMax);
    // The realised contribution at the end of the axis is the lowest value
    // any curve reaches.
    const Geld ende = calc::DifferenzImBereich(MaxOppCost, a.MaxKostenTSR);
    a.MinY = ende < Geld{} ? ende : Geld{};
    a.MaxY = MaxOppCost > a.MaxKostenTSR ? MaxOppCost : a.MaxKostenTSR;
    const GeldSkala s = SkalaFuer(calc::DifferenzImBereich(a.MaxY, a.MinY));
    a.MultiplikatorY = s.MultiplikatorY;
    a.StepLenY = s.StepLenY;
    MaxYKS(a);
    MinYKS(a);
    return a;
}

Geld InAchseneinheiten(Geld v, std::int32_t MultiplikatorY) {
    return calc::ZuGeldImBereich(v.alsDouble() / MultiplikatorY);
}

double YVonGeld(double v, const GeldAchse& a) {
    const double spanne = (a.MaxY - a.MinY).alsDouble();
    return 100 * v / spanne + 10 - 100 * a.MinY.alsDouble() / spanne;
}

double NullHoehe(const GeldAchse& a) {
    const double spanne = (a.MaxY - a.MinY).alsDouble();
    return 10 - 100 * a.MinY.alsDouble() / spanne;
}

std::vector<Gitterlinie> Gitterlinien(const GeldAchse& a) {
    const std::int64_t spanne = Einheiten(a.MaxY - a.MinY);
    const std::int64_t unten = Einheiten(a.MinY);
    std::vector<Gitterlinie> linien;
    for (std::int64_t m = spanne; m >= 0; m -= a.StepLenY)
        linien.push_back({10 + 100.0 * m / spanne, calc::Rechtsbuendig(calc::GanzText(m + unten), 4), m + unten});
    return linien;
}

std::string EinheitText(std::int32_t MultiplikatorY, const std::string& waehrung) {
    return calc::Rechtsbuendig("x " + calc::GanzText(MultiplikatorY) + " " + waehrung + "/h", 7);
}

}  // namespace telidor::graph
