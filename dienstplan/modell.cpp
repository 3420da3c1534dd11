/*
 * Builds and loads a Clp linear model of a roster in one of two forms. The first is an integer
 * model for chosen persons over the open days [von, bis), with every other cell held from a given
 * assignment. The second is a relaxed model over the whole horizon, in which each group of alike
 * persons shares one column per day and type. Construction runs in a fixed order: the day-and-type
 * columns first, so that column j is entry j of m_x; then each person's rows with their extra
 * columns; then the cover rows with their shortfall and surplus columns; and last, Laden passes
 * the collected triplets to the solver. Tag is the shared step that turns "p works on day i" into
 * columns or a constant, whether the day is open, held, or before the horizon. werte turns an
 * assignment into column values, and uebernimm writes a solution back.
 */
#include "dienstplan/modell.h"

#include <CoinPackedMatrix.hpp>
#include <algorithm>
#include <limits>

namespace telidor::dienstplan {

namespace {
// The value of an open side of a row or column; Zeile drops a row whose two sides both take it.
constexpr double kUnendlich = std::numeric_limits<double>::infinity();
}

Modell::Modell(const Regelwerk& r, const std::vector<int>& personen, int von, int bis, const Zuteilung& fest)
    : m_r(r), m_personen(personen), m_von(von), m_bis(bis), m_fest(fest) {
    // m_lokal maps a person's global index to its position in the model, -1 for a person held
    // outside; Tag, Person and Bedarf use it to find columns in m_xVon.
    m_lokal.assign(static_cast<std::size_t>(r.personen()), -1);
    for (std::size_t i = 0; i < personen.size(); ++i) m_lokal[static_cast<std::size_t>(personen[i])] = static_cast<int>(i);
    // Columns come before rows because the rows read m_xVon, and the binaries must take the first
    // column indices so that column j matches m_x[j], as werte and uebernimm assume.
    Spalten(personen);
    for (const int p : personen) Person(p);
    Bedarf();
    Laden();
}

// Each group is represented by its first member, all T days are open, and `frei` is the held
// assignment; since Laden marks no column integer here, the model is a relaxation.
Modell::Modell(const Regelwerk& r, const std::vector<std::vector<int>>& gruppen, const Zuteilung& frei)
    : m_r(r), m_von(0), m_bis(r.tage()), m_fest(frei), m_gruppen(gruppen) {
    m_lokal.assign(static_cast<std::size_t>(r.personen()), -1);
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        m_personen.push_back(gruppen[i].front());
        m_lokal[static_cast<std::size_t>(gruppen[i].front())] = static_cast<int>(i);
    }
    Gruppenspalten();
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        // m_faktor holds the group's size while its rows are built, so Zeile scales their bounds
        // and a weekend column may reach it; it returns to 1 before the cover rows, which count
        // heads directly.
        m_faktor = static_cast<double>(gruppen[i].size());
        Person(gruppen[i].front());
    }
    m_faktor = 1;
    Bedarf();
    Laden();
}

