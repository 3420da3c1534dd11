// The axis labels on canvases of several sizes: none runs into another or
// off the canvas, and the rule's labels are thinned only where they would
// touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graph/koordinatensystem.h"

namespace telidor::graph {
namespace {

// No two boxes share a pixel, and every box lies on the canvas.
void Getrennt(const std::vector<Achsenbeschriftung>& b, QSize groesse, const std::string& fall) {
    const QRectF bild(QPointF(0, 0), QSizeF(groesse));
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_TRUE(bild.contains(b[i].kasten)) << fall << ": " << b[i].text.toStdString();
        for (std::size_t j = i + 1; j < b.size(); ++j)
            EXPECT_FALSE(b[i].kasten.intersects(b[j].kasten))
                << fall << ": " << b[i].text.toStdString() << " / " << b[j].text.toStdString();
    }
}

// The numbers the labels show (the digits of each text); the units ("TSRs",
// "x 10 €/h") left out.
std::vector<int> Zahlen(const std::vector<Achsenbeschriftung>& b) {
    std::vector<int> r;
    for (const Achsenbeschriftung& x : b) {
        if (std::any_of(x.text.begin(), x.text.end(), [](QChar c) { return c.isLetter(); })) continue;
        QString ziffern;
        for (QChar c : x.text)
            if (c.isDigit() || c == QLatin1Char('-')) ziffern += c;
        if (!ziffern.isEmpty()) r.push_back(ziffern.toInt());
    }
    return r;
}

// The multiples of `jeder` from `von` down to `bis`.
std::vector<int> Vielfache(int von, int bis, int jeder) {
    std::vector<int> r;
    for (int i = von; i >= bis; --i)
        if (i % jeder == 0) r.push_back(i);
    return r;
}

std::string Fall(int n, QSize s) {
    return std::to_string(n) + " @ " + std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The staffing range's end, the canvas, and the labelled counts: every
// count of the rule where they fit, every other one (or fewer) where not;
// a label at the axis end that would run into "TSRs" is left out.
TEST(TSRBeschriftung, ThinnedOnlyWhereNeighboursWouldTouch) {
    const struct {
        std::int16_t calcTSRMax;
        QSize groesse;
        int jeder;    // the counts labelled are the multiples of this
        int letzte;   // up to this one
    } faelle[] = {
        {12, kBezugsgroesse, 1, 12},       {35, kBezugsgroesse, 1, 35},      {35, QSize(300, 287), 4, 32},
        {70, kBezugsgroesse, 2, 70},       {150, kBezugsgroesse, 10, 140},   {150, QSize(1200, 700), 10, 150},
        {150, QSize(1800, 287), 5, 150},   {242, kBezugsgroesse, 20, 240},   {771, kBezugsgroesse, 50, 750},
        {771, QSize(250, 287), 100, 700},  {150, QSize(100, 287), 40, 80},
    };
    for (const auto& f : faelle) {
        const Leinwand l(f.groesse);
        const TSRAchse a = TSRAchseFuer(f.calcTSRMax);
        const auto b = TSRBeschriftungen(l, a, 10);
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.front().text, QStringLiteral("TSRs"));
        Getrennt(b, f.groesse, Fall(f.calcTSRMax, f.groesse));
        EXPECT_EQ(Zahlen(b), Vielfache(f.letzte, 1, f.jeder)) << Fall(f.calcTSRMax, f.groesse);
        // Each count stands centred under its tick.
        for (std::size_t i = 1; i < b.size(); ++i)
            EXPECT_NEAR(b[i].kasten.center().x(), l.Pixel(QPointF(XVonTSR(Zahlen({b[i]}).front(), a.TSRMax), 0)).x(),
                        0.5);
    }
}

// The percentage axis keeps its ten labels down to a small height.
TEST(ProzentBeschriftung, ThinnedOnlyWhereNeighboursWouldTouch) {
    const struct {
        QSize groesse;
        int jeder;
    } faelle[] = {{kBezugsgroesse, 10}, {QSize(1200, 700), 10}, {QSize(631, 160), 10}, {QSize(631, 140), 20},
                  {QSize(631, 60), 40}};
    for (const auto& f : faelle) {
        const Leinwand l(f.groesse);
        const auto b = ProzentBeschriftungen(l);
        Getrennt(b, f.groesse, Fall(0, f.groesse));
        EXPECT_EQ(Zahlen(b), Vielfache(100, 10, f.jeder)) << Fall(0, f.groesse);
    }
}

// The money axis of the worked example, 0 to 520 per hour with a grid line
// every 20, and one reaching below zero: zero keeps its label; the unit above
// the axis is never run into.
TEST(GeldBeschriftung, ThinnedOnlyWhereNeighboursWouldTouch) {
    GeldAchse beispiel;
    beispiel.MaxY = calc::Geld::Einheiten(520);
    beispiel.StepLenY = 20;
    GeldAchse negativ;
    negativ.MaxY = calc::Geld::Einheiten(90);
    negativ.MinY = calc::Geld::Einheiten(-50);
    negativ.StepLenY = 10;
    const struct {
        const GeldAchse& achse;
        QSize groesse;
        int oben, unten, jeder;
    } faelle[] = {
        {beispiel, kBezugsgroesse, 520, 0, 40}, {beispiel, QSize(631, 440), 520, 0, 20},
        {beispiel, QSize(1200, 700), 520, 0, 40}, {negativ, kBezugsgroesse, 90, -50, 10},
        {negativ, QSize(631, 150), 80, -40, 20}, {beispiel, QSize(631, 220), 480, 0, 40},
    };
    for (const auto& f : faelle) {
        const Leinwand l(f.groesse);
        const auto b = GeldBeschriftungen(l, f.achse, "x 10 €/h");
        EXPECT_EQ(b.front().text, QStringLiteral("x 10 €/h"));
        Getrennt(b, f.groesse, Fall(f.oben, f.groesse));
        EXPECT_EQ(Zahlen(b), Vielfache(f.oben, f.unten, f.jeder)) << Fall(f.oben, f.groesse);
    }
}

// Both axes of a graph together: the counts hanging below the axis never run
// into the percentages, the money labels or the unit, on a money axis from
// zero and on one reaching below it, from the window's smallest drawing area
// to a large picture.
TEST(Achsenbeschriftung, CountsAndValueLabelsApartOnOneCanvas) {
    GeldAchse abNull;
    abNull.MaxY = calc::Geld::Einheiten(520);
    abNull.StepLenY = 20;
    GeldAchse negativ;
    negativ.MaxY = calc::Geld::Einheiten(750);
    negativ.MinY = calc::Geld::Einheiten(-250);
    negativ.StepLenY = 50;
    for (const GeldAchse* geld : {&abNull, &negativ})
        for (std::int16_t tsr : {12, 150, 771})
            for (QSize groesse : {kBezugsgroesse, QSize(633, 220), QSize(1200, 700), QSize(300, 287)}) {
                const Leinwand l(groesse);
                auto alle = GeldBeschriftungen(l, *geld, "x 1 €/h");
                const auto zaehler = TSRBeschriftungen(l, TSRAchseFuer(tsr), NullHoehe(*geld));
                alle.insert(alle.end(), zaehler.begin(), zaehler.end());
                Getrennt(alle, groesse, Fall(tsr, groesse));
            }
    for (std::int16_t tsr : {12, 150, 771})
        for (QSize groesse : {kBezugsgroesse, QSize(633, 220), QSize(1200, 700), QSize(300, 287)}) {
            const Leinwand l(groesse);
            auto alle = ProzentBeschriftungen(l);
            const auto zaehler = TSRBeschriftungen(l, TSRAchseFuer(tsr), 10);
            alle.insert(alle.end(), zaehler.begin(), zaehler.end());
            Getrennt(alle, groesse, Fall(tsr, groesse));
        }
}

}  // namespace
}  // namespace telidor::graph
