/*
 * Prepares a cell of the planner's input for a message: Echo walks the bytes once, escaping
 * control characters and counting characters only at UTF-8 lead bytes, and Zitat puts Echo's
 * result in double quotes.
 */
#include "texte/echo.h"

#include <cstddef>

namespace telidor::texte {

std::string Echo(const std::string& text) {
    constexpr std::size_t kZeichen = 60;
    std::string aus;
    std::size_t zeichen = 0;
    for (const char z : text) {
        const auto c = static_cast<unsigned char>(z);
        // A byte of the form 10xxxxxx continues a character and is not counted, so the cut never
        // splits one. A text of exactly 60 characters comes back whole; the 61st lead byte returns
        // the first 60 with "…".
        if ((c & 0xC0) != 0x80 && zeichen++ == kZeichen) return aus + "…";  // at the start of a character
        if (c == '\t')
            aus += "\\t";
        else if (c == '\r')
            aus += "\\r";
        else if (c == '\n')
            aus += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            static const char kZiffern[] = "0123456789abcdef";
            aus += std::string("\\x") + kZiffern[c >> 4] + kZiffern[c & 15];
        } else
            aus += z;
    }
    return aus;
}

std::string Zitat(const std::string& text) { return "\"" + Echo(text) + "\""; }

}  // namespace telidor::texte
