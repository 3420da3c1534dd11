/*
 * Turns a roster Problem into lookup tables that the solvers query: which shift type may follow
 * which after one or two days, which type each person may work on each day, the cost of every
 * choice per person and day from wishes and from changes against a template, the pinned days, and
 * the cover wanted per day and type. The constructor fills these tables in a fixed order, because
 * Festlegen clears entries of m_erlaubt and Aenderungen adds to m_wunsch. Vorpruefung then reads
 * only these tables and the Problem. It returns the first German message describing a problem that
 * no roster can meet, or an empty string.
 */
#include <algorithm>

#include "dienstplan/problem.h"
#include "texte/echo.h"

namespace telidor::dienstplan {

Regelwerk::Regelwerk(const Problem& p) : m_p(p) {
    const int S = arten(), T = tage(), P = personen();
    // Two layers of S×S pairs, one for a gap of one day and one for a gap of two, looked up
    // through Index(s, t, abstand); 1 means type t may not come abstand days after type s.
    m_verboten.assign(static_cast<std::size_t>(2 * S * S), 0);
    for (int s = 0; s < S; ++s)
        for (int t = 0; t < S; ++t)
            for (int abstand = 1; abstand <= 2; ++abstand) {
                const Schichtart& a = p.arten[static_cast<std::size_t>(s)];
                const Schichtart& b = p.arten[static_cast<std::size_t>(t)];
                // The rest from the end of the first shift to the start of the second, over midnight.
                const int ruhe = abstand * kMinutenTag + b.beginn - (a.beginn + a.dauer);
                const bool gebannt = abstand == 1 && std::find(a.nichtDanach.begin(), a.nichtDanach.end(), t) != a.nichtDanach.end();
                // A negative rest means the shifts overlap, which stays forbidden even when
                // ruhezeit is 0. For example, if a ends 60 minutes later in its day than b begins,
                // the rest is kMinutenTag − 60 on the next day and 2·kMinutenTag − 60 on the day
                // after.
                m_verboten[Index(s, t, abstand)] = gebannt || (p.ruhezeit > 0 && ruhe < p.ruhezeit) || ruhe < 0;
            }

    // People beyond the previous roster's rows get an empty history, so the checks below see no
    // days before the horizon for them.
    m_vorher.assign(static_cast<std::size_t>(P), {});
    if (p.vorher)
        for (int q = 0; q < P && static_cast<std::size_t>(q) < p.vorher->schichten.size(); ++q)
            m_vorher[static_cast<std::size_t>(q)] = p.vorher->schichten[static_cast<std::size_t>(q)];

    // Days off, and the wishes' weights by the choice of the day.
    m_erlaubt.assign(static_cast<std::size_t>(P) * T * S, 1);
    // Each person and day has S + 1 costs: slots 0..S−1 for working a type, and slot S for a day
    // off.
    m_wunsch.assign(static_cast<std::size_t>(P) * T * (S + 1), 0);
    std::vector<char> frei(static_cast<std::size_t>(P) * T, 0);
    for (const Wunsch& w : p.wuensche) {
        const int d = w.tag - p.beginn;
        // Wishes for days outside the horizon are skipped.
        if (d < 0 || d >= T) continue;
        const std::size_t basis = (static_cast<std::size_t>(w.person) * T + d) * (S + 1);
        for (int s = 0; s <= S; ++s) {
            const bool arbeitet = s < S;
            // A wish without a type (schicht < 0) covers every working slot. An "an" wish puts its
            // weight on each slot that was not wished, and an "aus" wish on each wished one; e.g.
            // "an" with no type and weight 5 adds 5 only to the day-off slot.
            const bool gewuenscht = w.schicht < 0 ? arbeitet : s == w.schicht;
            // A frei wish adds no cost; it only marks the day, so that below no type is allowed
            // there.
            if (w.art == Art::frei)
                frei[static_cast<std::size_t>(w.person) * T + d] = 1;
            else if ((w.art == Art::an && !gewuenscht) || (w.art == Art::aus && gewuenscht))
                m_wunsch[basis + s] += w.gewicht;
        }
    }
    for (int q = 0; q < P; ++q) {
        const Person& person = p.personal[static_cast<std::size_t>(q)];
        const auto& vor = m_vorher[static_cast<std::size_t>(q)];
        const int V = static_cast<int>(vor.size());
        for (int d = 0; d < T; ++d)
            for (int s = 0; s < S; ++s) {
                const Schichtart& a = p.arten[static_cast<std::size_t>(s)];
                // A maxSchichten of 0 for the type, or a maxFolgetage of 0, forbids the type on
                // every day; a negative maxSchichten leaves it open.
                bool ok = !frei[static_cast<std::size_t>(q) * T + d] && person.maxSchichten[static_cast<std::size_t>(s)] != 0 &&
                          (!person.maxFolgetage || *person.maxFolgetage > 0);
                ok = ok && (a.faehigkeit.empty() || std::find(person.faehigkeiten.begin(), person.faehigkeiten.end(),
                                                               a.faehigkeit) != person.faehigkeiten.end());
                for (int abstand = 1; abstand <= 2 && ok; ++abstand) {
                    const int i = V + d - abstand;  // index into the days before
                    // Only the first two days look back into the previous roster, e.g. d = 0 with
                    // abstand = 2 reads vor[V − 2]; a worked day there forbids the types that may
                    // not follow it.
                    if (d - abstand < 0 && i >= 0 && vor[static_cast<std::size_t>(i)] >= 0)
                        ok = !verboten(vor[static_cast<std::size_t>(i)], s, abstand);
                }
                m_erlaubt[(static_cast<std::size_t>(q) * T + d) * S + s] = ok;
            }
    }

    // Must run after m_erlaubt is filled, since it clears entries there; Aenderungen must run
    // after the wishes, since it adds to m_wunsch.
    Festlegen();
    Aenderungen();

    m_zellen.assign(static_cast<std::size_t>(T) * S, {});
    for (const Deckung& b : p.bedarf) {
        const int d = b.tag - p.beginn;
        // Cells without a Deckung keep the default Zelle, and a later entry for the same day and
        // type replaces an earlier one.
        if (d >= 0 && d < T) m_zellen[static_cast<std::size_t>(d) * S + b.schicht] = {b.bedarf, b.gewichtUnter, b.gewichtUeber};
    }
}

void Regelwerk::Festlegen() {
    const int S = arten(), T = tage();
    // kUngenannt marks days without a pin.
    m_fest.assign(static_cast<std::size_t>(personen()) * T, kUngenannt);
    for (const Festlegung& f : m_p.fest) {
        const int d = f.tag - m_p.beginn;
        if (d < 0 || d >= T) continue;
        // A pin with schicht −1 clears every type, which leaves only a day off.
        m_fest[static_cast<std::size_t>(f.person) * T + d] = f.schicht;
        // A pinned day leaves the pinned type, if the rules allow it, or none.
        for (int s = 0; s < S; ++s)
            if (s != f.schicht) m_erlaubt[(static_cast<std::size_t>(f.person) * T + d) * S + s] = 0;
    }
}

void Regelwerk::Aenderungen() {
    // Without a template, no choice carries a change cost.
    if (!m_p.vorlage) return;
    const int S = arten(), T = tage();
    for (int q = 0; q < personen() && static_cast<std::size_t>(q) < m_p.vorlage->size(); ++q) {
        const auto& reihe = (*m_p.vorlage)[static_cast<std::size_t>(q)];
        for (int d = 0; d < T && static_cast<std::size_t>(d) < reihe.size(); ++d) {
            const int alt = reihe[static_cast<std::size_t>(d)];
            if (alt == kUngenannt) continue;
            const std::size_t basis = (static_cast<std::size_t>(q) * T + d) * (S + 1);
            for (int s = 0; s <= S; ++s)
                if ((s == S ? -1 : s) != alt) m_wunsch[basis + s] += m_p.aenderungsgewicht;
        }
    }
}

namespace {

std::string Tag(const Problem& p, int d) { return DatumText(p.beginn + d); }

// The most paid time the person can reach: the days they may work, less
// stretches between unavailable days too short for a run of Min_Folgetage,
// at most as many as Max_Folgetage leaves, filled with the longest types
// within their Max_Schichten.
long long HoechsteZeit(const Regelwerk& r, int q) {
    const Problem& p = r.problem();
    const Person& person = p.personal[static_cast<std::size_t>(q)];
    const int T = r.tage(), S = r.arten();
    std::vector<char> verfuegbar(static_cast<std::size_t>(T), 0);
    for (int d = 0; d < T; ++d)
        for (int s = 0; s < S; ++s) verfuegbar[static_cast<std::size_t>(d)] |= r.erlaubt(q, d, s);
    long long tage = 0;
    for (int d = 0; d < T;) {
        if (!verfuegbar[static_cast<std::size_t>(d)]) {
            ++d;
            continue;
        }
        int e = d;
        while (e < T && verfuegbar[static_cast<std::size_t>(e)]) ++e;
        const bool amRand = d == 0 || e == T;
        // Stretches touching the start or end may be shorter than minFolgetage, since the run may
        // go on beyond the horizon; e.g. with minFolgetage 3, an interior stretch of 2 days adds
        // nothing.
        if (amRand || e - d >= person.minFolgetage) tage += e - d;
        d = e;
    }
    // At most maxFolgetage working days fit in each block of maxFolgetage + 1 days; with T = 28
    // and maxFolgetage 6 that is at most 28 − 4 = 24 days.
    if (person.maxFolgetage) tage = std::min<long long>(tage, T - T / (*person.maxFolgetage + 1));
    std::vector<int> nachDauer;
    for (int s = 0; s < S; ++s) nachDauer.push_back(s);
    std::sort(nachDauer.begin(), nachDauer.end(), [&](int a, int b) {
        return p.arten[static_cast<std::size_t>(a)].dauer > p.arten[static_cast<std::size_t>(b)].dauer;
    });
    long long zeit = 0;
    // The longest types take the remaining days first, each limited by its maxSchichten and by the
    // number of days it is allowed.
    for (const int s : nachDauer) {
        long long tageDerArt = 0;
        for (int d = 0; d < T; ++d) tageDerArt += r.erlaubt(q, d, s);
        const int max = person.maxSchichten[static_cast<std::size_t>(s)];
        const long long n = std::min(tage, max < 0 ? tageDerArt : std::min<long long>(max, tageDerArt));
        zeit += n * p.arten[static_cast<std::size_t>(s)].dauer;
        tage -= n;
    }
    return zeit;
}

}  // namespace

namespace {

// A pin the other hard rules forbid, or two pins on following days whose
// shifts may not follow each other; empty when none.
std::string FestlegungPruefen(const Regelwerk& r) {
    const Problem& p = r.problem();
    for (const Festlegung& f : p.fest) {
        const int d = f.tag - p.beginn;
        // Pins outside the horizon and pins of a day off are not checked here.
        if (d < 0 || d >= r.tage() || f.schicht < 0) continue;
        const std::string wer = "Festlegung in Zeile " + std::to_string(f.zeile) + ": \"" +
                                texte::Echo(p.personal[static_cast<std::size_t>(f.person)].name) + "\" ";
        const std::string art = p.arten[static_cast<std::size_t>(f.schicht)].name;
        if (!r.erlaubt(f.person, d, f.schicht))
            return wer + "darf am " + Tag(p, d) + " keine Schicht " + art +
                   " arbeiten (freier Tag, Fähigkeit, Max_Schichten oder Ruhezeit nach dem vorigen Dienstplan)";
        for (int abstand = 1; abstand <= 2 && d + abstand < r.tage(); ++abstand)
            if (const int t = r.fest(f.person, d + abstand); t >= 0 && r.verboten(f.schicht, t, abstand))
                return wer + "arbeitet am " + Tag(p, d) + " " + art + ", am " + Tag(p, d + abstand) + " ist " +
                       p.arten[static_cast<std::size_t>(t)].name + " festgelegt; das verbieten Nicht_danach oder die Ruhezeit";
    }
    return {};
}

}  // namespace

std::string Vorpruefung(const Regelwerk& r) {
    const Problem& p = r.problem();
    // Pins are checked before any person, so a broken pin is reported first.
    if (std::string grund = FestlegungPruefen(r); !grund.empty()) return grund;
    for (int q = 0; q < r.personen(); ++q) {
        const Person& person = p.personal[static_cast<std::size_t>(q)];
        const std::string wer = "Mitarbeiter \"" + texte::Echo(person.name) + "\" (Zeile " + std::to_string(person.zeile) + "): ";
        // HoechsteZeit is an upper bound, so a person whose minZeit lies above it cannot reach
        // that time in any roster.
        if (const long long h = HoechsteZeit(r, q); h < person.minZeit)
            return wer + "Min_Zeit " + Uhrzeit(person.minZeit) + " ist nicht erreichbar, mit den erlaubten Schichten " +
                   "und Tagen höchstens " + Uhrzeit(static_cast<int>(h));
        const auto& vor = r.vorher(q);
        const int V = static_cast<int>(vor.size());
        int lauf = 0;
        while (lauf < V && vor[static_cast<std::size_t>(V - 1 - lauf)] >= 0) ++lauf;
        // A run begun before the horizon and shorter than Min_Folgetage goes on into it.
        if (lauf > 0 && lauf < V && lauf < person.minFolgetage)
            for (int d = 0; d < std::min(person.minFolgetage - lauf, r.tage()); ++d) {
                bool kann = false;
                for (int s = 0; s < r.arten(); ++s) kann |= r.erlaubt(q, d, s);
                // E.g. minFolgetage 4 after a run of 1 needs some type allowed on days 0, 1 and 2,
                // and the message names day 2 as the end of the run.
                if (!kann)
                    return wer + "Min_Folgetage " + std::to_string(person.minFolgetage) + ": die " + std::to_string(lauf) +
                           " Arbeitstage vor dem Beginn müssten bis " + Tag(p, person.minFolgetage - lauf - 1) +
                           " weitergehen, aber am " + Tag(p, d) + " ist keine Schicht erlaubt (frei, Fähigkeit, Ruhezeit)";
            }
        // A weekend begun before the horizon counts.
        if (person.maxWochenenden && *person.maxWochenenden == 0 && V > 0 && Wochentag(p.beginn) == 6 &&
            vor.back() >= 0)
            return wer + "Max_Wochenenden 0, aber am Samstag " + DatumText(p.beginn - 1) +
                   " vor dem Beginn ist schon gearbeitet";
    }
    // Empty when every check passes.
    return {};
}

}  // namespace telidor::dienstplan
