// One call of telidor-calc as its commands see it: the command, its options
// and where the results go.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/zahlformat.h"
#include "model/fehler.h"

namespace telidor::tool {

struct Aufruf {
    std::string befehl;
    bool json = false;
    std::map<std::string, std::string> werte;  // options given with a value, "--name" → value (UTF-8)
    std::map<std::string, bool> schalter;      // options given without a value ("--erlang")
    // Options a command takes more than once ("--bedarf A --bedarf B"), every
    // value in the order given; `werte` holds the last.
    std::map<std::string, std::vector<std::string>> listen;

    bool hat(const std::string& name) const { return werte.count(name) != 0 || schalter.count(name) != 0; }
    // The value of an option; empty when it was not given.
    std::string wert(const std::string& name) const {
        const auto it = werte.find(name);
        return it == werte.end() ? std::string() : it->second;
    }
    // Every value of an option, in the order given; empty when it was not given.
    std::vector<std::string> alle(const std::string& name) const {
        const auto it = listen.find(name);
        if (it != listen.end()) return it->second;
        return hat(name) && werte.count(name) ? std::vector<std::string>{wert(name)} : std::vector<std::string>{};
    }
};

// Where a command writes, and in which notation.
struct Umgebung {
    std::ostream& out;
    std::ostream& err;
    bool fortschritt = false;  // standard error is a terminal: long runs may show progress
    calc::ZahlFormat format;
};

// A usage error: exit 1, the text after "telidor-calc: ".
struct Nutzungsfehler : telidor::Fehler {
    explicit Nutzungsfehler(std::string t) : telidor::Fehler(std::move(t)) {}
};

// An input refused: exit 2, printed as "titel: text".
struct Abgelehnt : telidor::Fehler {
    std::string titel;
    Abgelehnt(std::string ti, std::string t) : telidor::Fehler(std::move(t)), titel(std::move(ti)) {}
    std::string Meldung() const override { return titel + ": " + text; }
};

// Standard output that could not be written, with the system's reason (an errno value).
inline Abgelehnt AusgabeFehler(int grund) {
    return {"Ausgabefehler",
            std::string("Die Standardausgabe lässt sich nicht schreiben: ") + std::strerror(grund != 0 ? grund : EIO)};
}

// The value of an option as a number from 0 on, with a decimal point or comma
// whatever the regional settings (seconds of a time limit, a cost); a usage
// error otherwise.
inline double NichtNegativ(const Aufruf& a, const std::string& option) {
    std::string t = a.wert(option);
    for (auto& c : t)
        if (c == ',') c = '.';
    std::size_t ende = 0;
    double v = -1;
    try {
        v = std::stod(t, &ende);
    } catch (const std::exception&) {
        ende = 0;
    }
    if (ende != t.size() || t.empty() || !std::isfinite(v) || v < 0)
        throw Nutzungsfehler{option + " muss eine Zahl von 0 an sein"};
    return v;
}

}  // namespace telidor::tool
