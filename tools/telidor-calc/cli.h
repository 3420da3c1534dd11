// telidor-calc: the calculations of the desktop program from the command line,
// for planners who script them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace telidor::dienstplan {
class Regelwerk;
struct Dienstplan;
}  // namespace telidor::dienstplan

namespace telidor::tool {

struct Aufruf;
struct Umgebung;

// The picture commands, for the program that links the drawing libraries.
struct Bildbefehle {
    int (*grafik)(const Aufruf&, Umgebung&);
    int (*grafikOpt)(const Aufruf&, Umgebung&);
    // The picture of `dienstplan --bild`, drawn once the roster is planned.
    void (*dienstplanBild)(const Aufruf&, const dienstplan::Regelwerk&, const dienstplan::Dienstplan&);
};

// The picture commands of this run: null when they run in telidor-calc-grafik.
const Bildbefehle* Bilder();

// Runs one command; returns the exit code: 0 done, 1 usage error, 2 an input
// refused (its message went to `err`). The arguments are UTF-8 or, where they
// are not well-formed UTF-8, Windows-1252. `fortschritt`: `err` is a terminal,
// so long runs may show their progress there. `bilder`: the picture commands
// run in this process; without them they run in telidor-calc-grafik beside
// this program.
int TelidorCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                bool fortschritt = false, const Bildbefehle* bilder = nullptr);

// True when the run is under a German locale (--locale, or else the
// system's): usage errors and the help then carry Qt's German texts.
bool DeutscheTexte(const std::vector<std::string>& args);

}  // namespace telidor::tool