void Modell::Spalten(const std::vector<int>& personen) {
    const Regelwerk& r = m_r;
    const Zuteilung& fest = m_fest;
    // breite is the number of open days; m_xVon has one entry per model person, open day and type,
    // -1 where no column exists.
    const int S = r.arten(), T = r.tage(), von = m_von, bis = m_bis, breite = bis - von;
    // The binaries: what each person may work on each free day, less what a
    // held neighbouring day bans.
    m_xVon.assign(personen.size() * static_cast<std::size_t>(std::max(breite, 0)) * S, -1);
    for (std::size_t i = 0; i < personen.size(); ++i) {
        const int p = personen[i];
        for (int d = von; d < bis; ++d)
            for (int s = 0; s < S; ++s) {
                // Only held days just before or just after the window are checked here, at
                // distances 1 and 2; successions between two open days are left to the rows in
                // Person.
                bool ok = r.erlaubt(p, d, s);
                for (int abstand = 1; abstand <= 2 && ok; ++abstand) {
                    const int vor = d - abstand, nach = d + abstand;
                    if (vor >= 0 && vor < von && fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(vor)] >= 0)
                        ok = !r.verboten(fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(vor)], s, abstand);
                    if (ok && nach >= bis && nach < T && fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(nach)] >= 0)
                        ok = !r.verboten(s, fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(nach)], abstand);
                }
                if (!ok) continue;
                // Working is priced against the day off: the wishes' weights
                // (and the change against the roster to stay close to). A
                // pinned shift is worked: its binary is held at 1.
                const double kosten = static_cast<double>(r.wunschKosten(p, d, s) - r.wunschKosten(p, d, -1));
                // A type pinned by the rules gets lower bound 1, so it must be worked.
                m_xVon[(i * breite + (d - von)) * S + s] = Spalte(r.fest(p, d) == s ? 1 : 0, 1, kosten);
                m_x.push_back({p, d, s});
            }
        for (int d = von; d < bis; ++d) m_konstante += static_cast<double>(r.wunschKosten(p, d, -1));
    }
}

void Modell::Gruppenspalten() {
    const int S = m_r.arten(), T = m_r.tage();
    // One entry per group, day and type, since the grouped model spans all T days.
    m_xVon.assign(m_gruppen.size() * static_cast<std::size_t>(T) * S, -1);
    for (std::size_t i = 0; i < m_gruppen.size(); ++i)
        for (int d = 0; d < T; ++d) {
            // A member's work against the day off: what it saves (a wish to
            // work kept) is at most the most it can save that day, counted as
            // saved; what it costs is at least the cheapest member's cost.
            for (const int q : m_gruppen[i]) {
                long long ersparnis = 0;
                for (int s = 0; s < S; ++s)
                    if (m_r.erlaubt(q, d, s)) ersparnis = std::min(ersparnis, m_r.wunschKosten(q, d, s) - m_r.wunschKosten(q, d, -1));
                m_konstante += static_cast<double>(m_r.wunschKosten(q, d, -1) + ersparnis);
            }
            for (int s = 0; s < S; ++s) {
                int erlaubt = 0, fest = 0;
                double kosten = kUnendlich;
                for (const int q : m_gruppen[i]) {
                    if (!m_r.erlaubt(q, d, s)) continue;
                    ++erlaubt;
                    fest += m_r.fest(q, d) == s;
                    // Each group column costs the smallest non-negative difference among its
                    // allowed members.
                    kosten = std::min(kosten, static_cast<double>(std::max(0LL, m_r.wunschKosten(q, d, s) - m_r.wunschKosten(q, d, -1))));
                }
                if (erlaubt == 0) continue;
                // Bounds: at least the members pinned to s that day, at most the members allowed
                // it.
                m_xVon[(i * T + d) * S + s] = Spalte(fest, erlaubt, kosten);
                m_x.push_back({m_gruppen[i].front(), d, s});
            }
        }
}

void Modell::Laden() {
    // Triplet form: the row indices, column indices and values collected by Zeile. setDimensions
    // then sets the size, so that a column appearing in no row still counts.
    CoinPackedMatrix matrix(false, m_zeilenIndex.data(), m_spaltenIndex.data(), m_elemente.data(),
                            static_cast<CoinBigIndex>(m_elemente.size()));
    matrix.setDimensions(static_cast<int>(m_zeileUnten.size()), spalten());
    // Log level 0 keeps the solver silent.
    m_lp.messageHandler()->setLogLevel(0);
    m_lp.loadProblem(matrix, m_unten.data(), m_oben.data(), m_kosten.data(), m_zeileUnten.data(), m_zeileOben.data());
    // Only the plain model marks its first binaere() columns integer.
    if (m_gruppen.empty())
        for (int j = 0; j < binaere(); ++j) m_lp.setInteger(j);
}

