/*
 * Checks the --bild and --seiten options of dienstplan before the search, so a wrong suffix or
 * page choice becomes a usage error instead of a failure after planning.
 */
#include "dienstplanbildbefehl.h"

#include <algorithm>
#include <cctype>

namespace telidor::tool {

namespace {

// Returns the lower-cased text after the last dot, or empty when there is no dot or it lies in a
// directory name. For example, "Plan.PDF" gives "pdf" and "out.d/plan" gives "".
std::string Endung(const std::string& pfad) {
    const auto punkt = pfad.find_last_of('.');
    const auto strich = pfad.find_last_of('/');
    if (punkt == std::string::npos || (strich != std::string::npos && punkt < strich)) return {};
    std::string e = pfad.substr(punkt + 1);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

}  // namespace

void PruefeDienstplanBild(const Aufruf& a) {
    if (a.hat("--seiten") && !a.hat("--bild")) throw Nutzungsfehler{"--seiten gilt nur mit --bild DATEI.pdf"};
    if (!a.hat("--bild")) return;
    const std::string e = Endung(a.wert("--bild"));
    if (e != "png" && e != "svg" && e != "pdf")
        throw Nutzungsfehler{"--bild schreibt nach der Endung der Datei: .png, .svg oder .pdf"};
    if (a.hat("--seiten") && e != "pdf") throw Nutzungsfehler{"--seiten gilt nur für ein PDF (--bild DATEI.pdf)"};
    // Only the literal texts "woche" and "31" pass.
    if (a.hat("--seiten") && a.wert("--seiten") != "woche" && a.wert("--seiten") != "31")
        throw Nutzungsfehler{"--seiten ist woche (7 Tage je Seite) oder 31 (31 Tage je Seite)"};
}

}  // namespace telidor::tool
