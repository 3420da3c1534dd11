/*
 * Draws progress as one line on the error stream, redrawn in place at most every 200 ms by the
 * timer started at construction; ende, which the destructor also runs, blanks that line again.
 */
#include "tools/telidor-calc/fortschritt.h"

#include <utility>

namespace telidor::tool {

Fortschritt::Fortschritt(std::ostream& err, bool an, long long gesamt, std::string befehl, std::string einheit)
    : m_err(err), m_aktiv(an), m_gesamt(gesamt), m_befehl(std::move(befehl)), m_einheit(std::move(einheit)) {
    m_uhr.start();
}

void Fortschritt::melde(long long gelesen, long long zeilen) {
    if (!m_aktiv || m_uhr.elapsed() < 200) return;
    m_uhr.restart();
    std::string text = m_befehl + ": " + std::to_string(zeilen) + " " + m_einheit;
    if (m_gesamt > 0) text += ", " + std::to_string(gelesen * 100 / m_gesamt) + " %";
    // Padding to the last width means a shorter redraw, such as "9 Intervalle" after "10
    // Intervalle", leaves no stray characters of the old line.
    if (text.size() < m_breite) text += std::string(m_breite - text.size(), ' ');
    m_breite = text.size();
    m_err << '\r' << text << std::flush;
}

void Fortschritt::ende() {
    if (!m_aktiv || m_breite == 0) return;
    m_err << '\r' << std::string(m_breite, ' ') << '\r' << std::flush;
    m_breite = 0;
}

}  // namespace telidor::tool