std::vector<std::vector<int>> Modell::Gruppen(const Regelwerk& r) {
    std::vector<std::vector<int>> gruppen;
    // Persons are alike when their time and run limits, weekends, skills and the roster before the
    // horizon agree; per-type limits are summed over a group in MaxSchichten.
    const auto gleich = [&](int a, int b) {
        const dienstplan::Person& x = r.problem().personal[static_cast<std::size_t>(a)];
        const dienstplan::Person& y = r.problem().personal[static_cast<std::size_t>(b)];
        return x.minZeit == y.minZeit && x.maxZeit == y.maxZeit && x.maxFolgetage == y.maxFolgetage &&
               x.minFolgetage == y.minFolgetage && x.minFolgefrei == y.minFolgefrei && x.maxWochenenden == y.maxWochenenden &&
               x.faehigkeiten == y.faehigkeiten && r.vorher(a) == r.vorher(b);
    };
    for (int p = 0; p < r.personen(); ++p) {
        // First fit: each person joins the first group whose first member is alike, else opens a
        // new one. Persons are visited in index order, so front() is the group's lowest index.
        auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const auto& v) { return gleich(v.front(), p); });
        if (g == gruppen.end())
            gruppen.push_back({p});
        else
            g->push_back(p);
    }
    return gruppen;
}

// Appends a column with its bounds and cost; the returned index is its position among the solver's
// columns.
int Modell::Spalte(double unten, double oben, double kosten) {
    m_unten.push_back(unten);
    m_oben.push_back(oben);
    m_kosten.push_back(kosten);
    return static_cast<int>(m_unten.size()) - 1;
}

void Modell::Zeile(const Ausdruck& a, double unten, double oben) {
    // A row without columns or bounds binds nothing (and a free row upsets Clp's presolve).
    if (a.terme.empty() || (unten == -kUnendlich && oben == kUnendlich)) return;
    // Each term becomes one triplet in the new row; bounds are shifted by the expression's
    // constant.
    const int zeile = static_cast<int>(m_zeileUnten.size());
    for (const auto& [spalte, faktor] : a.terme) {
        m_zeilenIndex.push_back(zeile);
        m_spaltenIndex.push_back(spalte);
        m_elemente.push_back(faktor);
    }
    // A group's row is its members' summed: bounds and constants times their number.
    m_zeileUnten.push_back(m_faktor * (unten - a.konstante));
    m_zeileOben.push_back(m_faktor * (oben - a.konstante));
}

// Adds "p works on day i", times faktor, to a. A day before the horizon reads vorher as a
// constant, an open day of a model person adds each type's column, and any other day reads the
// held assignment as a constant.
void Modell::Tag(Ausdruck& a, int p, int i, double faktor) const {
    const int lokal = m_lokal[static_cast<std::size_t>(p)];
    if (i < 0) {
        const auto& vor = m_r.vorher(p);
        // vorher is read from its end. With 3 days stored, i = -1 maps to j = 2 and i = -3 to j =
        // 0; i = -4 gives j = -1, which adds nothing, as if the day were off.
        const int j = static_cast<int>(vor.size()) + i;
        if (j >= 0 && vor[static_cast<std::size_t>(j)] >= 0) a.konstante += faktor;
    } else if (i >= m_von && i < m_bis && lokal >= 0) {
        const int S = m_r.arten();
        for (int s = 0; s < S; ++s)
            if (const int j = m_xVon[(static_cast<std::size_t>(lokal) * (m_bis - m_von) + (i - m_von)) * S + s]; j >= 0)
                a.terme.emplace_back(j, faktor);
    } else if (m_fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] >= 0) {
        a.konstante += faktor;
    }
}

