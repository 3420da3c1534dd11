// Writes a generated roster problem as the four CSV files the calculator
// reads: dienstplan_instanz TAGE PERSONEN ARTEN ORDNER, then
// telidor-calc dienstplan --schichtarten ORDNER/schichtarten.csv
// --bedarf ORDNER/bedarf.csv --personal ORDNER/personal.csv --wuensche ORDNER/wuensche.csv
#include <cstdio>
#include <string>

#include "bench/dienstplan_generator.h"
#include "params/datei_ersetzen.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "dienstplan_instanz TAGE PERSONEN ARTEN ORDNER\n");
        return 1;
    }
    const telidor::bench::Instanz i = telidor::bench::ErzeugeInstanz(std::stoi(argv[1]), std::stoi(argv[2]), std::stoi(argv[3]));
    const std::string ordner = argv[4];
    const std::pair<const char*, const std::string*> dateien[] = {
        {"schichtarten.csv", &i.arten}, {"personal.csv", &i.personal}, {"wuensche.csv", &i.wuensche}, {"bedarf.csv", &i.bedarf}};
    for (const auto& [name, inhalt] : dateien) {
        std::string grund;
        if (!telidor::datafiles::DateiErsetzen(ordner + "/" + name, *inhalt, &grund)) {
            std::fprintf(stderr, "%s/%s lässt sich nicht schreiben: %s\n", ordner.c_str(), name, grund.c_str());
            return 2;
        }
    }
    return 0;
}
