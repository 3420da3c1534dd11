#include "schichten/spalten.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "schichten/planung.h"

namespace telidor::schichten {

namespace {

bool ImFenster(int uhr, int ab, int bis) { return ab <= bis ? uhr >= ab && uhr <= bis : uhr >= ab || uhr <= bis; }

}  // namespace

std::vector<int> Abgedeckt(const Regel& r, const Bedarf& b, int beginn, int pause, bool umlaufend) {
    const int n = b.Intervalle(), dauer = r.dauer / b.minuten, p = r.pause / b.minuten;
    std::vector<int> z;
    for (int k = 0; k < dauer; ++k) {
        if (pause >= 0 && k >= pause && k < pause + p) continue;
        const int i = beginn + k;
        if (i < n)
            z.push_back(i);
        else if (umlaufend)
            z.push_back(i % n);
    }
    std::sort(z.begin(), z.end());
    return z;
}

std::vector<Spalte> BildeSpalten(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend) {
    const int n = b.Intervalle();
    std::vector<Spalte> spalten;
    // Coverage (by its hash) → the columns that give it; a dearer rule with
    // the same coverage never belongs in a cheapest plan. The coverage is
    // kept once, in its column: on fine grids it is most of the memory.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> gleiche;
    const auto streuwert = [](const std::vector<int>& z) {
        std::uint64_t h = 1469598103934665603ULL;
        for (const int t : z) h = (h ^ static_cast<std::uint64_t>(t)) * 1099511628211ULL;
        return h;
    };
    for (std::size_t ri = 0; ri < regeln.size(); ++ri) {
        const Regel& r = regeln[ri];
        const int dauer = r.dauer / b.minuten;
        const double kosten = r.BezahlteStunden() * r.kosten;
        for (int s = 0; s < n; ++s) {
            if (!ImFenster(b.Tagesminute(s), r.beginnAb, r.beginnBis)) continue;
            if (!umlaufend && s + dauer > n) continue;
            std::vector<int> pausen;
            if (r.pause > 0)
                for (int q = (r.pauseAb + b.minuten - 1) / b.minuten; q <= r.pauseBis / b.minuten; ++q)
                    pausen.push_back(q);
            else
                pausen.push_back(-1);
            for (const int q : pausen) {
                Spalte sp{static_cast<int>(ri), s, q, kosten, Abgedeckt(r, b, s, q, umlaufend)};
                auto& kandidaten = gleiche[streuwert(sp.zeilen)];
                const auto gleich = std::find_if(kandidaten.begin(), kandidaten.end(),
                                                 [&](std::size_t k) { return spalten[k].zeilen == sp.zeilen; });
                if (gleich == kandidaten.end()) {
                    kandidaten.push_back(spalten.size());
                    spalten.push_back(std::move(sp));
                } else if (kosten < spalten[*gleich].kosten) {
                    spalten[*gleich] = std::move(sp);
                }
            }
        }
    }
    return spalten;
}

}  // namespace telidor::schichten
