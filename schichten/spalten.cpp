/*
 * Turns a requirement and its shift rules into candidate shift columns: a rule, a start, a break
 * position, a paid cost and the sorted intervals the column covers. BildeSpalten lists every such
 * column up front and keeps only the cheapest for each coverage. Schichtraum keeps, per rule, only
 * the allowed starts and the break range, and works over all shifts without listing them. It
 * builds single columns, prices them against interval prices, samples starting columns, finds the
 * first interval no shift can reach and greedily tops up a short cover. Both paths use Abgedeckt
 * and the same start-window test, so a column from Bilde covers what the matching listed column
 * covers.
 */
#include "schichten/spalten.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "schichten/planung.h"

namespace telidor::schichten {

namespace {

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// Inclusive window of minutes of the day; when `ab` exceeds `bis` it runs past midnight, e.g.
// ab=1320, bis=120 accepts 1400 and 60 but not 600.
bool ImFenster(int uhr, int ab, int bis) { return ab <= bis ? uhr >= ab && uhr <= bis : uhr >= ab || uhr <= bis; }

}  // namespace

std::vector<int> Abgedeckt(const Regel& r, const Bedarf& b, int beginn, int pause, bool umlaufend) {
    const int n = b.Intervalle(), dauer = r.dauer / b.minuten, p = r.pause / b.minuten;
    std::vector<int> z;
    // Walks the shift offset by offset and skips the `p` offsets from `pause` on; e.g. n=10,
    // dauer=4, p=1, beginn=8, pause=1, wrapping gives 8, then 10→0 and 11→1, sorted to {0,1,8}.
    for (int k = 0; k < dauer; ++k) {
        if (pause >= 0 && k >= pause && k < pause + p) continue;
        const int i = beginn + k;
        if (i < n)
            z.push_back(i);
        else if (umlaufend)
            z.push_back(i % n);
    }
    // Wrapped indices come out after the late ones, so sorting makes equal coverages compare equal
    // as vectors.
    std::sort(z.begin(), z.end());
    return z;
}

// Columns are in rule order, then start order, then break order; a later, cheaper duplicate takes
// the earlier one's slot, and on equal cost the first stays.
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
            // Break starts go from the window's start rounded up to its end rounded down; if
            // rounding leaves the range empty, this start yields no column at all.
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

namespace telidor::schichten {

// Precomputes per rule its length and break in intervals, its paid cost and a flag per allowed
// start, and counts into m_anzahl one column per allowed start and break position, before any
// merging.
Schichtraum::Schichtraum(const Bedarf& b, const std::vector<Regel>& regeln, bool umlaufend)
    : m_n(b.Intervalle()), m_umlaufend(umlaufend), m_bedarf(b), m_regeln(regeln) {
    for (const Regel& r : regeln) {
        Form f;
        f.dauer = r.dauer / b.minuten;
        f.pause = r.pause / b.minuten;
        if (r.pause > 0) {
            // As BildeSpalten: break starts on the grid within the break window.
            f.pauseVon = (r.pauseAb + b.minuten - 1) / b.minuten;
            f.pauseBis = r.pauseBis / b.minuten;
        }
        f.kosten = r.BezahlteStunden() * r.kosten;
        f.erlaubt.assign(static_cast<std::size_t>(m_n), 0);
        const long long lagen = r.pause > 0 ? std::max(0, f.pauseBis - f.pauseVon + 1) : 1;
        for (int s = 0; s < m_n; ++s) {
            if (!ImFenster(b.Tagesminute(s), r.beginnAb, r.beginnBis) || !Ganz(f, s)) continue;
            f.erlaubt[static_cast<std::size_t>(s)] = 1;
            m_anzahl += lagen;
        }
        // A break window with no grid position leaves the rule no shift, so all its starts are
        // cleared while m_anzahl gains nothing from it.
        if (lagen == 0) std::fill(f.erlaubt.begin(), f.erlaubt.end(), 0);
        m_formen.push_back(std::move(f));
    }
}

// Only rules with at least one allowed start count; with none the result is 0.
double Schichtraum::HoechsteKosten() const {
    double h = 0;
    for (const Form& f : m_formen)
        if (std::find(f.erlaubt.begin(), f.erlaubt.end(), 1) != f.erlaubt.end()) h = std::max(h, f.kosten);
    return h;
}

// Counts for each interval how many allowed starts can reach it with some break position, using a
// difference array, and returns the first interval needing heads that none reaches, or -1.
int Schichtraum::ErstesUnerreichtes(const std::vector<int>& koepfe) const {
    std::vector<long long> diff(static_cast<std::size_t>(m_n) + 1, 0);
    // [von, bis) by `d`, wrapping round the horizon.
    const auto addiere = [&](int von, int bis, int d) {
        if (von >= bis) return;
        if (bis <= m_n) {
            diff[static_cast<std::size_t>(von)] += d;
            diff[static_cast<std::size_t>(bis)] -= d;
        } else {
            diff[static_cast<std::size_t>(von)] += d;
            diff[static_cast<std::size_t>(m_n)] -= d;
            diff[0] += d;
            diff[static_cast<std::size_t>(bis - m_n)] -= d;
        }
    };
    for (const Form& f : m_formen) {
        // The intervals every break position leaves out.
        const int aussenVon = f.pauseBis, aussenBis = std::min(f.pauseVon + f.pause, f.dauer);
        for (int s = 0; s < m_n; ++s) {
            if (!f.erlaubt[static_cast<std::size_t>(s)]) continue;
            addiere(s, s + f.dauer, 1);
            if (f.pauseBis >= f.pauseVon) addiere(s + aussenVon, s + aussenBis, -1);
        }
    }
    long long zahl = 0;
    for (int t = 0; t < m_n; ++t) {
        zahl += diff[static_cast<std::size_t>(t)];
        // `zahl` is the running sum of the differences, the number of shifts reaching interval t.
        if (zahl <= 0 && koepfe[static_cast<std::size_t>(t)] > 0) return t;
    }
    return -1;
}

Spalte Schichtraum::Bilde(int regel, int beginn, int pause) const {
    const Regel& r = m_regeln[static_cast<std::size_t>(regel)];
    Spalte s{regel, beginn, pause, r.BezahlteStunden() * r.kosten, Abgedeckt(r, m_bedarf, beginn, pause, m_umlaufend)};
    // Only the cost is scaled; the coverage stays in heads.
    s.kosten *= m_faktor;
    return s;
}

// summe[k]: the prices (0 for negative ones) of intervals 0 to k-1, past the
// end wrapping round.
void Schichtraum::Prefix(const std::vector<double>& preise, std::vector<double>& summe) const {
    // With wrapping the sums run over two horizons so a shift starting near the end reads past n
    // without index arithmetic.
    const std::size_t laenge = static_cast<std::size_t>(m_umlaufend ? 2 * m_n : m_n);
    summe.assign(laenge + 1, 0.0);
    for (std::size_t k = 0; k < laenge; ++k)
        summe[k + 1] = summe[k] + std::max(0.0, preise[k % static_cast<std::size_t>(m_n)]);
}

// For every rule and every `schritt`-th allowed start: the break position
// worth most under the running sums `summe` and the shift's worth.
template <class F>
void Schichtraum::JederBeginn(const std::vector<double>& summe, int schritt, F&& f) const {
    for (std::size_t ri = 0; ri < m_formen.size(); ++ri) {
        const Form& form = m_formen[ri];
        int zaehler = 0;
        for (int s = 0; s < m_n; ++s) {
            // The counter runs per rule and advances only on allowed starts, so `schritt` thins
            // each rule's starts evenly.
            if (!form.erlaubt[static_cast<std::size_t>(s)] || zaehler++ % schritt != 0) continue;
            const auto S = [&](int o) { return summe[static_cast<std::size_t>(s + std::min(o, form.dauer))]; };
            double abzug = 0;
            int pause = -1;
            for (int q = form.pauseVon; q <= form.pauseBis; ++q) {
                const double a = S(q + form.pause) - S(q);
                // Keeps the break position whose intervals are worth least, the first of equals;
                // without a break range the loop does not run and the shift's whole sum is its
                // worth.
                if (pause < 0 || a < abzug) {
                    abzug = a;
                    pause = q;
                }
            }
            f(static_cast<int>(ri), s, pause, S(form.dauer) - S(0) - abzug);
        }
    }
}

// Collects every shift whose scaled cost lies below its worth under the prices, with that negative
// reduced cost, and the largest worth-to-cost ratio seen, infinite for a free shift of positive
// worth.
void Schichtraum::Preise(const std::vector<double>& preise, std::vector<Angebot>& neu,
                         double& hoechsterAnteil) const {
    std::vector<double> summe;
    Prefix(preise, summe);
    hoechsterAnteil = 0;
    JederBeginn(summe, 1, [&](int ri, int s, int pause, double wert) {
        const double kosten = m_formen[static_cast<std::size_t>(ri)].kosten * m_faktor;
        if (wert > 0) hoechsterAnteil = std::max(hoechsterAnteil, kosten > 0 ? wert / kosten : kUnendlich);
        // E.g. cost 8 and worth 10 give reduced cost -2; the tolerance scales with the cost so
        // rounding noise is not offered.
        if (kosten - wert < -1e-9 * std::max(1.0, kosten)) neu.push_back({kosten - wert, ri, s, pause});
    });
}

void Schichtraum::Stichprobe(const std::vector<int>& koepfe, std::size_t nichtnull, std::vector<Angebot>& aus) const {
    long long laenge = 0;
    for (const Form& f : m_formen)
        laenge += static_cast<long long>(std::count(f.erlaubt.begin(), f.erlaubt.end(), 1)) * (f.dauer - f.pause);
    // Spreads the sample to about one shift per needed interval: e.g. 10000 working intervals over
    // all starts and 50 intervals needing heads give every 201st start.
    const int schritt = static_cast<int>(std::max<long long>(1, laenge / static_cast<long long>(std::max<std::size_t>(nichtnull, 1)) + 1));
    std::vector<double> summe;
    // With the heads as prices, the break goes where the fewest heads are needed.
    Prefix(std::vector<double>(koepfe.begin(), koepfe.end()), summe);
    JederBeginn(summe, schritt, [&](int ri, int s, int pause, double) { aus.push_back({0, ri, s, pause}); });
}

// Walks the intervals in order, adding the shift with the lowest cost per short interval covered
// until each is covered or leaving it short is cheaper; returns false when `weiter` asks to stop,
// with the shifts added so far kept in `dazu` and `geplant`.
bool Schichtraum::Decke(std::vector<int>& geplant, const std::vector<int>& koepfe, double fehlKosten,
                        std::vector<Angebot>& dazu, const std::function<bool()>& weiter) const {
    std::vector<int> kurz;  // short intervals among the first o of a shift
    long long schritte = 0;
    for (int t = 0; t < m_n; ++t) {
        while (geplant[static_cast<std::size_t>(t)] < koepfe[static_cast<std::size_t>(t)]) {
            // `weiter` is asked only every 64 additions, to keep its cost off the inner loop.
            if (++schritte % 64 == 0 && !weiter()) return false;
            Angebot beste{fehlKosten, -1, 0, -1};
            for (std::size_t ri = 0; ri < m_formen.size(); ++ri) {
                const Form& f = m_formen[ri];
                // Tries starts from t backwards, so each rule offers its latest allowed start that
                // can cover t with t outside the break.
                for (int zurueck = 0; zurueck < f.dauer; ++zurueck) {
                    int s = t - zurueck;
                    if (s < 0 && !m_umlaufend) break;
                    if (s < 0) s += m_n;
                    if (!f.erlaubt[static_cast<std::size_t>(s)]) continue;
                    kurz.assign(static_cast<std::size_t>(f.dauer) + 1, 0);
                    for (int o = 0; o < f.dauer; ++o) {
                        const auto i = static_cast<std::size_t>((s + o) % m_n);
                        kurz[static_cast<std::size_t>(o) + 1] = kurz[static_cast<std::size_t>(o)] + (geplant[i] < koepfe[i]);
                    }
                    const auto K = [&](int o) { return kurz[static_cast<std::size_t>(std::min(o, f.dauer))]; };
                    int besteZahl = 0, pause = -1;
                    for (int q = f.pauseBis >= f.pauseVon ? f.pauseVon : -1; q <= f.pauseBis; ++q) {
                        // The break must leave interval t at work.
                        if (q >= 0 && zurueck >= q && zurueck < q + f.pause) continue;
                        const int zahl = K(f.dauer) - (q < 0 ? 0 : K(q + f.pause) - K(q));
                        if (zahl > besteZahl) {
                            besteZahl = zahl;
                            pause = q;
                        }
                        if (q < 0) break;
                    }
                    if (besteZahl == 0) continue;  // every break lies on t: an earlier start
                    // E.g. a scaled cost of 8 that covers 4 short intervals gives a rate of 2, and
                    // it must beat `fehlKosten` or the best rate so far.
                    const double rate = f.kosten * m_faktor / besteZahl;
                    if (rate < beste.reduziert - 1e-9 * std::max(1.0, rate))
                        beste = {rate, static_cast<int>(ri), s, pause};
                    break;
                }
            }
            // The interval is left short and the walk moves on to the next one, so later intervals
            // are still covered.
            if (beste.regel < 0) break;  // left short: cheaper than any shift
            dazu.push_back(beste);
            const Form& f = m_formen[static_cast<std::size_t>(beste.regel)];
            for (int o = 0; o < f.dauer; ++o)
                if (beste.pause < 0 || o < beste.pause || o >= beste.pause + f.pause)
                    ++geplant[static_cast<std::size_t>((beste.beginn + o) % m_n)];
        }
    }
    return true;
}

}  // namespace telidor::schichten
