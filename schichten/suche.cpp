#include "suche.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace telidor::schichten {

namespace {
constexpr double kEps = 1e-9;
}

Suche::Suche(const std::vector<Spalte>& spalten, const std::vector<int>& bedarf, double fehlKosten)
    : spalten_(spalten), bedarf_(bedarf), fehlKosten_(fehlKosten), proZeile_(bedarf.size()),
      x_(spalten.size(), 0), abdeckung_(bedarf.size(), 0) {
    for (std::size_t j = 0; j < spalten.size(); ++j)
        for (const int t : spalten[j].zeilen) proZeile_[static_cast<std::size_t>(t)].push_back(static_cast<int>(j));
    fehlend_ = std::accumulate(bedarf.begin(), bedarf.end(), 0LL);
}

void Suche::hinzu(int j) {
    ++x_[static_cast<std::size_t>(j)];
    kosten_ += spalten_[static_cast<std::size_t>(j)].kosten;
    for (const int t : spalten_[static_cast<std::size_t>(j)].zeilen) {
        auto& a = abdeckung_[static_cast<std::size_t>(t)];
        if (a < bedarf_[static_cast<std::size_t>(t)]) --fehlend_;
        ++a;
    }
}

void Suche::weg(int j) {
    --x_[static_cast<std::size_t>(j)];
    kosten_ -= spalten_[static_cast<std::size_t>(j)].kosten;
    for (const int t : spalten_[static_cast<std::size_t>(j)].zeilen) {
        auto& a = abdeckung_[static_cast<std::size_t>(t)];
        --a;
        if (a < bedarf_[static_cast<std::size_t>(t)]) ++fehlend_;
    }
}

void Suche::setze(const std::vector<double>& werte) {
    std::fill(x_.begin(), x_.end(), 0);
    std::fill(abdeckung_.begin(), abdeckung_.end(), 0);
    kosten_ = 0;
    fehlend_ = std::accumulate(bedarf_.begin(), bedarf_.end(), 0LL);
    for (std::size_t j = 0; j < werte.size() && j < x_.size(); ++j)
        for (int k = static_cast<int>(std::floor(werte[j] + kEps)); k > 0; --k) hinzu(static_cast<int>(j));
}

void Suche::repariere(int verboten) {
    for (std::size_t t = 0; t < bedarf_.size(); ++t) {
        while (abdeckung_[t] < bedarf_[t]) {
            int beste = -1;
            double besteRate = fehlKosten_;
            for (const int j : proZeile_[t]) {
                if (j == verboten) continue;
                int nutzen = 0;
                for (const int z : spalten_[static_cast<std::size_t>(j)].zeilen)
                    nutzen += abdeckung_[static_cast<std::size_t>(z)] < bedarf_[static_cast<std::size_t>(z)];
                const double rate = spalten_[static_cast<std::size_t>(j)].kosten / nutzen;
                if (rate < besteRate - kEps) {
                    besteRate = rate;
                    beste = j;
                }
            }
            if (beste < 0) break;  // cheaper left short
            hinzu(beste);
        }
    }
}

void Suche::entferneUeberfluessige() {
    std::vector<int> benutzt;
    for (std::size_t j = 0; j < x_.size(); ++j)
        if (x_[j] > 0) benutzt.push_back(static_cast<int>(j));
    std::sort(benutzt.begin(), benutzt.end(), [&](int a, int b) {
        return spalten_[static_cast<std::size_t>(a)].kosten > spalten_[static_cast<std::size_t>(b)].kosten;
    });
    for (const int j : benutzt) {
        const Spalte& s = spalten_[static_cast<std::size_t>(j)];
        while (x_[static_cast<std::size_t>(j)] > 0) {
            int neuFehlend = 0;
            for (const int t : s.zeilen)
                neuFehlend += abdeckung_[static_cast<std::size_t>(t)] <= bedarf_[static_cast<std::size_t>(t)];
            const double verlust = neuFehlend == 0 ? 0.0 : fehlKosten_ * neuFehlend;
            if (!(s.kosten > verlust + kEps)) break;
            weg(j);
        }
    }
}

void Suche::verbessere(std::chrono::steady_clock::time_point bis, const std::atomic<bool>* abbrechen) {
    bool besser = true;
    std::vector<int> altX;
    std::vector<int> altAbdeckung;
    while (besser) {
        besser = false;
        for (std::size_t j = 0; j < x_.size(); ++j) {
            if (x_[j] == 0) continue;
            if (std::chrono::steady_clock::now() > bis || (abbrechen && abbrechen->load())) return;
            const double vorher = kosten();
            altX = x_;
            altAbdeckung = abdeckung_;
            const double altKosten = kosten_;
            const long long altFehlend = fehlend_;
            weg(static_cast<int>(j));
            repariere(static_cast<int>(j));
            entferneUeberfluessige();
            if (kosten() < vorher - kEps * std::max(1.0, vorher)) {
                besser = true;
                continue;
            }
            x_.swap(altX);
            abdeckung_.swap(altAbdeckung);
            kosten_ = altKosten;
            fehlend_ = altFehlend;
        }
    }
}

}  // namespace telidor::schichten
