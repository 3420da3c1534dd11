/*
 * Checks a roster against the problem's rules apart from the solver. PruefePerson walks one
 * person's days, with the days known from before the horizon put in front, and returns one message
 * per broken hard rule. Pruefe runs it for every row and, only when nothing is broken, adds the
 * cover deviations and every person's PersonKosten into the objective. Datensaetze splits CSV-like
 * text into numbered records for the test inputs.
 */
#include "tests/dienstplan/pruefer.h"

#include <algorithm>
#include <map>

namespace telidor::dienstplan::test {

namespace {

// The person's known days, those before the horizon first: the shift type or -1.
std::vector<int> Folge(const Problem& p, int person, const std::vector<int>& tage, int& bekannteVorher) {
    // Days before the horizon are used only when the problem holds a row for this person. Their
    // count becomes V, so index i+V is day i of the horizon and negative i reach back.
    std::vector<int> folge;
    bekannteVorher = 0;
    if (p.vorher && static_cast<std::size_t>(person) < p.vorher->schichten.size())
        folge = p.vorher->schichten[static_cast<std::size_t>(person)];
    bekannteVorher = static_cast<int>(folge.size());
    folge.insert(folge.end(), tage.begin(), tage.end());
    return folge;
}

}  // namespace

std::vector<std::string> PruefePerson(const Problem& p, int person, const std::vector<int>& tage) {
    std::vector<std::string> f;
    const Person& m = p.personal[static_cast<std::size_t>(person)];
    const auto melde = [&](int tag, const std::string& was) {
        f.push_back(m.name + " " + DatumText(p.beginn + tag) + ": " + was);
    };
    const int T = p.tage;
    // A wrong length ends the check at once, since every later step indexes tage by day.
    if (static_cast<int>(tage.size()) != T) {
        f.push_back(m.name + ": " + std::to_string(tage.size()) + " Tage statt " + std::to_string(T));
        return f;
    }
    int V = 0;
    const std::vector<int> folge = Folge(p, person, tage, V);
    const auto arbeitet = [&](int i) { return folge[static_cast<std::size_t>(i + V)] >= 0; };  // i from -V

    std::map<int, int> jeArt;
    long long zeit = 0;
    for (int d = 0; d < T; ++d) {
        const int s = tage[static_cast<std::size_t>(d)];
        // An out-of-range type also ends the check, because the lookups below would index p.arten
        // with it.
        if (s < -1 || s >= static_cast<int>(p.arten.size())) {
            melde(d, "keine Schichtart " + std::to_string(s));
            return f;
        }
        if (s < 0) continue;
        const Schichtart& a = p.arten[static_cast<std::size_t>(s)];
        ++jeArt[s];
        zeit += a.dauer;
        if (!a.faehigkeit.empty() && std::find(m.faehigkeiten.begin(), m.faehigkeiten.end(), a.faehigkeit) == m.faehigkeiten.end())
            melde(d, a.name + " ohne die Fähigkeit " + a.faehigkeit);
        for (const Wunsch& w : p.wuensche)
            if (w.person == person && w.art == Art::frei && w.tag == p.beginn + d) melde(d, "arbeitet am freien Tag");
    }
    for (const Festlegung& fest : p.fest)
        if (const int d = fest.tag - p.beginn; fest.person == person && d >= 0 && d < T && tage[static_cast<std::size_t>(d)] != fest.schicht)
            melde(d, "hält die Festlegung aus Zeile " + std::to_string(fest.zeile) + " nicht ein");
    // A maximum below zero sets no limit for that type.
    for (const auto& [s, n] : jeArt)
        if (const int max = m.maxSchichten[static_cast<std::size_t>(s)]; max >= 0 && n > max)
            f.push_back(m.name + ": " + std::to_string(n) + " mal " + p.arten[static_cast<std::size_t>(s)].name);
    if (zeit < m.minZeit || (m.maxZeit && zeit > *m.maxZeit)) f.push_back(m.name + ": Zeit " + Uhrzeit(static_cast<int>(zeit)));

    // Every pair of shifts up to three days apart, one of them in the horizon.
    for (int i = -V; i < T; ++i)
        for (int j = std::max(i + 1, 0); j < T && j <= i + 3; ++j) {
            // Times are minutes from the start of day 0, and days before the horizon give negative
            // values. For example, an 8-hour shift at 22:00 on day 0 ends at 1800 and a 06:00
            // shift on day 1 begins at 1800; the gap of 0 is below a rest time of 660. Pairs lying
            // wholly before the horizon are skipped, since j starts at 0.
            const int s = folge[static_cast<std::size_t>(i + V)], t = folge[static_cast<std::size_t>(j + V)];
            if (s < 0 || t < 0) continue;
            const Schichtart& a = p.arten[static_cast<std::size_t>(s)];
            const Schichtart& b = p.arten[static_cast<std::size_t>(t)];
            const long long ende = static_cast<long long>(i) * kMinutenTag + a.beginn + a.dauer;
            const long long beginn = static_cast<long long>(j) * kMinutenTag + b.beginn;
            if (beginn - ende < p.ruhezeit || beginn < ende) melde(j, b.name + " zu kurz nach " + a.name);
            // The ban list applies only to the directly following day.
            if (j == i + 1 && std::find(a.nichtDanach.begin(), a.nichtDanach.end(), t) != a.nichtDanach.end())
                melde(j, b.name + " nach " + a.name + " verboten");
        }

    // The runs of working days and days off over the known days.
    for (int i = -V; i < T;) {
        // A run grows while the working state matches its first day, and it never grows past the
        // last horizon day.
        int e = i;
        while (e + 1 < T && arbeitet(e + 1) == arbeitet(i)) ++e;
        const int laenge = e - i + 1;
        // A run touching the first known day or the end of the horizon may go on beyond what is
        // known, so its minimum is not judged. A working run that is too long is still reported
        // when it reaches into the horizon.
        const bool randVorn = i == -V, randHinten = e == T - 1;
        if (arbeitet(i) && m.maxFolgetage && e >= 0 && laenge > *m.maxFolgetage)
            melde(e, std::to_string(laenge) + " Arbeitstage in Folge");
        const int min = arbeitet(i) ? m.minFolgetage : m.minFolgefrei;
        // Runs that end before day -1 are left alone. A run ending at day -1 is judged, because
        // day 0 begins a new run.
        if (e >= -1 && !randVorn && !randHinten && laenge < min)
            melde(i, std::to_string(laenge) + (arbeitet(i) ? " Arbeitstage" : " freie Tage") + " in Folge");
        i = e + 1;
    }

    if (m.maxWochenenden) {
        int wochenenden = 0;
        // Weekday 5 is taken as Saturday. Starting from day -1 counts a weekend whose Sunday is
        // day 0, with that Saturday counted only if it is a known day; a Saturday on the last day
        // has no Sunday inside.
        for (int sa = -1; sa < T; ++sa) {
            if (Wochentag(p.beginn + sa) != 5) continue;
            const bool samstag = sa >= -V && arbeitet(sa), sonntag = sa + 1 < T && arbeitet(sa + 1);
            wochenenden += samstag || sonntag;
        }
        if (wochenenden > *m.maxWochenenden) f.push_back(m.name + ": " + std::to_string(wochenenden) + " Wochenenden");
    }
    return f;
}

Befund Pruefe(const Problem& p, const Zuteilung& z) {
    Befund b;
    if (z.size() != p.personal.size()) {
        b.fehler.push_back("Zeilen: " + std::to_string(z.size()));
        return b;
    }
    for (std::size_t q = 0; q < z.size(); ++q) {
        const auto f = PruefePerson(p, static_cast<int>(q), z[q]);
        b.fehler.insert(b.fehler.end(), f.begin(), f.end());
    }
    // Once any hard rule is broken, the objective is left at 0.
    if (!b.fehler.empty()) return b;
    for (const Deckung& c : p.bedarf) {
        const int d = c.tag - p.beginn;
        if (d < 0 || d >= p.tage) continue;
        long long geplant = 0;
        // Each comparison adds 1 for every person on that type that day.
        for (const auto& reihe : z) geplant += reihe[static_cast<std::size_t>(d)] == c.schicht;
        b.zielwert += std::max(0LL, c.bedarf - geplant) * c.gewichtUnter + std::max(0LL, geplant - c.bedarf) * c.gewichtUeber;
    }
    for (std::size_t q = 0; q < z.size(); ++q) b.zielwert += PersonKosten(p, static_cast<int>(q), z[q]);
    return b;
}

long long PersonKosten(const Problem& p, int person, const std::vector<int>& tage) {
    long long kosten = 0;
    // Free-day wishes are hard rules checked in PruefePerson and cost nothing here. A wish with no
    // shift (schicht < 0) is met by any shift. A wish of art aus costs its weight when it is met;
    // any other wish costs its weight when it is not met.
    for (const Wunsch& w : p.wuensche) {
        const int d = w.tag - p.beginn;
        if (w.person != person || d < 0 || d >= p.tage || w.art == Art::frei) continue;
        const int s = tage[static_cast<std::size_t>(d)];
        const bool gegeben = w.schicht < 0 ? s >= 0 : s == w.schicht;
        if (gegeben == (w.art == Art::aus)) kosten += w.gewicht;
    }
    if (p.vorlage && static_cast<std::size_t>(person) < p.vorlage->size())
        for (int d = 0; d < p.tage; ++d) {
            // Template days set to kUngenannt are not compared; every other day whose type differs
            // adds aenderungsgewicht once.
            const int alt = (*p.vorlage)[static_cast<std::size_t>(person)][static_cast<std::size_t>(d)];
            if (alt != kUngenannt && alt != tage[static_cast<std::size_t>(d)]) kosten += p.aenderungsgewicht;
        }
    return kosten;
}

std::vector<Datensatz> Datensaetze(const std::string& text) {
    std::vector<Datensatz> z;
    long long zeile = 0;
    std::size_t anfang = 0;
    // Every line raises zeile, empty ones included, so record numbers match the text lines.
    // "a;;b\n\nc" gives {a, "", b} as record 1 and {c} as record 3. A final newline leaves an
    // empty last piece, and that piece is skipped.
    while (anfang <= text.size()) {
        const auto ende = text.find('\n', anfang);
        const std::string l = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        ++zeile;
        if (!l.empty()) {
            Datensatz d{{}, zeile};
            std::size_t a = 0;
            for (;;) {
                const auto b = l.find(';', a);
                d.felder.push_back(l.substr(a, b == std::string::npos ? std::string::npos : b - a));
                if (b == std::string::npos) break;
                a = b + 1;
            }
            z.push_back(d);
        }
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    return z;
}

}  // namespace telidor::dienstplan::test
