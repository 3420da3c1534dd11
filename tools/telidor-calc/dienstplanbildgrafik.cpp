// The drawing half of `dienstplan --bild`, linked into telidor-calc-grafik.
#include "dienstplanbildbefehl.h"

#include "dienstplan/planung.h"
#include "graph/dienstplanbild.h"

namespace telidor::tool {

void DienstplanBildSchreiben(const Aufruf& a, const dienstplan::Regelwerk& r, const dienstplan::Dienstplan& d) {
    const std::string datei = a.wert("--bild");
    const graph::Dienstplanbild bild = graph::AusDienstplan(r, d.zuteilung);
    // "31" selects month pages; any other value, or no --seiten, gives week pages.
    // PruefeDienstplanBild has already limited --seiten to a PDF with woche or 31.
    const graph::Seitenart art = a.wert("--seiten") == "31" ? graph::Seitenart::monat : graph::Seitenart::woche;
    std::string grund;
    if (!graph::DienstplanSchreiben(datei, bild, art, &grund))
        throw Abgelehnt{"Dateifehler", "Der Dienstplan konnte nicht als \"" + datei + "\" gespeichert werden: " + grund};
}

}  // namespace telidor::tool
