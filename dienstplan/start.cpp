#include "dienstplan/start.h"

#include <algorithm>
#include <limits>

namespace telidor::dienstplan {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Runs of working days and days off over the known days (those before the
// horizon first): the first day of a run too long or too short. A run that
// begins on the first known day or reaches the end of the horizon may be
// shorter than its minimum.
std::optional<int> Laeufe(const Person& m, const std::vector<int>& vor, const std::vector<int>& tage) {
    const int V = static_cast<int>(vor.size()), T = static_cast<int>(tage.size());
    const auto arbeitet = [&](int i) { return i < 0 ? vor[U(i + V)] >= 0 : tage[U(i)] >= 0; };
    for (int i = -V; i < T;) {
        int e = i;
        while (e + 1 < T && arbeitet(e + 1) == arbeitet(i)) ++e;
        const int laenge = e - i + 1;
        if (arbeitet(i) && m.maxFolgetage && e >= 0 && laenge > *m.maxFolgetage) return std::max(0, i);
        const int min = arbeitet(i) ? m.minFolgetage : m.minFolgefrei;
        if (e >= -1 && i != -V && e != T - 1 && laenge < min) return std::max(0, i);
        i = e + 1;
    }
    return std::nullopt;
}

int Wochenenden(const Regelwerk& r, const std::vector<int>& vor, const std::vector<int>& tage) {
    const int V = static_cast<int>(vor.size()), T = r.tage();
    int n = 0;
    for (int sa = -1; sa < T; ++sa) {
        if (Wochentag(r.problem().beginn + sa) != 5) continue;
        const bool samstag = sa >= 0 ? tage[U(sa)] >= 0 : (V > 0 && vor[U(V - 1)] >= 0);
        n += samstag || (sa + 1 < T && tage[U(sa + 1)] >= 0);
    }
    return n;
}

}  // namespace

std::optional<int> Regelbruch(const Regelwerk& r, int p, const std::vector<int>& tage) {
    const Person& m = r.problem().personal[U(p)];
    const int T = r.tage(), S = r.arten();
    std::vector<int> anzahl(U(S), 0);
    long long zeit = 0;
    for (int d = 0; d < T; ++d) {
        const int s = tage[U(d)], f = r.fest(p, d);
        if (f != kUngenannt && f != s) return d;
        if (s < 0) continue;
        if (s >= S || !r.erlaubt(p, d, s)) return d;
        for (int abstand = 1; abstand <= 2 && d - abstand >= 0; ++abstand)
            if (const int v = tage[U(d - abstand)]; v >= 0 && r.verboten(v, s, abstand)) return d;
        ++anzahl[U(s)];
        zeit += r.problem().arten[U(s)].dauer;
    }
    if (auto d = Laeufe(m, r.vorher(p), tage)) return d;
    for (int s = 0; s < S; ++s)
        if (m.maxSchichten[U(s)] >= 0 && anzahl[U(s)] > m.maxSchichten[U(s)]) return T;
    if (zeit < m.minZeit || (m.maxZeit && zeit > *m.maxZeit)) return T;
    if (m.maxWochenenden && Wochenenden(r, r.vorher(p), tage) > *m.maxWochenenden) return T;
    return std::nullopt;
}

namespace {

// What the days so far leave a person on the next day.
struct Stand {
    bool arbeit = false;  // the last known day was worked
    int lauf = 0;         // days of that run; 0: nothing known
    bool vorn = true;     // the run began on the first known day
    long long zeit = 0;
    int wochenenden = 0, samstag = -10;  // weekends worked, the last one's Saturday
    std::vector<int> anzahl;
};

class Gierig {
public:
    explicit Gierig(const Regelwerk& r)
        : m_r(r), m_P(r.personen()), m_T(r.tage()), m_S(r.arten()), m_z(U(m_P), std::vector<int>(U(m_T), -1)) {}
    Zuteilung los();

private:
    const Person& person(int p) const { return m_r.problem().personal[U(p)]; }
    int dauer(int s) const { return m_r.problem().arten[U(s)].dauer; }
    int vorgestern(int p, int d, int abstand) const {
        if (d - abstand >= 0) return m_z[U(p)][U(d - abstand)];
        const auto& vor = m_r.vorher(p);
        const int i = static_cast<int>(vor.size()) + d - abstand;
        return i >= 0 ? vor[U(i)] : -1;
    }
    void anfangen(int p);
    bool darf(int p, int d, int s) const;
    bool haeltDurch(int p, int d, int s) const;
    int samstagVon(int d) const {
        const int w = Wochentag(m_r.problem().beginn + d);
        return w == 5 ? d : w == 6 ? d - 1 : -10;
    }
    void tag(int d);
    double gewinn(int p, int d, int s, const std::vector<int>& rest) const;
    double anteil(int p, int d, int s) const;
    void setze(int p, int d, int s);

