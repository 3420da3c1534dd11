// Progress of a long run as one line on standard error, rewritten in place;
// only when standard error is a terminal, so that a pipe or a log never gets it.
#pragma once

#include <QElapsedTimer>
#include <ostream>
#include <string>

namespace telidor::tool {

class Fortschritt {
public:
    // `an`: standard error is a terminal. `gesamt`: bytes to read (0 when
    // unknown). The line reads "BEFEHL: N EINHEIT, P %".
    Fortschritt(std::ostream& err, bool an, long long gesamt, std::string befehl = "plan",
                std::string einheit = "Intervalle");
    ~Fortschritt() { ende(); }
    // Bytes read (or rows done, when `gesamt` counts rows) and rows done so
    // far; redraws at most five times a second.
    void melde(long long gelesen, long long zeilen);
    // Clears the line.
    void ende();

private:
    std::ostream& m_err;
    bool m_aktiv;        // standard error is a terminal
    long long m_gesamt;  // bytes to read, 0 when unknown
    std::string m_befehl, m_einheit;
    std::size_t m_breite = 0;  // characters of the line shown
    QElapsedTimer m_uhr;
};

}  // namespace telidor::tool
