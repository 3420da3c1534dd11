// Fixed-width rows of the result lists: a count in four characters, then six
// cells of eight, each right-aligned.
#pragma once

#include <string>

#include "calc/zahlformat.h"

namespace telidor::calc {

// "TSRs" and the six column titles, right-aligned.
std::string ListenKopf();

// The text right-aligned in `breite` characters (counted as characters, not
// bytes); a longer text is not cut.
std::string Rechtsbuendig(const std::string& text, std::size_t breite);

// An ASA or trunk-load cell value: one decimal up to 9999, none above.
std::string ListenZahl(double x, const ZahlFormat& f);

}  // namespace telidor::calc
