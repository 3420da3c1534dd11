/*
 * Caches the results of LostDynamischMehrere in two vectors indexed by count. Both accessors call
 * fuellen first, so each count is computed at most once per LostVorrat.
 */
#include "calc/lost_vorrat.h"

#include "model/modLostDynamisch.h"

namespace telidor::calc {

double LostVorrat::operator()(std::int32_t N) {
    fuellen(N);
    return m_werte[static_cast<std::size_t>(N)];
}

double LostVorrat::pw(std::int32_t N) {
    fuellen(N);
    return m_pw[static_cast<std::size_t>(N)];
}

void LostVorrat::fuellen(std::int32_t N) {
    const auto index = static_cast<std::size_t>(N);
    if (index >= m_werte.size()) {
        // Sixteen counts at a time (two full groups of side-by-side bisections):
        // the searches usually go on upward.
        const std::size_t von = m_werte.size();
        // From an empty store, a request for N = 0 fills counts 0 to 15, and a later request for
        // 16 fills 16 to 31.
        const std::size_t bis = index + 15;
        std::vector<std::int32_t> ns;
        for (std::size_t n = von; n <= bis; ++n) ns.push_back(static_cast<std::int32_t>(n));
        m_werte.resize(bis + 1);
        m_pw.resize(bis + 1);
        // The results are written straight into the newly resized tail of both vectors, starting
        // at index von.
        LostDynamischMehrere(m_gp.AHT, m_gp.Anzahl, m_gp.Laenge, ns.data(), ns.size(), m_gp.ATA, m_gp.LostSofort, m_gp,
                             m_werte.data() + von, m_pw.data() + von);
    }
}

}  // namespace telidor::calc