    const Regelwerk& m_r;
    int m_P, m_T, m_S;
    Zuteilung m_z;
    std::vector<Stand> m_stand;
};

void Gierig::anfangen(int p) {
    Stand st;
    st.anzahl.assign(U(m_S), 0);
    const auto& vor = m_r.vorher(p);
    const int V = static_cast<int>(vor.size());
    for (int i = 0; i < V; ++i) {
        const bool a = vor[U(i)] >= 0;
        if (i > 0 && a == st.arbeit) {
            ++st.lauf;
        } else {
            st.arbeit = a;
            st.lauf = 1;
            st.vorn = i == 0;
        }
    }
    if (V > 0 && vor.back() >= 0 && Wochentag(m_r.problem().beginn - 1) == 5) {
        st.wochenenden = 1;
        st.samstag = -1;
    }
    m_stand.push_back(std::move(st));
}

// The person may work type `s` on day `d` after the days before.
bool Gierig::darf(int p, int d, int s) const {
    const Person& m = person(p);
    const Stand& st = m_stand[U(p)];
    if (!m_r.erlaubt(p, d, s)) return false;
    for (int abstand = 1; abstand <= 2; ++abstand)
        if (const int v = vorgestern(p, d, abstand); v >= 0 && m_r.verboten(v, s, abstand)) return false;
    if (m.maxSchichten[U(s)] >= 0 && st.anzahl[U(s)] >= m.maxSchichten[U(s)]) return false;
    if (m.maxZeit && st.zeit + dauer(s) > *m.maxZeit) return false;
    if (m.maxFolgetage && st.arbeit && st.lauf >= *m.maxFolgetage) return false;
    if (const int sa = samstagVon(d); sa > -10 && sa != st.samstag && m.maxWochenenden && st.wochenenden >= *m.maxWochenenden)
        return false;
    return true;
}


// A run begun on day `d` with type `s` can last its Min_Folgetage: each of the
// following days has a type the rules leave after the one before.
bool Gierig::haeltDurch(int p, int d, int s) const {
    const Person& m = person(p);
    const Stand& st = m_stand[U(p)];
    if (st.arbeit && st.lauf > 0) return true;
    long long zeit = st.zeit + dauer(s);
    for (int k = 1, vor = s; k < m.minFolgetage && d + k < m_T; ++k) {
        int weiter = -1;
        for (int t = 0; t < m_S && weiter < 0; ++t)
            if (m_r.erlaubt(p, d + k, t) && !m_r.verboten(vor, t, 1) && (!m.maxZeit || zeit + dauer(t) <= *m.maxZeit))
                weiter = t;
        if (weiter < 0) return false;
        zeit += dauer(weiter);
        vor = weiter;
    }
    return true;
}

// What a head of type `s` brings on the day: the weight of a head short
// while heads are missing, less the weight over after, less the wishes.
double Gierig::gewinn(int p, int d, int s, const std::vector<int>& rest) const {
    const Regelwerk::Zelle& z = m_r.zelle(d, s);
    const double deckung = rest[U(s)] > 0 ? static_cast<double>(z.unter) : -static_cast<double>(z.ueber);
    return deckung - static_cast<double>(m_r.wunschKosten(p, d, s) - m_r.wunschKosten(p, d, -1));
}

// How far ahead of an even share of their paid time the person would be.
double Gierig::anteil(int p, int d, int s) const {
    const Person& m = person(p);
    const double ziel = m.maxZeit ? *m.maxZeit : std::max(1, m.minZeit) * 1.5;
    return static_cast<double>(m_stand[U(p)].zeit + dauer(s)) / std::max(1.0, ziel * (d + 1) / m_T);
}

void Gierig::setze(int p, int d, int s) { m_z[U(p)][U(d)] = s; }

void Gierig::tag(int d) {
    std::vector<int> rest(U(m_S));
    for (int s = 0; s < m_S; ++s) rest[U(s)] = m_r.zelle(d, s).bedarf;
    std::vector<char> fertig(U(m_P), 0);
    // First who has no choice: a pin, a run below its minimum, paid time
    // that cannot wait; then who may not work.
    for (int p = 0; p < m_P; ++p) {
        const Person& m = person(p);
        const Stand& st = m_stand[U(p)];
        const int f = m_r.fest(p, d);
        const bool frei = f == -1 || (m.maxFolgetage && st.arbeit && st.lauf >= *m.maxFolgetage) ||
                          (!st.arbeit && st.lauf > 0 && !st.vorn && st.lauf < m.minFolgefrei);
        const long long fehlt = m.minZeit - st.zeit;
        const bool eilig = fehlt > 0 && fehlt * 7 >= static_cast<long long>(m_T - d) * 4 * 8 * 60;
        const bool muss = f >= 0 || (st.arbeit && !st.vorn && st.lauf < m.minFolgetage) || (eilig && !frei);
        if (f >= 0) {
            setze(p, d, f);
            --rest[U(f)];
            fertig[U(p)] = 1;
        } else if (frei) {
            fertig[U(p)] = 1;
        } else if (muss) {
            int beste = -1;
            for (int s = 0; s < m_S; ++s)
                if (darf(p, d, s) && (beste < 0 || gewinn(p, d, s, rest) > gewinn(p, d, beste, rest))) beste = s;
            if (beste >= 0) {
                setze(p, d, beste);
                --rest[U(beste)];
            }
            fertig[U(p)] = 1;
        }
    }
    // Then the best head at a time while one brings more than it costs.
    for (;;) {
        int bp = -1, bs = -1;
        double bg = 0, ba = 0;
        for (int p = 0; p < m_P; ++p) {
            if (fertig[U(p)]) continue;
            for (int s = 0; s < m_S; ++s) {
                const double g = gewinn(p, d, s, rest);
                if (g <= 0 || g < bg || !darf(p, d, s)) continue;
                const double a = anteil(p, d, s);
                if (bp >= 0 && g == bg && a >= ba) continue;
                if (!haeltDurch(p, d, s)) continue;
                bp = p, bs = s, bg = g, ba = a;
            }
        }
        if (bp < 0) break;
        setze(bp, d, bs);
        --rest[U(bs)];
        fertig[U(bp)] = 1;
    }
}

Zuteilung Gierig::los() {
    for (int p = 0; p < m_P; ++p) anfangen(p);
    for (int d = 0; d < m_T; ++d) {
        tag(d);
        for (int p = 0; p < m_P; ++p) {
            Stand& st = m_stand[U(p)];
            const int s = m_z[U(p)][U(d)];
            if (st.lauf > 0 && (s >= 0) == st.arbeit) {
                ++st.lauf;
            } else {
                st.vorn = st.lauf == 0;
                st.arbeit = s >= 0;
                st.lauf = 1;
            }
            if (s < 0) continue;
            st.zeit += dauer(s);
            ++st.anzahl[U(s)];
            if (const int sa = samstagVon(d); sa > -10 && sa != st.samstag) {
                st.samstag = sa;
                ++st.wochenenden;
            }
        }
    }
    return m_z;
}

}  // namespace

Zuteilung GierigerPlan(const Regelwerk& r) { return Gierig(r).los(); }

namespace {

// What a cell of the cover costs with `h` heads.
long long Zellkosten(const Regelwerk::Zelle& z, int h) {
    return std::max(0, z.bedarf - h) * z.unter + std::max(0, h - z.bedarf) * z.ueber;
}

// One round over the days; true when a change was kept.
bool TagweiseRunde(const Regelwerk& r, Zuteilung& z, std::vector<int>& geplant, const std::function<bool()>& weiter) {
    const int P = r.personen(), T = r.tage(), S = r.arten();
    bool besser = false;
    const auto zelle = [&](int d, int s) -> int& { return geplant[U(d) * U(S) + U(s)]; };
    for (int d = 0; d < T; ++d) {
        if (d % 16 == 0 && !weiter()) return false;
        for (int p = 0; p < P; ++p) {
            auto& reihe = z[U(p)];
            // One day, or two in a row the same (a run of two begun or ended).
            for (int tage = 1; tage <= 2 && d + tage <= T; ++tage)
                for (int v = -1; v < S; ++v) {
                    long long delta = 0;
                    bool gleich = true;
                    for (int i = d; i < d + tage; ++i) {
                        const int alt = reihe[U(i)];
                        gleich = gleich && v == alt;
                        if (v >= 0 && !r.erlaubt(p, i, v)) delta = 1LL << 40;
                        delta += r.wunschKosten(p, i, v) - r.wunschKosten(p, i, alt);
                        if (alt >= 0 && alt != v)
                            delta += Zellkosten(r.zelle(i, alt), zelle(i, alt) - 1) - Zellkosten(r.zelle(i, alt), zelle(i, alt));
                        if (v >= 0 && alt != v)
                            delta += Zellkosten(r.zelle(i, v), zelle(i, v) + 1) - Zellkosten(r.zelle(i, v), zelle(i, v));
                    }
                    if (gleich || delta >= 0) continue;
                    const std::vector<int> vorher(reihe.begin() + d, reihe.begin() + d + tage);
                    std::fill(reihe.begin() + d, reihe.begin() + d + tage, v);
                    if (Regelbruch(r, p, reihe)) {
                        std::copy(vorher.begin(), vorher.end(), reihe.begin() + d);
                        continue;
                    }
                    for (int i = 0; i < tage; ++i) {
                        if (vorher[U(i)] >= 0) --zelle(d + i, vorher[U(i)]);
                        if (v >= 0) ++zelle(d + i, v);
                    }
                    besser = true;
                }
        }
    }
    return besser;
}

}  // namespace

void Tagweise(const Regelwerk& r, Zuteilung& z, const std::function<bool()>& weiter) {
    const int S = r.arten();
    std::vector<int> geplant(U(r.tage()) * U(S), 0);
    for (const auto& reihe : z)
        for (int d = 0; d < r.tage(); ++d)
            if (reihe[U(d)] >= 0) ++geplant[U(d) * U(S) + U(reihe[U(d)])];
    while (weiter() && TagweiseRunde(r, z, geplant, weiter)) {
    }
}

}  // namespace telidor::dienstplan
