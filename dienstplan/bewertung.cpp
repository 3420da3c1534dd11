/*
 * Scores a roster against the rules: Abdeckungen counts the heads per day and shift type and pairs
 * each count with the cell's demand, Verletzungen turns each shortage, surplus, broken wish and
 * change against the roster to stay close to into a weighted entry, and Zielwert adds up the
 * entries' costs. Verletzungen takes its cover cells from Abdeckungen and Zielwert sums exactly
 * what Verletzungen lists, so the objective and the listed violations always agree.
 */
#include "dienstplan/bewertung.h"

#include <algorithm>

namespace telidor::dienstplan {

std::vector<Abdeckung> Abdeckungen(const Regelwerk& r, const Zuteilung& z) {
    const int S = r.arten(), T = r.tage();
    // Cells are laid out day-major at index d * S + s; a negative cell is a day off and counts in
    // no cell.
    std::vector<int> geplant(static_cast<std::size_t>(T) * S, 0);
    for (const auto& reihe : z)
        for (int d = 0; d < T; ++d)
            if (const int s = reihe[static_cast<std::size_t>(d)]; s >= 0) ++geplant[static_cast<std::size_t>(d) * S + s];
    std::vector<char> genannt(static_cast<std::size_t>(T) * S, 0);
    for (const Deckung& b : r.problem().bedarf)
        if (const int d = b.tag - r.problem().beginn; d >= 0 && d < T) genannt[static_cast<std::size_t>(d) * S + b.schicht] = 1;
    std::vector<Abdeckung> a;
    for (int d = 0; d < T; ++d)
        for (int s = 0; s < S; ++s) {
            const std::size_t i = static_cast<std::size_t>(d) * S + s;
            // A cell enters when the demand file names it or someone works it, so a planned shift
            // nobody asked for still shows up as surplus; the demand itself comes from the rule
            // set's cell, not from the file row.
            if (genannt[i] || geplant[i] > 0) a.push_back({d, s, r.zelle(d, s).bedarf, geplant[i]});
        }
    return a;
}

std::vector<Verletzung> Verletzungen(const Regelwerk& r, const Zuteilung& z) {
    const Problem& p = r.problem();
    std::vector<Verletzung> v;
    for (const Abdeckung& a : Abdeckungen(r, z)) {
        const Regelwerk::Zelle& zelle = r.zelle(a.tag, a.schicht);
        if (a.geplant < a.bedarf && zelle.unter > 0)
            v.push_back({Verstoss::unterdeckung, -1, a.tag, a.schicht, a.bedarf - a.geplant, (a.bedarf - a.geplant) * zelle.unter});
        if (a.geplant > a.bedarf && zelle.ueber > 0)
            v.push_back({Verstoss::ueberdeckung, -1, a.tag, a.schicht, a.geplant - a.bedarf, (a.geplant - a.bedarf) * zelle.ueber});
    }
    for (const Wunsch& w : p.wuensche) {
        const int d = w.tag - p.beginn;
        if (d < 0 || d >= r.tage() || w.art == Art::frei || w.gewicht == 0) continue;
        const int s = z[static_cast<std::size_t>(w.person)][static_cast<std::size_t>(d)];
        // A wish without a shift type (negative) is met by any shift that day.
        const bool gegeben = w.schicht < 0 ? s >= 0 : s == w.schicht;
        if (w.art == Art::an && !gegeben) v.push_back({Verstoss::wunschAn, w.person, d, w.schicht, 1, w.gewicht});
        if (w.art == Art::aus && gegeben) v.push_back({Verstoss::wunschAus, w.person, d, w.schicht, 1, w.gewicht});
    }
    if (p.vorlage && p.aenderungsgewicht > 0)
        for (std::size_t q = 0; q < z.size() && q < p.vorlage->size(); ++q)
            for (int d = 0; d < r.tage(); ++d) {
                const int alt = (*p.vorlage)[q][static_cast<std::size_t>(d)], neu = z[q][static_cast<std::size_t>(d)];
                // Cells the template leaves unnamed never count; an empty template cell (-1)
                // against a worked one does.
                if (alt != kUngenannt && alt != neu)
                    v.push_back({Verstoss::aenderung, static_cast<int>(q), d, neu, 1, p.aenderungsgewicht});
            }
    // The sort is stable, so within one day the order of building holds: cover, then wishes, then
    // changes.
    std::stable_sort(v.begin(), v.end(), [](const Verletzung& a, const Verletzung& b) { return a.tag < b.tag; });
    return v;
}

long long Zielwert(const Regelwerk& r, const Zuteilung& z) {
    long long summe = 0;
    for (const Verletzung& v : Verletzungen(r, z)) summe += v.kosten;
    return summe;
}

}  // namespace telidor::dienstplan