void Modell::Person(int p) {
    const dienstplan::Person& person = m_r.problem().personal[static_cast<std::size_t>(p)];
    const int S = m_r.arten(), T = m_r.tage(), V = static_cast<int>(m_r.vorher(p).size());
    const std::size_t lokal = static_cast<std::size_t>(m_lokal[static_cast<std::size_t>(p)]);
    // Valid only for von ≤ d < bis; yields -1 where no column was made.
    const auto x = [&](int d, int s) { return m_xVon[(lokal * (m_bis - m_von) + (d - m_von)) * S + s]; };
    const auto& fest = m_fest[static_cast<std::size_t>(p)];

    // One shift a day; no banned type the day after or the day after next.
    for (int d = m_von; d < m_bis; ++d) {
        Ausdruck a;
        Tag(a, p, d, 1);
        // In a group the bound is the number of members free to work that day; dividing by
        // m_faktor cancels Zeile's scaling. For example, 3 free in a group of 4 gives 0.75 × 4 =
        // 3.
        Zeile(a, -kUnendlich, m_gruppen.empty() ? 1.0 : Verfuegbar(p, d) / m_faktor);
        // Each row is x(d,s) plus every banned type at d + abstand, at most 1, and is built only
        // when both days are open.
        for (int abstand = 1; abstand <= 2 && d + abstand < m_bis; ++abstand)
            for (int s = 0; s < S; ++s) {
                if (x(d, s) < 0) continue;
                Ausdruck b;
                for (int t = 0; t < S; ++t)
                    if (m_r.verboten(s, t, abstand) && x(d + abstand, t) >= 0) b.terme.emplace_back(x(d + abstand, t), 1);
                if (b.terme.empty()) continue;
                b.terme.emplace_back(x(d, s), 1);
                Zeile(b, -kUnendlich, 1);
            }
    }
    // Shifts per type and paid time, the held days counted in.
    Ausdruck zeit;
    std::vector<Ausdruck> jeArt(static_cast<std::size_t>(S));
    // Held days outside the window enter as constants, so the limits cover the whole horizon.
    for (int d = 0; d < T; ++d)
        for (int s = 0; s < S; ++s) {
            const double dauer = m_r.problem().arten[static_cast<std::size_t>(s)].dauer;
            if (d >= m_von && d < m_bis) {
                if (const int j = x(d, s); j >= 0) {
                    jeArt[static_cast<std::size_t>(s)].terme.emplace_back(j, 1);
                    zeit.terme.emplace_back(j, dauer);
                }
            } else if (fest[static_cast<std::size_t>(d)] == s) {
                jeArt[static_cast<std::size_t>(s)].konstante += 1;
                zeit.konstante += dauer;
            }
        }
    for (int s = 0; s < S; ++s)
        if (const double max = MaxSchichten(p, s); max >= 0) Zeile(jeArt[static_cast<std::size_t>(s)], -kUnendlich, max);
    Zeile(zeit, person.minZeit, person.maxZeit ? *person.maxZeit : kUnendlich);

    // Max_Folgetage: every M + 1 days in a row that reach into the horizon
    // hold a day off, the days before it counted.
    if (person.maxFolgetage && *person.maxFolgetage > 0) {
        const int M = *person.maxFolgetage;
        // Each window of M + 1 days must touch [von, bis) and end by T - 1, and it may start in
        // the days before, down to -V. For example, M = 5, V = 3 and von = 0 give a first window
        // of -3 to 2.
        for (int a = std::max(-V, m_von - M); a <= std::min(T - 1 - M, m_bis - 1); ++a) {
            if (a + M < 0) continue;
            Ausdruck e;
            for (int i = a; i <= a + M; ++i) Tag(e, p, i, 1);
            Zeile(e, -kUnendlich, M);
        }
    }
    // Min_Folgetage and Min_Folgefrei: a run that starts on day d lasts k more
    // days, unless it reaches the end of the horizon. A run whose start is not
    // known (the first day known) is exempt.
    const auto mindestens = [&](int m, bool arbeit) {
        if (m < 2) return;
        // d starts one after the first known day, so d - 1 is known, and d runs up to bis so that
        // a run leaving the last open day is checked. k stops at T - 1, so a run cut by the
        // horizon's end is not forced. For example, with m = 3 and work, a run starting on d
        // forces d + 1 and d + 2 to be worked.
        for (int d = std::max(-V + 1, m_von - m + 1); d <= std::min(T - 1, m_bis); ++d)
            for (int k = 1; k < m && d + k <= T - 1; ++k) {
                // Work: y_d - y_{d-1} - y_{d+k} <= 0; off: the same of 1 - y, so -y_d + y_{d-1} + y_{d+k} <= 1.
                Ausdruck e;
                // v flips the signs for runs of days off.
                const double v = arbeit ? 1 : -1;
                Tag(e, p, d, v);
                Tag(e, p, d - 1, -v);
                Tag(e, p, d + k, -v);
                Zeile(e, -kUnendlich, arbeit ? 0 : 1);
            }
    };
    mindestens(person.minFolgetage, true);
    mindestens(person.minFolgefrei, false);

    // Max_Wochenenden: a weekend with a day in the horizon is worked when its
    // Saturday or Sunday is; a Saturday just before the horizon counts.
    if (person.maxWochenenden) {
        Ausdruck summe;
        const int beginn = m_r.problem().beginn;
        // a starts at -1, so a Saturday just before the horizon, with its Sunday on day 0, is
        // counted.
        for (int a = -1; a < T; ++a) {
            if (Wochentag(beginn + a) != 5) continue;
            bool fix = false, frei = false;
            std::vector<int> tage;
            for (int i = a; i <= a + 1; ++i) {
                if (i < -V || i >= T) continue;
                Ausdruck y;
                Tag(y, p, i, 1);
                // A worked held day makes the weekend worked: it adds 1 to the sum and needs no
                // column.
                if (y.konstante > 0) fix = true;
                if (!y.terme.empty()) tage.push_back(i);
                frei = frei || !y.terme.empty();
            }
            if (fix) {
                summe.konstante += 1;
            } else if (frei) {
                // The weekend indicator w lies between 0 and the group's size; the rows w - y_i ≥
                // 0 raise it when either open day is worked. The day pairs are stored so that
                // werte can set w.
                const int w = Spalte(0, m_faktor, 0);
                m_wochenenden.push_back({w, {}});
                for (const int i : tage) {
                    Ausdruck e;
                    Tag(e, p, i, -1);
                    e.terme.emplace_back(w, 1);
                    Zeile(e, 0, kUnendlich);
                    m_wochenenden.back().second.emplace_back(p, i);
                }
                summe.terme.emplace_back(w, 1);
            }
        }
        // Worked weekends are at most maxWochenenden, which in a group is multiplied by its size.
        Zeile(summe, -kUnendlich, *person.maxWochenenden);
    }
}

