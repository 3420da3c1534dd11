/*
 * Reads and writes the roster window's settings as text lines of the form "Name=Wert". Reading
 * splits the file's bytes at "\n", drops a trailing "\r", cuts each line at its first "=" and
 * hands the name and value to Feld, which stores them by name. Writing emits the scalar fields in
 * a fixed order, then one line per shift type row and one per cover row. Both go through
 * DatensatzLesen and DatensatzSchreiben, so a missing file gives the defaults and a failed write
 * keeps the old file.
 */
#include "params/dienstplanpar_file.h"

#include <charconv>
#include <string_view>

#include "params/datei_felder.h"
#include "params/textzeilen.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "DienstplanPar.dat";
// Name matching is exact and case-sensitive, and a name matching nothing leaves d unchanged. A
// repeated scalar name is assigned again, so its last line wins.
void Feld(DienstplanParDaten& d, std::string_view name, std::string_view wert) {
    struct Text {
        const char* name;
        std::string DienstplanParDaten::*feld;
    };
    // Maps each plain text field by member pointer. A matching line takes the value as it stands,
    // with no check.
    static const Text kTexte[] = {{"Beginn", &DienstplanParDaten::Beginn},
                                  {"Wochen", &DienstplanParDaten::Wochen},
                                  {"Bedarfsdatei", &DienstplanParDaten::Bedarfsdatei},
                                  {"Schichtartendatei", &DienstplanParDaten::Schichtartendatei},
                                  {"GewichtUnter", &DienstplanParDaten::GewichtUnter},
                                  {"GewichtUeber", &DienstplanParDaten::GewichtUeber},
                                  {"Aenderungsgewicht", &DienstplanParDaten::Aenderungsgewicht},
                                  {"Ruhezeit", &DienstplanParDaten::Ruhezeit},
                                  {"Zeitlimit", &DienstplanParDaten::Zeitlimit},
                                  {"Ordner", &DienstplanParDaten::Ordner},
                                  {"Register", &DienstplanParDaten::Register}};
    for (const Text& t : kTexte)
        if (name == t.name) d.*t.feld = wert;
    // Any value other than the two known sources keeps the current one, which is "Tagesplanung" by
    // default.
    if (name == "Bedarfsquelle" && (wert == kDienstplanTagesplanung || wert == kDienstplanDatei)) d.Bedarfsquelle = wert;
    // Each line appends one row, so the rows come back in file order. The record starts from
    // defaults with empty vectors, so nothing accumulates across reads.
    if (name == "Schichtart") d.Schichtarten.push_back(ZeilenZellen(wert));
    if (name == "Bedarf") d.Bedarf.push_back(ZeilenZellen(wert));
    if (name == "Fenster") {
        const auto komma = wert.find(',');
        int b = 0, h = 0;
        // Both halves must read, or neither size changes: "1100,720" sets 1100 and 720, while
        // "1100," or a value with no comma leaves the sizes as they were.
        if (komma != std::string_view::npos && GanzLesen(wert.substr(0, komma), b) && GanzLesen(wert.substr(komma + 1), h)) {
            d.Breite = b;
            d.Hoehe = h;
        }
    }
}

}  // namespace

DienstplanParDaten DienstplanParLesen() {
    return DatensatzLesen(kName, DienstplanParDaten{}, [](std::string_view rest, DienstplanParDaten& d) {
        while (!rest.empty()) {
            const auto ende = rest.find('\n');
            std::string_view zeile = rest.substr(0, ende);
            // A last line with no "\n" is still handled; rest then becomes empty and ends the
            // loop.
            rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
            if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
            const auto gleich = zeile.find('=');
            // Splitting at the first "=" lets a value hold "=" itself, so "Ordner=/a=b" gives
            // "/a=b". Lines with no "=" are skipped.
            if (gleich != std::string_view::npos) Feld(d, zeile.substr(0, gleich), zeile.substr(gleich + 1));
        }
    });
}

bool DienstplanParSchreiben(const DienstplanParDaten& d) {
    return DatensatzSchreiben(kName, [&d](std::string& s) {
        WertZeile(s, "Beginn", d.Beginn);
        WertZeile(s, "Wochen", d.Wochen);
        WertZeile(s, "Bedarfsquelle", d.Bedarfsquelle);
        WertZeile(s, "Bedarfsdatei", d.Bedarfsdatei);
        WertZeile(s, "Schichtartendatei", d.Schichtartendatei);
        WertZeile(s, "GewichtUnter", d.GewichtUnter);
        WertZeile(s, "GewichtUeber", d.GewichtUeber);
        WertZeile(s, "Aenderungsgewicht", d.Aenderungsgewicht);
        WertZeile(s, "Ruhezeit", d.Ruhezeit);
        WertZeile(s, "Zeitlimit", d.Zeitlimit);
        WertZeile(s, "Ordner", d.Ordner);
        WertZeile(s, "Register", d.Register);
        // When no size is set, the value is written empty. Having no comma, it reads back as 0,0.
        WertZeile(s, "Fenster", d.Breite > 0 && d.Hoehe > 0 ? std::to_string(d.Breite) + "," + std::to_string(d.Hoehe) : std::string());
        for (const auto& r : d.Schichtarten) WertZeile(s, "Schichtart", ZellenZeile(r));
        for (const auto& r : d.Bedarf) WertZeile(s, "Bedarf", ZellenZeile(r));
        // No field here can fail to build, so only the file replacement can make the write fail.
        return true;
    });
}

}  // namespace telidor::datafiles
