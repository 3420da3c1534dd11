#include "dienstplan/planung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>

#include "dienstplan/bewertung.h"
#include "dienstplan/cbc.h"
#include "dienstplan/modell.h"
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
    void schranke();
    void ganz();
    void nachbarschaften();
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
};

bool Suche::ersteZuteilung() {
    const int P = m_r.personen(), T = m_r.tage();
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
            const Person& person = m_r.problem().personal[static_cast<std::size_t>(p)];
            m_plan.grund = "Mitarbeiter \"" + texte::Echo(person.name) + "\" (Zeile " + std::to_string(person.zeile) + "): " +
                           (l.unloesbar ? "keine Zuteilung hält alle harten Regeln dieser Person zugleich ein"
                                        : "in der Zeit fand sich keine Zuteilung, die alle harten Regeln dieser Person einhält");
            m_plan.status = l.unloesbar ? Status::unloesbar : Status::zeitlimit;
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
    schranke();
    melde();
    einzeln(m_start + (m_frist - m_start) * 2 / 5);
    if (!vorbei() && m_plan.zielwert > m_plan.schranke) ganz();
    if (!vorbei() && m_plan.zielwert > m_plan.schranke) nachbarschaften();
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
