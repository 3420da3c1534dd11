#include "dienstplan/planung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <thread>

#include "dienstplan/bewertung.h"
#include "dienstplan/cbc.h"
#include "dienstplan/modell.h"
#include "dienstplan/start.h"
#include "texte/echo.h"

namespace telidor::dienstplan {

namespace {

using Uhr = std::chrono::steady_clock;

// The whole program goes to CBC when it is this small; larger ones only
// through neighbourhoods.
constexpr int kGanzBinaere = 20000;

Uhr::duration Dauer(double sekunden) {
    const double s = sekunden >= 0 ? std::min(sekunden, 3.2e7) : 0.0;
    return std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(s));
}

double Rest(Uhr::time_point frist) { return std::chrono::duration<double>(frist - Uhr::now()).count(); }

// A bound of an integer objective: the next whole number, allowing for the
// LP's rounding.
long long Aufgerundet(double schranke) { return static_cast<long long>(std::ceil(schranke - 1e-6)); }

class Suche {
public:
    Suche(const Problem& p, const Einstellungen& e)
        : m_r(p), m_e(e), m_start(Uhr::now()), m_frist(m_start + Dauer(e.zeitlimit)) {}

    Dienstplan los();

private:
    bool vorbei() const { return (m_e.abbrechen && m_e.abbrechen->load()) || Uhr::now() >= m_frist; }
    bool ersteZuteilung();
    bool gierig();
    bool repariere(int p, Zuteilung& z, std::mt19937& zufall) const;
    bool ganzePerson(int p);
    // No roster for person `p` alone: why, as the planner is told.
    void KeinePersonenzuteilung(int p, bool unloesbar);
    void schranke();
    long long schrankeJetzt() {
        m_plan.schranke = std::max(m_plan.schranke, m_lpSchranke.load());
        return m_plan.schranke;
    }
    void ganz();
    void nachbarschaften();
    void parallel();
    // A neighbourhood for a worker: its people on the days [von, bis).
    struct Auftrag {
        std::vector<int> personen;
        int von = 0, bis = 0;
        Zuteilung ergebnis;  // the roster with the worker's solution, empty when none
        bool bewiesen = false;
    };
    std::vector<Auftrag> auftraege(const std::vector<int>& reihe, int arbeiter, double ziel);
    void uebernimm(std::vector<Auftrag>& a);
    void einzeln(Uhr::time_point bis);
    // Solves the program of `personen` on [von, bis) from the current roster;
    // true when it proved that no cheaper one exists there.
    bool versuche(const std::vector<int>& personen, int von, int bis, Uhr::time_point bis_, bool schnell = false);
    void melde() const {
        if (m_e.fortschritt) m_e.fortschritt(m_plan.zielwert, std::min(m_plan.schranke, m_plan.zielwert));
    }

