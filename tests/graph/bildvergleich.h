// What the drawing tests look at in a picture: single pixels and where two
// pictures differ.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>

#include "graph/farbwert.h"

namespace telidor::graph::test {

// How many pixels differ between the two images; calls f(x, y) for each.
inline int Unterschiede(const QImage& a, const QImage& b, const std::function<void(int, int)>& f = {}) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                if (f) f(x, y);
            }
    return n;
}

// The colour value of a pixel (red in the lowest byte).
inline std::int32_t Wert(const QImage& bild, int x, int y) { return Farbwert(QColor(bild.pixel(x, y))); }

}  // namespace telidor::graph::test
