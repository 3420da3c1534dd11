// Colour values as the settings files store them: red in the lowest byte,
// then green, then blue, the top byte 0 (red 255, green 65280, blue 16711680).
#pragma once

#include <QColor>
#include <cstdint>

namespace telidor::graph {

inline QColor AusFarbwert(std::int32_t wert) {
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

inline std::int32_t Farbwert(const QColor& farbe) {
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

}  // namespace telidor::graph
