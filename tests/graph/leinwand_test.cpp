// The canvas: logical frame, raster operations, line styles, dots and text.
#include <gtest/gtest.h>

#include <cstdint>

#include "graph/farbwert.h"
#include "graph/leinwand.h"
#include "tests/graph/bildvergleich.h"

namespace telidor::graph {
namespace {

constexpr std::uint32_t kMaske = 0xFFFFFF;

using test::Wert;

// The pixel the raster operation of mode k makes of pen P over D.
std::int32_t Erwartet(int k, std::uint32_t P, std::uint32_t D) {
    std::uint32_t r = 0;
    switch (k) {
        case 1: r = 0; break;
        case 2: r = ~(P | D); break;
        case 3: r = ~P & D; break;
        case 4: r = ~P; break;
        case 5: r = P & ~D; break;
        case 6: r = ~D; break;
        case 7: r = P ^ D; break;
        case 8: r = ~(P & D); break;
        case 9: r = P & D; break;
        case 10: r = ~(P ^ D); break;
        case 11: r = D; break;
        case 12: r = ~P | D; break;
        case 13: r = P; break;
        case 14: r = P | ~D; break;
        case 15: r = P | D; break;
        case 16: r = kMaske; break;
    }
    return static_cast<std::int32_t>(r & kMaske);
}

TEST(Leinwand, LogicalFrameStretchesOverThePixels) {
    Leinwand l(QSize(240, 120));
    EXPECT_EQ(l.Pixel(QPointF(0, 120)), QPointF(0, 0));
    EXPECT_EQ(l.Pixel(QPointF(120, 0)), QPointF(240, 120));
    EXPECT_EQ(l.Pixel(QPointF(60, 60)), QPointF(120, 60));
    EXPECT_EQ(l.Pixel(QPointF(7, 10)), QPointF(14, 110));
}

// Every mode on a pixel of the line and beside it, for two pairs of pen and
// area colours.
TEST(Leinwand, SixteenRasterOperationsOnLinesAndPoints) {
    const std::int32_t paare[][2] = {{0xAA0FF0, 0x563412}, {0x0000FF, 0xFFFFFF}};
    for (const auto& paar : paare) {
        for (std::int16_t k = 1; k <= 16; ++k) {
            Leinwand l(QSize(120, 120));
            l.HintergrundSetzen(paar[1]);
            l.ZeichenmodusSetzen(k);
            l.Linie(QPointF(10, 60), QPointF(110, 60), paar[0]);
            l.StiftSetzen(9, kStyleAusgefuellt);
            l.Punkt(QPointF(60, 30), paar[0]);
            const std::int32_t soll = Erwartet(k, static_cast<std::uint32_t>(paar[0]), static_cast<std::uint32_t>(paar[1]));
            EXPECT_EQ(Wert(l.Bild(), 60, 60), soll) << "Linie, Modus " << k;
            EXPECT_EQ(Wert(l.Bild(), 60, 90), soll) << "Punkt, Modus " << k;
            EXPECT_EQ(Wert(l.Bild(), 60, 20), paar[1]) << "daneben, Modus " << k;
            EXPECT_EQ(QColor(l.Bild().pixel(60, 60)).alpha(), 255);
        }
    }
}

int Geaendert(const QImage& vorher, const QImage& nachher) {
    int n = 0;
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x) n += vorher.pixel(x, y) != nachher.pixel(x, y);
    return n;
}

TEST(Leinwand, LineStyles) {
    auto Zeichnen = [](std::int16_t style, int breite) {
        Leinwand l(QSize(200, 100));
        l.StiftSetzen(breite, style);
        l.Linie(QPointF(6, 60), QPointF(114, 60), 0x0000FF);
        return l.Bild();
    };
    const QImage leer = Leinwand(QSize(200, 100)).Bild();
    const QImage solid = Zeichnen(0, 1);
    // A solid line of width 1 covers every pixel between its ends.
    EXPECT_EQ(Geaendert(leer, solid), 181);
    // "Transparent" draws nothing, "Innen ausgefüllt" the same as solid.
    for (int breite = 1; breite <= 5; ++breite) {
        EXPECT_EQ(Geaendert(leer, Zeichnen(5, breite)), 0) << breite;
        EXPECT_EQ(Zeichnen(6, breite), Zeichnen(0, breite)) << breite;
    }
    // Dashes and dots leave gaps in a line of width 1.
    for (std::int16_t style = 1; style <= 4; ++style) {
        const int n = Geaendert(leer, Zeichnen(style, 1));
        EXPECT_GT(n, 20) << style;
        EXPECT_LT(n, 181) << style;
    }
    // Width in pixels, whatever the frame.
    const int breit = Geaendert(leer, Zeichnen(0, 3));
    EXPECT_GE(breit, 3 * 181);
    EXPECT_LE(breit, 3 * 183);
}

// A wide point is a filled round dot of the pen's width: 8 to 12 pixels for
// curve widths 1 to 5.
TEST(Leinwand, WidePointsAreRoundDots) {
    for (int breite = 1; breite <= 5; ++breite) {
        Leinwand l(QSize(120, 120));
        l.StiftSetzen(breite + 7, kStyleAusgefuellt);
        l.Punkt(QPointF(60, 60), 0x0000FF);
        int links = 1000, rechts = -1, oben = 1000, unten = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (Wert(l.Bild(), x, y) == 0x0000FF) {
                    links = std::min(links, x), rechts = std::max(rechts, x);
                    oben = std::min(oben, y), unten = std::max(unten, y);
                }
        EXPECT_EQ(rechts - links + 1, breite + 7) << breite;
        EXPECT_EQ(unten - oben + 1, breite + 7) << breite;
        // Round: the corners of its square stay empty.
        EXPECT_EQ(Wert(l.Bild(), links, oben), 0xFFFFFF) << breite;
        EXPECT_EQ(Wert(l.Bild(), rechts, unten), 0xFFFFFF) << breite;
    }
}

TEST(Leinwand, TextAndBackgroundIgnoreTheDrawingMode) {
    auto Mit = [](std::int16_t modus) {
        Leinwand l(QSize(200, 100));
        l.ZeichenmodusSetzen(modus);
        l.HintergrundSetzen(0x808000);
        l.SchriftfarbeSetzen(0x0000FF);
        l.Text(QPointF(10, 100), QStringLiteral("100%"));
        return l.Bild();
    };
    const QImage plain = Mit(13);
    EXPECT_GT(Geaendert(Leinwand(QSize(200, 100)).Bild(), plain), 100);
    for (std::int16_t k : {1, 6, 7, 11, 16}) EXPECT_EQ(Mit(k), plain) << k;
}

TEST(Leinwand, TextHangsBelowItsPosition) {
    Leinwand l(QSize(240, 240));
    l.Text(QPointF(60, 60), QStringLiteral("TSRs"));
    int oben = 1000;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if (Wert(l.Bild(), x, y) != 0xFFFFFF) oben = std::min(oben, y);
    EXPECT_GE(oben, 120);
    EXPECT_LT(oben, 126);
}

TEST(Leinwand, EmptyingAndResizingLeaveTheBackground) {
    Leinwand l(QSize(50, 50));
    l.HintergrundSetzen(0x00FF00);
    l.Linie(QPointF(0, 0), QPointF(120, 120), 0);
    l.Leeren();
    EXPECT_EQ(Wert(l.Bild(), 25, 25), 0x00FF00);
    l.GroesseSetzen(QSize(0, 0));
    EXPECT_EQ(l.Groesse(), QSize(1, 1));
}

}  // namespace
}  // namespace telidor::graph