// Counts the members of p's group that are allowed at least one type on day d.
double Modell::Verfuegbar(int p, int d) const {
    int n = 0;
    for (const int q : m_gruppen[static_cast<std::size_t>(m_lokal[static_cast<std::size_t>(p)])]) {
        bool kann = false;
        for (int s = 0; s < m_r.arten() && !kann; ++s) kann = m_r.erlaubt(q, d, s);
        n += kann;
    }
    return n;
}

// For a group, the members' limits are summed and divided by m_faktor, which Zeile multiplies
// back. For example, limits 4 and 6 in a group of 2 give 5, so the row bound is 10; one member at
// -1 leaves the type unbounded.
double Modell::MaxSchichten(int p, int s) const {
    if (m_gruppen.empty()) return m_r.problem().personal[static_cast<std::size_t>(p)].maxSchichten[static_cast<std::size_t>(s)];
    // The group's shifts of the type are bounded only when each member's are.
    double summe = 0;
    for (const int q : m_gruppen[static_cast<std::size_t>(m_lokal[static_cast<std::size_t>(p)])]) {
        const int max = m_r.problem().personal[static_cast<std::size_t>(q)].maxSchichten[static_cast<std::size_t>(s)];
        if (max < 0) return -1;
        summe += max;
    }
    return summe / m_faktor;
}

