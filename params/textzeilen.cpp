/*
 * Helpers shared by the text data files: strict reading of pixel numbers, the one-line rule for
 * values, and a ";" row format that ZellenZeile writes and ZeilenZellen reads.
 */
#include "params/textzeilen.h"

#include <charconv>

namespace telidor::datafiles {

bool GanzLesen(std::string_view s, int& wert) {
    int v = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, so "12px", " 12" and "" fail. Zero, negatives, values above
    // kMaxPixel and numbers too large for int fail too.
    if (fehler != std::errc() || ende != s.data() + s.size() || v <= 0 || v > kMaxPixel) return false;
    wert = v;
    return true;
}

std::string Einzeilig(const std::string& s) {
    return s.find_first_of("\r\n") == std::string::npos ? s : std::string();
}

void WertZeile(std::string& text, std::string_view name, const std::string& wert) {
    text += name;
    text += '=';
    text += Einzeilig(wert);
    text += '\n';
}

std::string ZellenZeile(const std::vector<std::string>& zellen) {
    std::string z;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i) z += ';';
        const std::string zelle = Einzeilig(zellen[i]);
        if (zelle.find_first_of(";\"") == std::string::npos) {
            z += zelle;
            continue;
        }
        z += '"';
        // A cell x;y comes out as "x;y", and x"y as "x""y".
        for (const char c : zelle) z += c == '"' ? std::string("\"\"") : std::string(1, c);
        z += '"';
    }
    return z;
}

std::vector<std::string> ZeilenZellen(std::string_view z) {
    // Starts with one empty cell, so an empty line gives one cell and "a;;b" gives three. A
    // doubled quote inside quotes adds one quote; any other quote only toggles quoting.
    std::vector<std::string> zellen(1);
    bool zitat = false;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const char c = z[i];
        if (zitat && c == '"' && i + 1 < z.size() && z[i + 1] == '"') {
            zellen.back() += '"';
            ++i;
        } else if (c == '"') {
            zitat = !zitat;
        } else if (c == ';' && !zitat) {
            zellen.emplace_back();
        } else {
            zellen.back() += c;
        }
    }
    return zellen;
}

}  // namespace telidor::datafiles
