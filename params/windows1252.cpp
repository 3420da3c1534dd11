#include "params/windows1252.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace telidor::datafiles {
namespace {

// The five byte values without a character in Windows-1252.
bool IstUndefiniertesByte(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// One conversion descriptor per call: the files are tiny, and a descriptor of
// our own keeps the functions safe to call from any thread.
class Konverter {
public:
    Konverter(const char* nach, const char* von) : cd_(iconv_open(nach, von)) {}
    ~Konverter() {
        if (gueltig()) iconv_close(cd_);
    }
    Konverter(const Konverter&) = delete;
    Konverter& operator=(const Konverter&) = delete;

    bool gueltig() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of [ein, ein + n) as it can and appends it to aus.
    // Returns the number of input bytes consumed; stops at the first byte
    // sequence the target cannot take or that is malformed.
    std::size_t Umsetzen(const char* ein, std::size_t n, std::string& aus) {
        char puffer[256];
        char* in = const_cast<char*>(ein);
        std::size_t inRest = n;
        for (;;) {
            char* out = puffer;
            std::size_t outRest = sizeof puffer;
            const std::size_t r = iconv(cd_, &in, &inRest, &out, &outRest);
            aus.append(puffer, static_cast<std::size_t>(out - puffer));
            if (r != static_cast<std::size_t>(-1)) break;
            if (errno != E2BIG) break;  // EILSEQ or EINVAL: the caller decides
        }
        // Reset the shift state for the next piece.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return n - inRest;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at s[0..n), or 0 if malformed.
std::size_t Utf8Laenge(const unsigned char* s, std::size_t n) {
    const unsigned char b = s[0];
    std::size_t len;
    std::uint32_t cp;
    if (b < 0x80) return 1;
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
    Konverter konv("UTF-8", "WINDOWS-1252");
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (konv.gueltig()) pos += konv.Umsetzen(bytes.data() + pos, bytes.size() - pos, aus);
        if (pos >= bytes.size()) break;
        // The converter stopped at a byte it does not know (one of the five
        // undefined ones, or any byte above 0x7F if no converter is available).
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
            aus.push_back(static_cast<char>(b));
        } else if (IstUndefiniertesByte(b)) {
            // C1 control of the same code: U+0080..U+009F is C2 80..C2 9F.
            aus.push_back(static_cast<char>(0xC2));
            aus.push_back(static_cast<char>(b));
        } else {
            aus.append("\xEF\xBF\xBD");  // U+FFFD, only without a converter
        }
        ++pos;
    }
    return aus;
}

std::string Windows1252AusUtf8(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    Konverter konv("WINDOWS-1252", "UTF-8");
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (konv.gueltig()) pos += konv.Umsetzen(utf8.data() + pos, utf8.size() - pos, aus);
        if (pos >= utf8.size()) break;
        const std::size_t len = Utf8Laenge(s + pos, utf8.size() - pos);
        if (len == 1) {
            aus.push_back(static_cast<char>(s[pos]));  // ASCII, only without a converter
        } else if (len == 2 && s[pos] == 0xC2 && IstUndefiniertesByte(s[pos + 1])) {
            aus.push_back(static_cast<char>(s[pos + 1]));
        } else {
            aus.push_back('?');
        }
        pos += len == 0 ? 1 : len;
    }
    return aus;
}

}  // namespace telidor::datafiles
