#include "params/dienstplanpar_file.h"

#include <charconv>
#include <string_view>

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "DienstplanPar.dat";
constexpr int kMaxPixel = 100000;

bool Ganz(std::string_view s, int& wert) {
    int v = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (fehler != std::errc() || ende != s.data() + s.size() || v <= 0 || v > kMaxPixel) return false;
    wert = v;
    return true;
}

std::string Einzeilig(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos ? s : std::string(); }

std::string Zeile(const std::vector<std::string>& zellen) {
    std::string z;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i) z += ';';
        const std::string zelle = Einzeilig(zellen[i]);
        if (zelle.find_first_of(";\"") == std::string::npos) {
            z += zelle;
            continue;
        }
        z += '"';
        for (const char c : zelle) z += c == '"' ? std::string("\"\"") : std::string(1, c);
        z += '"';
    }
    return z;
}

std::vector<std::string> Zellen(std::string_view z) {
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

void Feld(DienstplanParDaten& d, std::string_view name, std::string_view wert) {
    struct Text {
        const char* name;
        std::string DienstplanParDaten::*feld;
    };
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
    if (name == "Bedarfsquelle" && (wert == kDienstplanTagesplanung || wert == kDienstplanDatei)) d.Bedarfsquelle = wert;
    if (name == "Schichtart") d.Schichtarten.push_back(Zellen(wert));
    if (name == "Bedarf") d.Bedarf.push_back(Zellen(wert));
    if (name == "Fenster") {
        const auto komma = wert.find(',');
        int b = 0, h = 0;
        if (komma != std::string_view::npos && Ganz(wert.substr(0, komma), b) && Ganz(wert.substr(komma + 1), h)) {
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
            rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
            if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
            const auto gleich = zeile.find('=');
            if (gleich != std::string_view::npos) Feld(d, zeile.substr(0, gleich), zeile.substr(gleich + 1));
        }
    });
}

bool DienstplanParSchreiben(const DienstplanParDaten& d) {
    return DatensatzSchreiben(kName, [&d](std::string& s) {
        const auto feld = [&s](const char* name, const std::string& wert) {
            s += name;
            s += '=';
            s += Einzeilig(wert);
            s += '\n';
        };
        feld("Beginn", d.Beginn);
        feld("Wochen", d.Wochen);
        feld("Bedarfsquelle", d.Bedarfsquelle);
        feld("Bedarfsdatei", d.Bedarfsdatei);
        feld("Schichtartendatei", d.Schichtartendatei);
        feld("GewichtUnter", d.GewichtUnter);
        feld("GewichtUeber", d.GewichtUeber);
        feld("Aenderungsgewicht", d.Aenderungsgewicht);
        feld("Ruhezeit", d.Ruhezeit);
        feld("Zeitlimit", d.Zeitlimit);
        feld("Ordner", d.Ordner);
        feld("Register", d.Register);
        feld("Fenster", d.Breite > 0 && d.Hoehe > 0 ? std::to_string(d.Breite) + "," + std::to_string(d.Hoehe) : std::string());
        for (const auto& r : d.Schichtarten) feld("Schichtart", Zeile(r));
        for (const auto& r : d.Bedarf) feld("Bedarf", Zeile(r));
        return true;
    });
}

}  // namespace telidor::datafiles
