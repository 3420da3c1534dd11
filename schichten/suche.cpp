/*
 * Suche holds one plan as shifts per column, heads per interval, a running shift cost and a count
 * of missing heads, and only Hinzu and Weg change them, keeping all four in step. Setze starts the
 * plan from rounded-down values, Repariere fills short intervals greedily, and
 * EntferneUeberfluessige drops shifts that cost more than their absence. Verbessere and
 * Erschuettere combine these three steps, snapshot the state before each move and restore it when
 * the move does not pay. The constructor lists, per interval, the columns that cover it, for
 * Repariere.
 */
#include "schichten/suche.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace telidor::schichten {

namespace {
constexpr double kEps = 1e-9;
// The most covering columns Repariere looks at for one interval in full; beyond that it samples
// them with a stride.
constexpr std::size_t kKandidaten = 2048;
}

Suche::Suche(const std::vector<Spalte>& spalten, const std::vector<int>& bedarf, double fehlKosten)
    : m_spalten(spalten), m_bedarf(bedarf), m_fehlKosten(fehlKosten), m_proZeile(bedarf.size()),
      m_anzahl(spalten.size(), 0), m_abdeckung(bedarf.size(), 0) {
    // Columns are visited in index order, so each list in m_proZeile is ascending.
    for (std::size_t j = 0; j < spalten.size(); ++j)
        for (const int t : spalten[j].zeilen) m_proZeile[static_cast<std::size_t>(t)].push_back(static_cast<int>(j));
    // An empty plan misses every head of every interval.
    m_fehlend = std::accumulate(bedarf.begin(), bedarf.end(), 0LL);
}

void Suche::Hinzu(int j) {
    ++m_anzahl[static_cast<std::size_t>(j)];
    m_kosten += m_spalten[static_cast<std::size_t>(j)].kosten;
    for (const int t : m_spalten[static_cast<std::size_t>(j)].zeilen) {
        auto& a = m_abdeckung[static_cast<std::size_t>(t)];
        // Only heads below the demand count as missing: with demand 2, a first head lowers
        // m_fehlend, but a third head leaves it unchanged.
        if (a < m_bedarf[static_cast<std::size_t>(t)]) --m_fehlend;
        ++a;
    }
}

void Suche::Weg(int j) {
    --m_anzahl[static_cast<std::size_t>(j)];
    m_kosten -= m_spalten[static_cast<std::size_t>(j)].kosten;
    for (const int t : m_spalten[static_cast<std::size_t>(j)].zeilen) {
        auto& a = m_abdeckung[static_cast<std::size_t>(t)];
        --a;
        // Mirrors Hinzu: a head is missing again only once cover drops below demand.
        if (a < m_bedarf[static_cast<std::size_t>(t)]) ++m_fehlend;
    }
}

void Suche::Setze(const std::vector<double>& werte) {
    std::fill(m_anzahl.begin(), m_anzahl.end(), 0);
    std::fill(m_abdeckung.begin(), m_abdeckung.end(), 0);
    m_kosten = 0;
    m_fehlend = std::accumulate(m_bedarf.begin(), m_bedarf.end(), 0LL);
    for (std::size_t j = 0; j < werte.size() && j < m_anzahl.size(); ++j)
        for (int k = static_cast<int>(std::floor(werte[j] + kEps)); k > 0; --k) Hinzu(static_cast<int>(j));
}

void Suche::Repariere(int verboten) {
    for (std::size_t t = 0; t < m_bedarf.size(); ++t) {
        while (m_abdeckung[t] < m_bedarf[t]) {
            int beste = -1;
            // A column is taken only if its cost per short interval covered beats fehlKosten; with
            // infinite fehlKosten any column does.
            double besteRate = m_fehlKosten;
            // On fine grids an interval has a hundred thousand shifts that
            // cover it; a spread sample of them keeps each step short.
            const auto& kandidaten = m_proZeile[t];
            const std::size_t schritt = std::max<std::size_t>(1, kandidaten.size() / kKandidaten);
            // The start offset shifts with t, so neighbouring intervals sample different columns.
            // With 5000 candidates the stride is 2, and for t = 7 the loop visits 1, 3, 5 and so
            // on.
            for (std::size_t k = kandidaten.size() > kKandidaten ? t % schritt : 0; k < kandidaten.size(); k += schritt) {
                const int j = kandidaten[k];
                if (j == verboten) continue;
                int nutzen = 0;
                for (const int z : m_spalten[static_cast<std::size_t>(j)].zeilen)
                    nutzen += m_abdeckung[static_cast<std::size_t>(z)] < m_bedarf[static_cast<std::size_t>(z)];
                // The column covers t, which is short, so nutzen is at least 1.
                const double rate = m_spalten[static_cast<std::size_t>(j)].kosten / nutzen;
                if (rate < besteRate - kEps) {
                    besteRate = rate;
                    beste = j;
                }
            }
            // The interval is then left as it is and the outer loop moves to the next one.
            if (beste < 0) break;  // cheaper left short
            Hinzu(beste);
        }
    }
}