    Regelwerk m_r;
    const Einstellungen& m_e;
    Uhr::time_point m_start, m_frist;
    Dienstplan m_plan;
    std::mt19937 m_zufall{1};
    // Large problems: the bound's LP runs beside the search on its own
    // thread and raises `m_lpSchranke` when it is solved.
    bool gross() const { return static_cast<long long>(m_r.personen()) * m_r.tage() * m_r.arten() > kGanzBinaere; }
    void schrankeDaneben();
    Zuteilung m_frei;
    std::unique_ptr<Modell> m_schrankenmodell;
    std::atomic<long long> m_lpSchranke{0};
    std::jthread m_schrankenfaden;
};

// A large problem starts from the day-by-day roster; the days of a person
// that break a rule there are solved again as that person's program on a
// window around the break, held elsewhere, the window doubled until it holds.
// The people to repair are shared out over the worker threads, each on its
// own copy of the roster: a person's rules concern their own days only.
bool Suche::gierig() {
    m_plan.zuteilung = GierigerPlan(m_r);
    std::vector<int> kaputt;
    for (int p = 0; p < m_r.personen(); ++p)
        if (Regelbruch(m_r, p, m_plan.zuteilung[static_cast<std::size_t>(p)])) kaputt.push_back(p);
    const int arbeiter = std::clamp(m_e.threads, 1, 8);
    std::vector<Zuteilung> kopien(static_cast<std::size_t>(arbeiter), m_plan.zuteilung);
    std::vector<char> heil(kaputt.size(), 0);
    const auto arbeite = [&](int k) {
        std::mt19937 zufall(static_cast<unsigned>(k + 1));
        for (std::size_t i = static_cast<std::size_t>(k); i < kaputt.size(); i += static_cast<std::size_t>(arbeiter))
            heil[i] = repariere(kaputt[i], kopien[static_cast<std::size_t>(k)], zufall);
    };
    {
        std::vector<std::jthread> faeden;
        for (int k = 1; k < arbeiter; ++k) faeden.emplace_back(arbeite, k);
        arbeite(0);
    }
    for (std::size_t i = 0; i < kaputt.size(); ++i) {
        const auto p = static_cast<std::size_t>(kaputt[i]);
        m_plan.zuteilung[p] = kopien[i % static_cast<std::size_t>(arbeiter)][p];
        if (!heil[i] && !ganzePerson(kaputt[i])) return false;
    }
    // Then single days changed while that is cheaper (a tenth of a second
    // for a year of 150 people).
    Tagweise(m_r, m_plan.zuteilung, [this] { return !vorbei(); });
    m_plan.zielwert = m_plan.startwert = Zielwert(m_r, m_plan.zuteilung);
    return true;
}

bool Suche::repariere(int p, Zuteilung& z, std::mt19937& zufall) const {
    const int T = m_r.tage();
    auto& reihe = z[static_cast<std::size_t>(p)];
    for (int breite = 14, versuche = 0; versuche < 40; ++versuche) {
        const auto bruch = Regelbruch(m_r, p, reihe);
        if (!bruch) return true;
        const int mitte = *bruch < T ? *bruch : std::uniform_int_distribution<int>(0, T - 1)(zufall);
        const int von = std::clamp(mitte - breite / 2, 0, std::max(0, T - breite)), bis = std::min(T, von + breite);
        Modell m(m_r, {p}, von, bis, z);
        const CbcLauf l = LoeseParallel(m.lp(), {}, Uhr::now() + Dauer(std::max(2.0, breite / 14.0)), nullptr);
        if (l.gefunden) {
            m.uebernimm(l.werte.data(), z);
        } else if (breite >= T) {
            return false;
        } else {
            breite = std::min(T, breite * 2);
        }
    }
    return false;
}

// Repair failed: the person's whole program, as for small problems.
bool Suche::ganzePerson(int p) {
    const int T = m_r.tage();
    auto& reihe = m_plan.zuteilung[static_cast<std::size_t>(p)];
    std::fill(reihe.begin(), reihe.end(), -1);
    Modell m(m_r, {p}, 0, T, m_plan.zuteilung);
    const CbcLauf l = LoeseMitCbc(m.lp(), {}, Uhr::now() + Dauer(std::max(10.0, Rest(m_frist) / 4)), 1, nullptr);
    if (l.gefunden) m.uebernimm(l.werte.data(), m_plan.zuteilung);
    if (l.gefunden && !Regelbruch(m_r, p, reihe)) return true;
    KeinePersonenzuteilung(p, l.unloesbar);
    return false;
}

void Suche::KeinePersonenzuteilung(int p, bool unloesbar) {
    const Person& person = m_r.problem().personal[static_cast<std::size_t>(p)];
    m_plan.grund = "Mitarbeiter \"" + texte::Echo(person.name) + "\" (Zeile " + std::to_string(person.zeile) + "): " +
                   (unloesbar ? "keine Zuteilung hält alle harten Regeln dieser Person zugleich ein"
                              : "in der Zeit fand sich keine Zuteilung, die alle harten Regeln dieser Person einhält");
    m_plan.status = unloesbar ? Status::unloesbar : Status::zeitlimit;
}

bool Suche::ersteZuteilung() {
    const int P = m_r.personen(), T = m_r.tage();
    if (gross()) return gierig();
    m_plan.zuteilung.assign(static_cast<std::size_t>(P), std::vector<int>(static_cast<std::size_t>(T), -1));
    // Each person's days in turn, the best for the cover the others leave.
    // Without a first roster there is nothing to return: it is finished also
    // past the time limit and after Ctrl+C, each person within a second or
    // their share of the time.
    for (int p = 0; p < P; ++p) {
        const auto frist = Uhr::now() + Dauer(std::max(1.0, 0.5 * Rest(m_frist) / (P - p)));
        Modell m(m_r, {p}, 0, T, m_plan.zuteilung);
        CbcLauf l = LoeseMitCbc(m.lp(), {}, frist, 1, nullptr, {}, true);
        // A person whose rules leave few rosters: the quick search may find
        // none within its nodes; CBC's whole driver then looks longer.
        if (!l.gefunden && !l.unloesbar) l = LoeseMitCbc(m.lp(), {}, Uhr::now() + Dauer(std::max(10.0, Rest(m_frist) / (P - p))), 1, nullptr);
        if (!l.gefunden) {
            KeinePersonenzuteilung(p, l.unloesbar);
            return false;
        }
        m.uebernimm(l.werte.data(), m_plan.zuteilung);
    }
    m_plan.zielwert = m_plan.startwert = Zielwert(m_r, m_plan.zuteilung);
    return true;
}

void Suche::schranke() {
    std::vector<int> alle(static_cast<std::size_t>(m_r.personen()));
    std::iota(alle.begin(), alle.end(), 0);
    Modell m(m_r, alle, 0, m_r.tage(), m_plan.zuteilung);
    m.lp().initialSolve();
    m_plan.schranke = m.lp().isProvenOptimal() ? Aufgerundet(m.lp().getObjValue() + m.konstante()) : 0;
    m_plan.schranke = std::max(0LL, m_plan.schranke);
}

// The whole program's LP is too large here (a year of 150 people on 32
// types: 1.7 million binaries): the people with the same rules are taken
// together (Modell's groups). Its costs are all at least 0, so its constant
// (the wishes no roster can keep) is a bound at once; the LP, on a thread of
// its own until the time is up, raises it when it is solved.
void Suche::schrankeDaneben() {
    m_frei.assign(static_cast<std::size_t>(m_r.personen()), std::vector<int>(static_cast<std::size_t>(m_r.tage()), -1));
    m_schrankenmodell = std::make_unique<Modell>(m_r, Modell::Gruppen(m_r), m_frei);
    m_plan.schranke = std::max(0LL, Aufgerundet(m_schrankenmodell->konstante()));
    m_schrankenfaden = std::jthread([this] {
        Modell& m = *m_schrankenmodell;
        const auto waechter = ClpWaechter(m_frist, m_e.abbrechen);
        m.lp().getModelPtr()->passInEventHandler(waechter.get());
        m.lp().initialSolve();
        if (m.lp().isProvenOptimal()) m_lpSchranke = Aufgerundet(m.lp().getObjValue() + m.konstante());
    });
}

void Suche::ganz() {
    std::vector<int> alle(static_cast<std::size_t>(m_r.personen()));
    std::iota(alle.begin(), alle.end(), 0);
    Modell m(m_r, alle, 0, m_r.tage(), m_plan.zuteilung);
    if (m.binaere() > kGanzBinaere) return;
    const double konstante = m.konstante();
    const auto neu = [&](double ziel) {
        if (m_e.fortschritt) m_e.fortschritt(std::llround(ziel + konstante), m_plan.schranke);
    };
    // Half the time; the neighbourhoods may still improve what it leaves.
    const auto frist = Uhr::now() + (m_frist - Uhr::now()) / 2;
    const CbcLauf l = LoeseMitCbc(m.lp(), m.werte(m_plan.zuteilung), frist, m_e.threads, m_e.abbrechen, neu);
    if (l.gefunden) {
        Zuteilung z = m_plan.zuteilung;
        m.uebernimm(l.werte.data(), z);
        if (const long long w = Zielwert(m_r, z); w < m_plan.zielwert) {
            m_plan.zuteilung = std::move(z);
            m_plan.zielwert = w;
        }
    }
    if (std::isfinite(l.schranke) && std::abs(l.schranke) < 1e15)
        m_plan.schranke = std::max(m_plan.schranke, Aufgerundet(l.schranke + konstante));
    if (l.bewiesen) m_plan.schranke = std::max(m_plan.schranke, m_plan.zielwert);
    melde();
}

bool Suche::versuche(const std::vector<int>& personen, int von, int bis, Uhr::time_point frist, bool schnell) {
    Modell m(m_r, personen, von, bis, m_plan.zuteilung);
    const CbcLauf l = LoeseMitCbc(m.lp(), schnell ? std::vector<double>() : m.werte(m_plan.zuteilung), frist,
                                  m_e.threads, m_e.abbrechen, {}, schnell);
    ++m_plan.nachbarschaften;
    if (l.gefunden) {
        Zuteilung z = m_plan.zuteilung;
        m.uebernimm(l.werte.data(), z);
        if (const long long w = Zielwert(m_r, z); w < m_plan.zielwert) {
            m_plan.zuteilung = std::move(z);
            m_plan.zielwert = w;
            ++m_plan.verbesserungen;
            melde();
        }
    }
    return l.bewiesen;
}

// Each person's days once more, the best for the cover everyone else
// leaves now, in turns until a round changes nothing or the time is up.
void Suche::einzeln(Uhr::time_point bis) {
    std::vector<int> reihe(static_cast<std::size_t>(m_r.personen()));
    std::iota(reihe.begin(), reihe.end(), 0);
    for (bool besser = true; besser && !vorbei() && Uhr::now() < bis && m_plan.zielwert > m_plan.schranke;) {
        const long long vorher = m_plan.zielwert;
        std::shuffle(reihe.begin(), reihe.end(), m_zufall);
        for (const int p : reihe) {
            if (vorbei() || Uhr::now() >= bis) break;
            versuche({p}, 0, m_r.tage(), std::min(bis, Uhr::now() + Dauer(1.0)), true);
        }
        besser = m_plan.zielwert < vorher;
    }
}

void Suche::nachbarschaften() {
    const int P = m_r.personen(), T = m_r.tage(), S = std::max(1, m_r.arten());
    // The size of a neighbourhood in binaries: grows while CBC proves them
    // quickly, shrinks when one runs out of time.
    double ziel = 800;
    for (int runde = 0; !vorbei() && m_plan.zielwert > m_plan.schranke; ++runde) {
        std::vector<int> personen;
        int von = 0, bis = T;
        const double jePersonTag = S;
        if (runde % 2 == 0) {
            // A window of days for everyone.
            const int breite = std::clamp(static_cast<int>(ziel / (jePersonTag * std::max(P, 1))), 2, T);
            von = std::uniform_int_distribution<int>(0, T - breite)(m_zufall);
            bis = von + breite;
            personen.resize(static_cast<std::size_t>(P));
            std::iota(personen.begin(), personen.end(), 0);
        } else {
            // A group of people over a longer stretch.
            const int breite = std::min(T, std::max(14, T / 4));
            const int anzahl = std::clamp(static_cast<int>(ziel / (jePersonTag * breite)), std::min(P, 2), P);
            von = std::uniform_int_distribution<int>(0, T - breite)(m_zufall);
            bis = von + breite;
            personen.resize(static_cast<std::size_t>(P));
            std::iota(personen.begin(), personen.end(), 0);
            std::shuffle(personen.begin(), personen.end(), m_zufall);
            personen.resize(static_cast<std::size_t>(anzahl));
            std::sort(personen.begin(), personen.end());
        }
        const auto beginn = Uhr::now();
        const auto frist = std::min(m_frist, beginn + Dauer(std::max(2.0, 0.1 * m_e.zeitlimit)));
        const bool bewiesen = versuche(personen, von, bis, frist);
        const bool alles = bis - von == T && static_cast<int>(personen.size()) == P;
        if (bewiesen && alles) {
            m_plan.schranke = std::max(m_plan.schranke, m_plan.zielwert);
            break;
        }
        ziel = bewiesen ? std::min(ziel * 1.3, 1e6) : std::max(ziel / 1.5, 200.0);
    }
}

// Disjoint groups of people, one per worker: a window of days for every
// person of the worker's share, or a few of them over a longer stretch.
std::vector<Suche::Auftrag> Suche::auftraege(const std::vector<int>& reihe, int arbeiter, double ziel) {
    const int P = m_r.personen(), T = m_r.tage(), S = std::max(1, m_r.arten());
    std::vector<Auftrag> a(static_cast<std::size_t>(arbeiter));
    const bool fenster = std::uniform_int_distribution<int>(0, 2)(m_zufall) > 0;
    // Where to look: days drawn by what their cover and wishes cost now,
    // every day with a little chance.
    std::vector<double> gewicht(static_cast<std::size_t>(T), 1.0);
    for (const Verletzung& v : Verletzungen(m_r, m_plan.zuteilung)) gewicht[static_cast<std::size_t>(v.tag)] += static_cast<double>(v.kosten);
    std::discrete_distribution<int> tag(gewicht.begin(), gewicht.end());
    for (int k = 0; k < arbeiter; ++k) {
        Auftrag& x = a[static_cast<std::size_t>(k)];
        const int anteil = (P + arbeiter - 1 - k) / arbeiter, erster = k * (P / arbeiter) + std::min(k, P % arbeiter);
        int breite = 0, anzahl = anteil;
        if (fenster) {
            breite = std::clamp(static_cast<int>(ziel / (static_cast<double>(S) * std::max(anteil, 1))), 2, T);
        } else {
            breite = std::min(T, std::max(14, T / 8));
            anzahl = std::clamp(static_cast<int>(ziel / (static_cast<double>(S) * breite)), std::min(anteil, 2), anteil);
        }
        x.von = std::clamp(tag(m_zufall) - breite / 2, 0, T - breite);
        x.bis = x.von + breite;
        x.personen.assign(reihe.begin() + erster, reihe.begin() + erster + anzahl);
        std::sort(x.personen.begin(), x.personen.end());
    }
    return a;
}

// The workers' rosters differ from the current one in disjoint people, each
// person's days keeping the rules: every combination keeps them. The
// cheapest of all together and each alone is kept when it is cheaper.
void Suche::uebernimm(std::vector<Auftrag>& auftraege) {
    Zuteilung alle = m_plan.zuteilung;
    std::vector<std::pair<long long, const Zuteilung*>> wahl;
    for (const Auftrag& a : auftraege) {
        if (a.ergebnis.empty()) continue;
        for (const int p : a.personen) alle[static_cast<std::size_t>(p)] = a.ergebnis[static_cast<std::size_t>(p)];
        wahl.emplace_back(Zielwert(m_r, a.ergebnis), &a.ergebnis);
    }
    if (wahl.size() > 1) wahl.emplace_back(Zielwert(m_r, alle), &alle);
    for (const auto& [w, z] : wahl)
        if (w < m_plan.zielwert) {
            m_plan.zielwert = w;
            m_plan.zuteilung = *z;
            ++m_plan.verbesserungen;
        }
    melde();
}

// The neighbourhood search of large problems: in each round every worker
// thread solves its own neighbourhood from the same roster (CBC without its
// driver, one thread each), then the results are merged. The size of the
// neighbourhoods (in binaries) grows while they are proven within their
// time and shrinks when not; memory stays that of the few programs alive.
void Suche::parallel() {
    const int P = m_r.personen();
    const int arbeiter = std::clamp(m_e.threads, 1, std::max(1, std::min(P, 8)));
    std::vector<int> reihe(static_cast<std::size_t>(P));
    std::iota(reihe.begin(), reihe.end(), 0);
    double ziel = 3000;
    while (!vorbei() && m_plan.zielwert > schrankeJetzt()) {
        std::shuffle(reihe.begin(), reihe.end(), m_zufall);
        std::vector<Auftrag> a = auftraege(reihe, arbeiter, ziel);
        const auto frist = std::min(m_frist, Uhr::now() + Dauer(std::clamp(0.02 * m_e.zeitlimit, 2.0, 20.0)));
        const Zuteilung& jetzt = m_plan.zuteilung;
        const auto arbeite = [&](Auftrag& x) {
            Modell m(m_r, x.personen, x.von, x.bis, jetzt);
            const CbcLauf l = LoeseParallel(m.lp(), m.werte(jetzt), frist, m_e.abbrechen);
            x.bewiesen = l.bewiesen;
            if (!l.gefunden) return;
            x.ergebnis = jetzt;
            m.uebernimm(l.werte.data(), x.ergebnis);
        };
        {
            std::vector<std::jthread> faeden;
            for (std::size_t k = 1; k < a.size(); ++k) faeden.emplace_back(arbeite, std::ref(a[k]));
            arbeite(a[0]);
        }
        m_plan.nachbarschaften += static_cast<int>(a.size());
        const bool bewiesen = std::all_of(a.begin(), a.end(), [](const Auftrag& x) { return x.bewiesen; });
        uebernimm(a);
        // The single days around what the workers changed.
        Tagweise(m_r, m_plan.zuteilung, [this] { return !vorbei(); });
        m_plan.zielwert = Zielwert(m_r, m_plan.zuteilung);  // only cheaper changes are kept
        ziel = bewiesen ? std::min(ziel * 1.3, 60000.0) : std::max(ziel / 1.5, 500.0);
    }
}

Dienstplan Suche::los() {
    if (std::string grund = Vorpruefung(m_r); !grund.empty()) {
        m_plan.grund = grund;
        m_plan.status = Status::unloesbar;
        return m_plan;
    }
    if (!ersteZuteilung()) {
        m_plan.zuteilung.clear();
        m_plan.sekunden = std::chrono::duration<double>(Uhr::now() - m_start).count();
        return m_plan;
    }
    if (gross())
        schrankeDaneben();
    else
        schranke();
    melde();
    if (gross()) {
        parallel();
        if (m_schrankenfaden.joinable()) m_schrankenfaden.join();
        schrankeJetzt();
    } else {
        einzeln(m_start + (m_frist - m_start) * 2 / 5);
        if (!vorbei() && m_plan.zielwert > m_plan.schranke) ganz();
        if (!vorbei() && m_plan.zielwert > m_plan.schranke) nachbarschaften();
    }
    m_plan.schranke = std::min(m_plan.schranke, m_plan.zielwert);
    m_plan.status = m_plan.zielwert <= m_plan.schranke ? Status::optimal : Status::zeitlimit;
    m_plan.sekunden = std::chrono::duration<double>(Uhr::now() - m_start).count();
    melde();
    return m_plan;
}

}  // namespace

double Dienstplan::LueckeProzent() const {
    if (zielwert <= schranke) return 0;
    return 100.0 * static_cast<double>(zielwert - schranke) / static_cast<double>(schranke > 0 ? schranke : zielwert);
}

Dienstplan Plane(const Problem& p, const Einstellungen& e) { return Suche(p, e).los(); }

}  // namespace telidor::dienstplan