void Modell::Bedarf() {
    const int S = m_r.arten();
    for (int d = m_von; d < m_bis; ++d)
        for (int s = 0; s < S; ++s) {
            const Regelwerk::Zelle& z = m_r.zelle(d, s);
            // A cell with both weights at 0 gets no row, so its cover is not constrained.
            if (z.unter == 0 && z.ueber == 0) continue;
            Ausdruck e;
            // Persons outside the model who are held on s that day reduce the need to rest.
            int fest = 0;
            for (int p = 0; p < m_r.personen(); ++p) {
                if (const int lokal = m_lokal[static_cast<std::size_t>(p)]; lokal >= 0) {
                    if (const int j = m_xVon[(static_cast<std::size_t>(lokal) * (m_bis - m_von) + (d - m_von)) * S + s]; j >= 0)
                        e.terme.emplace_back(j, 1);
                } else if (m_fest[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] == s) {
                    ++fest;
                }
            }
            // With no model column for the cell there is nothing to decide, so no row is made.
            if (e.terme.empty()) continue;
            const int rest = z.bedarf - fest;
            Zelle zelle{d, s, rest, -1, -1};
            if (rest > 0 && z.unter > 0) {
                zelle.unter = Spalte(0, rest, static_cast<double>(z.unter));
                e.terme.emplace_back(zelle.unter, 1);
            }
            if (z.ueber > 0) {
                zelle.ueber = Spalte(0, kUnendlich, static_cast<double>(z.ueber));
                e.terme.emplace_back(zelle.ueber, -1);
            }
            // The row is the sum of x plus unter minus ueber. It is bounded below by rest only
            // with a shortfall column and above only with a surplus column. For example, bedarf 3
            // with one held person gives rest 2; one scheduled person leaves unter at 1, priced by
            // z.unter.
            Zeile(e, zelle.unter >= 0 ? rest : -kUnendlich, zelle.ueber >= 0 ? rest : kUnendlich);
            m_zellen.push_back(zelle);
        }
}

// Column values for assignment z: a binary is 1 where z has that type, a weekend column is 1 when
// any linked day is worked, and the slacks come from the model persons' head count h against rest.
// For example, rest 2 and h 3 give ueber 1 and unter 0.
std::vector<double> Modell::werte(const Zuteilung& z) const {
    std::vector<double> w(static_cast<std::size_t>(spalten()), 0.0);
    for (std::size_t j = 0; j < m_x.size(); ++j)
        w[j] = z[static_cast<std::size_t>(m_x[j].p)][static_cast<std::size_t>(m_x[j].d)] == m_x[j].s;
    for (const auto& [spalte, tage] : m_wochenenden)
        for (const auto& [p, i] : tage)
            if (z[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] >= 0) w[static_cast<std::size_t>(spalte)] = 1;
    for (const Zelle& zelle : m_zellen) {
        int h = 0;
        for (const int p : m_personen) h += z[static_cast<std::size_t>(p)][static_cast<std::size_t>(zelle.d)] == zelle.s;
        if (zelle.unter >= 0) w[static_cast<std::size_t>(zelle.unter)] = std::max(0, zelle.rest - h);
        if (zelle.ueber >= 0) w[static_cast<std::size_t>(zelle.ueber)] = std::max(0, h - zelle.rest);
    }
    return w;
}

void Modell::uebernimm(const double* werte, Zuteilung& z) const {
    // The model persons' open days are cleared first, so a day whose columns are all at 0.5 or
    // below ends as a day off.
    for (const int p : m_personen)
        for (int d = m_von; d < m_bis; ++d) z[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] = -1;
    for (std::size_t j = 0; j < m_x.size(); ++j)
        if (werte[j] > 0.5) z[static_cast<std::size_t>(m_x[j].p)][static_cast<std::size_t>(m_x[j].d)] = m_x[j].s;
}

}  // namespace telidor::dienstplan
