#include "params/windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace telidor::datafiles {
namespace {

// The characters of the bytes 0x80–0x9F. The five bytes Windows-1252 leaves
// undefined keep the C1 control of their own code, so that they come back.
constexpr std::array<char32_t, 32> kC1Bereich = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char32_t ZeichenVon(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? kC1Bereich[b - 0x80] : static_cast<char32_t>(b);
}

void Utf8Anhaengen(char32_t cp, std::string& aus) {
    if (cp < 0x80) {
        aus.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Every character of the table lies below U+10000.
        aus.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The byte of a character, or -1 when Windows-1252 has none.
int ByteVon(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kC1Bereich.size(); ++i)
        if (kC1Bereich[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Length of the well-formed UTF-8 sequence at s[0..n) and its character, or
// length 0 if malformed.
std::size_t Utf8Laenge(const unsigned char* s, std::size_t n, char32_t& cp) {
    const unsigned char b = s[0];
    std::size_t len;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1Fu; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0Fu; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07u; }
    else return 0;
    if (n < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (s[i] & 0x3Fu);
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

}  // namespace

std::string Utf8AusWindows1252(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) Utf8Anhaengen(ZeichenVon(static_cast<unsigned char>(c)), aus);
    return aus;
}

std::string Windows1252AusUtf8(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = Utf8Laenge(s + pos, utf8.size() - pos, cp);
        const int b = len == 0 ? -1 : ByteVon(cp);
        aus.push_back(b < 0 ? '?' : static_cast<char>(b));
        pos += len == 0 ? 1 : len;
    }
    return aus;
}

bool IstUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        const std::size_t len = Utf8Laenge(s + pos, bytes.size() - pos, cp);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

std::string Utf8AusUtf8OderWindows1252(std::string_view bytes) {
    return IstUtf8(bytes) ? std::string(bytes) : Utf8AusWindows1252(bytes);
}

}  // namespace telidor::datafiles
