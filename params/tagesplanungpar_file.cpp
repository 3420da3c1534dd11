/*
 * Reads and writes TagesplanungPar.dat as Name=Wert lines. Reading splits the text into lines and
 * offers each to WeitereZiele first, which takes out the numbered target rows; the remaining names
 * are then matched one by one. A name met twice keeps its last value, except Regel, which adds a
 * row each time. Writing emits every single field in a fixed order, followed by one Regel line per
 * rules row.
 */
#include "params/tagesplanungpar_file.h"

#include <charconv>
#include <string_view>

#include "params/datei_felder.h"
#include "params/textzeilen.h"
#include "params/zielarten.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "TagesplanungPar.dat";
// "a,b,c" as positive whole numbers; nullopt-like false when one does not read.
bool GanzeListe(std::string_view s, std::vector<int>& liste) {
    std::vector<int> l;
    while (!s.empty()) {
        const auto komma = s.find(',');
        int v = 0;
        if (!GanzLesen(s.substr(0, komma), v)) return false;
        l.push_back(v);
        s = komma == std::string_view::npos ? std::string_view() : s.substr(komma + 1);
    }
    liste = std::move(l);
    return true;
}

bool ArtBekannt(std::string_view z) { return ZielArtAusText(z).has_value(); }

// Only the first row may name the Optimum; further rows are held to kAlleZielArten by ArtBekannt.
bool ZielBekannt(std::string_view z) { return z == kTagesplanungOptimum || ArtBekannt(z); }

// "Ziel2" … "Ziel8" and "Zielwert2" … "Zielwert8": the row after `praefix`
// counted from 0 for the second; -1 for any other name.
int WeitereZeile(std::string_view name, std::string_view praefix) {
    // For "Ziel3" under "Ziel" the rest "3" reads as 3, giving row 1. "Zielwert3" under "Ziel"
    // leaves "wert3", which does not read, and a bare "Ziel" leaves nothing, so the first row's
    // names never match here.
    if (name.substr(0, praefix.size()) != praefix) return -1;
    int n = 0;
    if (!GanzLesen(name.substr(praefix.size()), n) || n < 2 || n > static_cast<int>(kTagesplanungZiele)) return -1;
    return n - 2;
}

// The further rows read by number; a row without a known kind is dropped.
struct WeitereZiele {
    // One slot for each possible further row, Ziel2 to Ziel8, indexed by WeitereZeile.
    std::vector<TagesplanungZiel> zeilen = std::vector<TagesplanungZiel>(kTagesplanungZiele - 1);
    bool Lesen(std::string_view name, std::string_view wert) {
        if (const int i = WeitereZeile(name, "Zielwert"); i >= 0) {
            zeilen[static_cast<std::size_t>(i)].Wert = wert;
            return true;
        }
        const int i = WeitereZeile(name, "Ziel");
        // The row number claims the line even when the kind is unknown, so the line is not tried
        // against the main names, and its slot keeps an empty Art.
        if (i >= 0 && ArtBekannt(wert)) zeilen[static_cast<std::size_t>(i)].Art = wert;
        return i >= 0;
    }
    std::vector<TagesplanungZiel> Ergebnis() const {
        std::vector<TagesplanungZiel> r;
        // Rows without a kind are dropped and the rest close up. Ziel2 and Ziel4 read back as two
        // rows, which the writer then numbers 2 and 3.
        for (const TagesplanungZiel& z : zeilen)
            if (!z.Art.empty()) r.push_back(z);
        return r;
    }
};

}  // namespace