void Suche::EntferneUeberfluessige() {
    std::vector<int> benutzt;
    for (std::size_t j = 0; j < m_anzahl.size(); ++j)
        if (m_anzahl[j] > 0) benutzt.push_back(static_cast<int>(j));
    // Dearest shifts first, so they get the first chance to be dropped.
    std::sort(benutzt.begin(), benutzt.end(), [&](int a, int b) {
        return m_spalten[static_cast<std::size_t>(a)].kosten > m_spalten[static_cast<std::size_t>(b)].kosten;
    });
    for (const int j : benutzt) {
        const Spalte& s = m_spalten[static_cast<std::size_t>(j)];
        while (m_anzahl[static_cast<std::size_t>(j)] > 0) {
            int neuFehlend = 0;
            for (const int t : s.zeilen)
                neuFehlend += m_abdeckung[static_cast<std::size_t>(t)] <= m_bedarf[static_cast<std::size_t>(t)];
            // Zero is set apart so that infinite fehlKosten times zero cannot give NaN.
            const double verlust = neuFehlend == 0 ? 0.0 : m_fehlKosten * neuFehlend;
            // With infinite fehlKosten, a shift that any interval still needs is never removed.
            if (!(s.kosten > verlust + kEps)) break;
            Weg(j);
        }
    }
}

void Suche::Verbessere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen) {
    bool besser = true;
    std::vector<int> altX;
    std::vector<int> altAbdeckung;
    while (besser) {
        besser = false;
        for (std::size_t j = 0; j < m_anzahl.size(); ++j) {
            if (m_anzahl[j] == 0) continue;
            // Checked between moves, so the method returns with an accepted plan, never one half
            // changed.
            if (std::chrono::steady_clock::now() > bis || (abbrechen && abbrechen->load())) return;
            const double vorher = Kosten();
            altX = m_anzahl;
            altAbdeckung = m_abdeckung;
            const double altKosten = m_kosten;
            const long long altFehlend = m_fehlend;
            Weg(static_cast<int>(j));
            // The removed column is forbidden here, so the refill cannot simply put the same shift
            // back.
            Repariere(static_cast<int>(j));
            EntferneUeberfluessige();
            // The gain must exceed a relative tolerance, so rounding noise never counts as
            // progress. The new plan is kept, and besser makes the whole sweep run again.
            if (Kosten() < vorher - kEps * std::max(1.0, vorher)) {
                besser = true;
                continue;
            }
            m_anzahl.swap(altX);
            m_abdeckung.swap(altAbdeckung);
            m_kosten = altKosten;
            m_fehlend = altFehlend;
        }
    }
}

void Suche::Erschuettere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen) {
    const int intervalle = static_cast<int>(m_bedarf.size());
    if (intervalle == 0) return;
    // A fixed seed gives the same sequence of stretches on every call.
    std::mt19937 zufall(12345);
    // Plans of equal cost are taken to move on; the cheapest seen is the
    // one left at the end, so that rounding in the running sums never
    // leaves a dearer plan.
    std::vector<int> altX, altAbdeckung, besteX = m_anzahl, besteAbdeckung = m_abdeckung;
    double besteKosten = m_kosten, beste = Kosten();
    long long besteFehlend = m_fehlend;
    while (std::chrono::steady_clock::now() < bis && !(abbrechen && abbrechen->load())) {
        const double vorher = Kosten();
        altX = m_anzahl;
        altAbdeckung = m_abdeckung;
        const double altKosten = m_kosten;
        const long long altFehlend = m_fehlend;
        // A stretch of 2 to 32 intervals (half an hour to eight hours at
        // quarter-hours), wrapping round.
        const int von = static_cast<int>(zufall() % static_cast<unsigned>(intervalle));
        const int laenge = 2 + static_cast<int>(zufall() % 31u);
        for (std::size_t j = 0; j < m_anzahl.size(); ++j)
            if ((m_spalten[j].beginn - von + intervalle) % intervalle < laenge)
                while (m_anzahl[j] > 0) Weg(static_cast<int>(j));
        // Nothing is forbidden here, so removed shifts may return in the refill.
        Repariere();
        EntferneUeberfluessige();
        const double jetzt = Kosten();
        if (jetzt < beste - kEps * std::max(1.0, beste)) {
            beste = jetzt;
            besteX = m_anzahl;
            besteAbdeckung = m_abdeckung;
            besteKosten = m_kosten;
            besteFehlend = m_fehlend;
        }
        if (jetzt <= vorher + kEps * std::max(1.0, vorher)) continue;
        m_anzahl.swap(altX);
        m_abdeckung.swap(altAbdeckung);
        m_kosten = altKosten;
        m_fehlend = altFehlend;
    }
    m_anzahl.swap(besteX);
    m_abdeckung.swap(besteAbdeckung);
    m_kosten = besteKosten;
    m_fehlend = besteFehlend;
}

}  // namespace telidor::schichten
