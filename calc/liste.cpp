/*
 * Builds the fixed-width text of the result lists: the header row and the number cells, each
 * aligned by Rechtsbuendig.
 */
#include "calc/liste.h"

namespace telidor::calc {

std::string Rechtsbuendig(const std::string& text, std::size_t breite) {
    std::size_t zeichen = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen;  // count UTF-8 lead bytes only
    if (zeichen >= breite) return text;
    return std::string(breite - zeichen, ' ') + text;
}

std::string ListenKopf() {
    std::string kopf = "TSRs";
    for (const char* titel : {"SL", "LC", "OCC", "ASA", "TKLD", "P(0)"}) kopf += Rechtsbuendig(titel, 8);
    return kopf;
}

std::string ListenZahl(double x, const ZahlFormat& f) { return FestKomma(x, x > 9999 ? 0 : 1, false, f); }

}  // namespace telidor::calc