TagesplanungParDaten TagesplanungParLesen() {
    return DatensatzLesen(kName, TagesplanungParDaten{}, [](std::string_view rest, TagesplanungParDaten& d) {
        WeitereZiele weitere;
        while (!rest.empty()) {
            const auto ende = rest.find('\n');
            std::string_view zeile = rest.substr(0, ende);
            rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
            if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);  // saved by an editor with CR LF
            const auto gleich = zeile.find('=');
            // The name ends at the first "=", so a value may itself hold "=".
            if (gleich == std::string_view::npos) continue;
            const std::string_view name = zeile.substr(0, gleich);
            const std::string_view wert = zeile.substr(gleich + 1);
            if (weitere.Lesen(name, wert)) continue;
            if (name == "Datei") d.Datei = wert;
            else if (name == "Ordner") d.Ordner = wert;
            else if (name == "Ziel" && ZielBekannt(wert)) d.Ziel = wert;
            else if (name == "Zielwert") d.Zielwert = wert;
            else if (name == "Deckungsbeitrag") d.Deckungsbeitrag = wert;
            else if (name == "KostenTSR") d.KostenTSR = wert;
            else if (name == "Shrinkage") d.Shrinkage = wert;
            else if (name == "Spalten") GanzeListe(wert, d.Spalten);
            else if (name == "Regeldatei") d.Regeldatei = wert;
            else if (name == "RegelnGeaendert") d.RegelnGeaendert = wert == "1";
            else if (name == "Umlaufend") d.Umlaufend = wert == "1";
            else if (name == "Unterdeckung") d.Unterdeckung = wert;
            else if (name == "Zeitlimit") d.Zeitlimit = wert;
            else if (name == "Regel") d.Regeln.push_back(ZeilenZellen(wert));
            else if (name == "Fenster") {
                const auto komma = wert.find(',');
                int b = 0, h = 0;
                // Both numbers must read as 1..kMaxPixel, otherwise the size stays 0. The empty
                // value written for an unset size fails the comma test.
                if (komma != std::string_view::npos && GanzLesen(wert.substr(0, komma), b) && GanzLesen(wert.substr(komma + 1), h)) {
                    d.Breite = b;
                    d.Hoehe = h;
                }
            }
        }
        d.WeitereZiele = weitere.Ergebnis();
    });
}

bool TagesplanungParSchreiben(const TagesplanungParDaten& d) {
    return DatensatzSchreiben(kName, [&d](std::string& s) {
        WertZeile(s, "Datei", d.Datei);
        WertZeile(s, "Ordner", d.Ordner);
        WertZeile(s, "Ziel", d.Ziel);
        WertZeile(s, "Zielwert", d.Zielwert);
        // At most seven further rows are written, numbered from 2, however many the vector holds.
        for (std::size_t i = 0; i < d.WeitereZiele.size() && i + 1 < kTagesplanungZiele; ++i) {
            const std::string n = std::to_string(i + 2);
            WertZeile(s, "Ziel" + n, d.WeitereZiele[i].Art);
            WertZeile(s, "Zielwert" + n, d.WeitereZiele[i].Wert);
        }
        WertZeile(s, "Deckungsbeitrag", d.Deckungsbeitrag);
        WertZeile(s, "KostenTSR", d.KostenTSR);
        WertZeile(s, "Shrinkage", d.Shrinkage);
        std::string spalten;
        for (const int b : d.Spalten) spalten += (spalten.empty() ? "" : ",") + std::to_string(b);
        WertZeile(s, "Spalten", spalten);
        WertZeile(s, "Fenster",
                  d.Breite > 0 && d.Hoehe > 0 ? std::to_string(d.Breite) + "," + std::to_string(d.Hoehe) : std::string());
        WertZeile(s, "Regeldatei", d.Regeldatei);
        WertZeile(s, "RegelnGeaendert", d.RegelnGeaendert ? "1" : "0");
        WertZeile(s, "Umlaufend", d.Umlaufend ? "1" : "0");
        WertZeile(s, "Unterdeckung", d.Unterdeckung);
        WertZeile(s, "Zeitlimit", d.Zeitlimit);
        for (const auto& r : d.Regeln) WertZeile(s, "Regel", ZellenZeile(r));
        return true;
    });
}

}  // namespace telidor::datafiles
