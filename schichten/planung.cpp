#include "schichten/planung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "schichten/aufgabe.h"

namespace telidor::schichten {

namespace {

using intern::Aufgabe;
using intern::kUnendlich;
using intern::Uhr;
// From this many shift columns in the LP on the search looks first at those it favours.
constexpr std::size_t kSpaltenEng = 4000;

double Sekunden(Uhr::time_point seit) { return std::chrono::duration<double>(Uhr::now() - seit).count(); }

bool Abgebrochen(const Einstellungen& e) { return e.abbrechen && e.abbrechen->load(); }

Uhr::duration Dauer(double sekunden) {
    // A limit of more than a year is no limit; the clock's range stays clear of overflow.
    const double s = sekunden >= 0 ? std::min(sekunden, 3.2e7) : 0.0;
    return std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(s));
}

// The factor the costs are multiplied by before Clp and CBC see them: an
// exact power of two that brings the dearest column (a shift, or a missing
// head) down to at most 2^20. Their tolerances are absolute and objective
// values near 1e20 count as infinite to them, so a plan of very dear shifts
// would end with a wrong status and bound, or in their assertions; 1 when the
// costs are already that small, so that such plans are solved as they were.
double Kostenfaktor(double hoechsteSchicht, double fehlKosten) {
    const double hoechste = std::max(hoechsteSchicht, std::isfinite(fehlKosten) ? fehlKosten : 0.0);
    int exponent = 0;
    std::frexp(hoechste, &exponent);  // hoechste < 2^exponent
    return exponent > 20 ? std::ldexp(1.0, 20 - exponent) : 1.0;
}

}  // namespace

namespace intern {

Aufgabe::Aufgabe(const Bedarf& bedarf, const std::vector<Regel>& regeln, const Einstellungen& e, Uhr::time_point frist)
    : m_bedarf(bedarf), m_regeln(regeln), m_einstellungen(e), m_start(Uhr::now()),
      m_halt(std::make_shared<Halt>(e.abbrechen, frist)) {
    PruefeRegeln(regeln, bedarf);
    PruefeUnterdeckung(e.unterdeckung);
    const long long horizont = static_cast<long long>(bedarf.Intervalle()) * bedarf.minuten;
    const bool wochen = horizont % kMinutenWoche == 0 && horizont <= kWochenHoechstens * kMinutenWoche;
    if (e.umlaufend && horizont != kMinutenTag && !wochen)
        throw Eingabefehler{"umlaufend geht nur über einen ganzen Tag oder eine ganze Woche; der Bedarf umfasst " +
                            std::to_string(horizont) + " Minuten (auch über zwei bis vier ganze Wochen)"};
}

void Aufgabe::Bereite(Uhr::time_point bis) {
    m_anzahlIntervalle = m_bedarf.Intervalle();
    m_plan.geplant.assign(static_cast<std::size_t>(m_anzahlIntervalle), 0);
    m_raum = std::make_unique<Schichtraum>(m_bedarf, m_regeln, m_einstellungen.umlaufend);
    if (m_raum->Anzahl() >= kSpaltenGross) {
        BereiteGross(bis);
        return;
    }
    m_spalten = BildeSpalten(m_bedarf, m_regeln, m_einstellungen.umlaufend);
    m_anzahlSpalten = static_cast<int>(m_spalten.size());
    m_plan.spalten = m_anzahlSpalten;
    if (!m_einstellungen.unterdeckung && Unerreichbar()) return;
    BaueProgramm();
    Startplan(bis);
}

// An interval that needs heads and that no shift reaches makes the rules
// unable to cover the requirement; no search is needed to say so. Marks the
// plan as such and the task as done.
bool Aufgabe::Unerreichbar() {
    std::vector<char> erreicht(static_cast<std::size_t>(m_anzahlIntervalle), 0);
    for (const auto& s : m_spalten)
        for (const int t : s.zeilen) erreicht[static_cast<std::size_t>(t)] = 1;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (Koepfe(t) > 0 && !erreicht[static_cast<std::size_t>(t)]) {
            m_plan.status = Status::unloesbar;
            m_plan.ersteUngedeckt = t;
            m_fertig = true;
            return true;
        }
    return false;
}

// Rows: one per interval with heads to cover; columns: the shifts, then one
// slack per row when missing heads are allowed. The costs scaled for the
// solvers, the local search set up and the LP solved (or priced in, when the
// program is large).
void Aufgabe::BaueProgramm() {
    Zeilen();
    double hoechste = 0;
    for (const auto& s : m_spalten) hoechste = std::max(hoechste, s.kosten);
    Skaliere(hoechste);
    std::vector<int> bedarf;
    for (int t = 0; t < m_anzahlIntervalle; ++t) bedarf.push_back(Koepfe(t));
    m_suche = std::make_unique<Suche>(m_spalten, bedarf, m_fehlKosten);
    for (int j = 0; j < m_anzahlSpalten; ++j) m_imLp.push_back(j);
    BaueLp();
    LoeseLp();
}

// Clp and CBC see every cost times an exact power of two (Kostenfaktor), so
// the whole search runs in those units; the plan's cost and bounds are
// divided back when it is handed out.
void Aufgabe::Skaliere(double hoechsteSchicht) {
    m_faktor = Kostenfaktor(hoechsteSchicht, m_fehlKosten);
    if (m_faktor != 1) {
        for (auto& spalte : m_spalten) spalte.kosten *= m_faktor;
        m_fehlKosten *= m_faktor;
    }
    m_skaliert = m_einstellungen;
    if (m_einstellungen.fortschritt && m_faktor != 1)
        m_skaliert.fortschritt = [this](double kosten, double schranke) {
            m_einstellungen.fortschritt(kosten / m_faktor, schranke / m_faktor);
        };
}

// Rows: one per interval with heads to cover; slack, one per row, when
// missing heads are allowed at their (unscaled) cost.
void Aufgabe::Zeilen() {
    m_fehlKosten = m_einstellungen.unterdeckung ? *m_einstellungen.unterdeckung : kUnendlich;
    m_zeileVon.assign(static_cast<std::size_t>(m_anzahlIntervalle), -1);
    int zeilen = 0;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (Koepfe(t) > 0) m_zeileVon[static_cast<std::size_t>(t)] = zeilen++;
    m_schlupf = m_einstellungen.unterdeckung ? zeilen : 0;
}

// Start: the LP dived to whole shifts (Tauche), then the LP rounded (a shift
// the LP uses k + f times taken k + 1 times when f reaches the threshold);
// each repaired and improved by local search until `bis`, the cheapest kept.
void Aufgabe::Startplan(Uhr::time_point bis) {
    const std::vector<double> lpWerte = GlobaleWerte(m_lp->getColSolution());
    double besteKosten = kUnendlich;
    const double schwellen[] = {-1, 0.5, 0.65, 0.35, 0.8, 1.0};
    for (std::size_t i = 0; i < std::size(schwellen); ++i) {
        if (i > 0 && (Uhr::now() > bis || Abgebrochen(m_einstellungen))) break;
        std::vector<double> gerundet = lpWerte;
        if (schwellen[i] < 0) {
            // The dive has up to two fifths of the time left: on a week of
            // 5-minute intervals each of its LPs takes seconds.
            const auto frist = m_halt->Frist();
            const auto halt = std::make_shared<Halt>(
                m_einstellungen.abbrechen, Uhr::now() + std::max(frist - Uhr::now(), Uhr::duration::zero()) * 2 / 5);
            std::vector<char> getragen;
            gerundet = GlobaleWerte(Tauche(*m_lp, halt, getragen).data());
            m_getragen.assign(static_cast<std::size_t>(m_anzahlSpalten), 0);
            for (std::size_t k = 0; k < m_lpSpalte.size(); ++k)
                if (m_lpSpalte[k] >= 0 && getragen[k]) m_getragen[static_cast<std::size_t>(m_lpSpalte[k])] = 1;
        }
        for (auto& v : gerundet)
            if (v - std::floor(v) >= schwellen[i] - 1e-9) v = std::ceil(v);
        m_suche->Setze(gerundet);
        m_suche->Repariere();
        m_suche->EntferneUeberfluessige();
        const auto anteil = (bis - Uhr::now()) / static_cast<int>(std::size(schwellen) - i);
        m_suche->Verbessere(Uhr::now() + std::max(anteil, Uhr::duration::zero()), m_einstellungen.abbrechen);
        if (m_suche->Kosten() < besteKosten) {
            besteKosten = m_suche->Kosten();
            m_beste = m_suche->Anzahl();
        }
    }
    m_suche->Setze(std::vector<double>(m_beste.begin(), m_beste.end()));
    if (m_skaliert.fortschritt) m_skaliert.fortschritt(m_suche->Kosten(), m_plan.lpSchranke);
}

Plan Aufgabe::Vollende(Uhr::time_point frist) {
    if (m_fertig) {
        m_plan.sekunden = Sekunden(m_start);
        return m_plan;
    }
    m_halt->SetzeFrist(frist);
    if (m_implizit) return VollendeGross(frist);
    bool bewiesen = false;
    double cbcSchranke = m_plan.lpSchranke;
    const auto rest = std::chrono::duration<double>(frist - Uhr::now()).count();
    if (m_suche->Kosten() > m_plan.lpSchranke + Genauigkeit(m_plan.lpSchranke) && rest > 0.05 &&
        !m_halt->Erreicht())
        Durchsuche(bewiesen, cbcSchranke);
    return Ergebnis(bewiesen, cbcSchranke);
}

// First, on a week, the search over the shifts the LP and its dive favour
// (LoeseEingeengt) for most of the time, where CBC finds cheaper plans within
// seconds, beside ruin and recreate on the other core; then over all shifts,
// which may prove the plan optimal.
void Aufgabe::Durchsuche(bool& bewiesen, double& cbcSchranke) {
    if (m_imLp.size() >= kSpaltenEng) {
        const auto frist = m_halt->Frist();
        const auto halt = std::make_shared<Halt>(m_einstellungen.abbrechen, Uhr::now() + (frist - Uhr::now()) * 4 / 5);
        const double startKosten = m_suche->Kosten();
        const std::vector<double> start = StartWerte();
        std::vector<char> getragen;
        for (const int j : m_imLp) getragen.push_back(m_getragen.empty() ? 0 : m_getragen[static_cast<std::size_t>(j)]);
        CbcErgebnis r;
        std::exception_ptr fehler;
        std::thread faden([&] {
            const Planungsfaden planend;  // joined before this returns
            try {
                r = LoeseEingeengt(*m_lp, static_cast<int>(m_imLp.size()), m_schlupf, start, getragen, halt, m_skaliert,
                                   startKosten, m_plan.lpSchranke);
            } catch (...) {
                fehler = std::current_exception();
            }
        });
        m_suche->Erschuettere(halt->Frist(), m_einstellungen.abbrechen);
        faden.join();
        if (fehler) std::rethrow_exception(fehler);
        if (m_suche->Kosten() < startKosten) m_beste = m_suche->Anzahl();
        Uebernimm(r);
        if (m_halt->Erreicht()) return;
    }
    const std::vector<double> start = StartWerte();
    CbcErgebnis r = LoeseMitCbc(*m_lp, static_cast<int>(m_imLp.size()), m_schlupf, start, m_halt, m_skaliert,
                                m_suche->Kosten(), m_plan.lpSchranke);
    Uebernimm(r);
    bewiesen = r.bewiesen;
    cbcSchranke = std::max(m_plan.lpSchranke, r.schranke);
}

// The best plan as the LP's columns: its shifts, then the heads it leaves
// short when that is allowed.
std::vector<double> Aufgabe::StartWerte() const {
    std::vector<double> werte;
    for (const int j : m_imLp) werte.push_back(m_beste[static_cast<std::size_t>(j)]);
    for (int t = 0; t < m_anzahlIntervalle && m_schlupf; ++t)
        if (m_zeileVon[static_cast<std::size_t>(t)] >= 0)
            werte.push_back(std::max(0, Koepfe(t) - m_suche->Geplant()[static_cast<std::size_t>(t)]));
    return werte;
}

// A plan from the solver (over the LP's shift columns) is taken when it is
// cheaper than the best, also after the repair that acts when rounding its
// values lost a head; otherwise the best stands.
void Aufgabe::Uebernimm(const CbcErgebnis& r) {
    Suche& suche = *m_suche;
    const double bisher = suche.Kosten();
    if (r.werte.empty() || !(r.kosten < bisher - Genauigkeit(bisher))) return;
    std::vector<double> alle(static_cast<std::size_t>(m_anzahlSpalten), 0.0);
    for (std::size_t k = 0; k < m_imLp.size(); ++k) alle[static_cast<std::size_t>(m_imLp[k])] = r.werte[k];
    suche.Setze(alle);
    suche.Repariere();
    if (suche.Kosten() < bisher - Genauigkeit(bisher))
        m_beste = suche.Anzahl();
    else
        suche.Setze(std::vector<double>(m_beste.begin(), m_beste.end()));
}

// The result, its cost and coverage counted anew from the shifts; optimal
// when the search proved it or the bound closes the gap.
Plan& Aufgabe::Ergebnis(bool bewiesen, double cbcSchranke) {
    Plan& plan = m_plan;
    plan.kosten = 0;
    for (int j = 0; j < m_anzahlSpalten; ++j) {
        const int a = m_beste[static_cast<std::size_t>(j)];
        if (a == 0) continue;
        const Spalte& s = m_spalten[static_cast<std::size_t>(j)];
        plan.schichten.push_back({s.regel, s.beginn, s.pause, a});
        plan.kosten += a * (s.kosten / m_faktor);
        plan.bezahlteStunden += a * m_regeln[static_cast<std::size_t>(s.regel)].BezahlteStunden();
        for (const int t : s.zeilen) plan.geplant[static_cast<std::size_t>(t)] += a;
    }
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        plan.kosten += std::max(0, Koepfe(t) - plan.geplant[static_cast<std::size_t>(t)]) *
                       (m_einstellungen.unterdeckung ? *m_einstellungen.unterdeckung : 0.0);
    plan.lpSchranke /= m_faktor;
    plan.schranke = std::min(plan.kosten, cbcSchranke / m_faktor);
    const bool geschlossen = plan.kosten <= plan.schranke + Genauigkeit(plan.kosten);
    plan.status = bewiesen || geschlossen ? Status::optimal : Status::zeitlimit;
    if (plan.status == Status::optimal) plan.schranke = plan.kosten;
    plan.sekunden = Sekunden(m_start);
    if (m_einstellungen.fortschritt) m_einstellungen.fortschritt(plan.kosten, plan.schranke);
    return plan;
}

// The program over the columns in `m_imLp`, then one slack per row when
// missing heads are allowed. Rows: one per interval with heads to cover.
void Aufgabe::BaueLp() {
    std::vector<CoinBigIndex> anfang;
    std::vector<int> index;
    std::vector<double> wert, kosten, unten, oben;
    for (const int j : m_imLp) {
        const Spalte& s = m_spalten[static_cast<std::size_t>(j)];
        anfang.push_back(static_cast<CoinBigIndex>(index.size()));
        for (const int t : s.zeilen)
            if (m_zeileVon[static_cast<std::size_t>(t)] >= 0) {
                index.push_back(m_zeileVon[static_cast<std::size_t>(t)]);
                wert.push_back(1.0);
            }
        kosten.push_back(s.kosten);
        unten.push_back(0);
        oben.push_back(kUnendlich);
    }
    std::vector<double> zeileUnten, zeileOben;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (m_zeileVon[static_cast<std::size_t>(t)] >= 0) {
            zeileUnten.push_back(Koepfe(t));
            zeileOben.push_back(kUnendlich);
        }
    for (int r = 0; r < m_schlupf; ++r) {
        anfang.push_back(static_cast<CoinBigIndex>(index.size()));
        index.push_back(r);
        wert.push_back(1.0);
        kosten.push_back(m_fehlKosten);
        unten.push_back(0);
        oben.push_back(zeileUnten[static_cast<std::size_t>(r)]);
    }
    anfang.push_back(static_cast<CoinBigIndex>(index.size()));
    const int n = static_cast<int>(m_imLp.size());
    m_lp = std::make_unique<OsiClpSolverInterface>();
    m_lp->messageHandler()->setLogLevel(0);
    m_lp->getModelPtr()->setLogLevel(0);
    m_lp->loadProblem(n + m_schlupf, static_cast<int>(zeileUnten.size()), anfang.data(), index.data(), wert.data(),
                      unten.data(), oben.data(), kosten.data(), zeileUnten.data(), zeileOben.data());
    for (int j = 0; j < n; ++j) m_lp->setInteger(j);
    m_nichtnull = index.size() - static_cast<std::size_t>(m_schlupf);
    m_drin.assign(static_cast<std::size_t>(m_anzahlSpalten), 0);
    for (const int j : m_imLp) m_drin[static_cast<std::size_t>(j)] = 1;
    m_lpSpalte = m_imLp;
    m_lpSpalte.resize(m_imLp.size() + static_cast<std::size_t>(m_schlupf), -1);
}

// Values of the LP's columns spread over all shift columns.
std::vector<double> Aufgabe::GlobaleWerte(const double* lpWerte) const {
    std::vector<double> w(static_cast<std::size_t>(m_anzahlSpalten), 0.0);
    for (std::size_t k = 0; k < m_lpSpalte.size(); ++k)
        if (m_lpSpalte[k] >= 0) w[static_cast<std::size_t>(m_lpSpalte[k])] = lpWerte[k];
    return w;
}

// The LP relaxation, stopped at the deadline or on cancel. Its bound is the
// LP's optimum; a run cut short leaves a bound from its row prices instead.
void Aufgabe::LoeseLp() {
    BindeHalt(*m_lp, m_halt);
    m_halt->Zuruecksetzen();
    // The dual simplex, called as it is: Clp's presolve looks at no clock
    // (minutes on a week of 5-minute intervals), and its initialSolve prints
    // to standard output when a run is cut short, into the calculator's plan.
    m_lp->getModelPtr()->dual(0);
    if (m_lp->isProvenOptimal() && !m_halt->LpWurdeGestoppt()) {
        m_plan.lpSchranke = m_lp->getObjValue();
        return;
    }
    m_plan.lpSchranke = SchrankeAusPreisen(m_lp->getRowPrice());
    m_plan.hinweis = kLpUnfertig;
}

// A lower bound from any prices of the rows: non-negative prices, scaled down
// until no shift is worth more than it costs, are a feasible dual of the
// covering program (a missing head, when allowed, is priced at most at its
// cost), and a dual's value bounds every plan from below.
double Aufgabe::SchrankeAusPreisen(const double* preise) const {
    const auto preis = [&](int zeile) { return preise ? std::max(0.0, preise[zeile]) : 0.0; };
    double teiler = 1;
    for (const Spalte& s : m_spalten) {
        double wert = 0;
        for (const int t : s.zeilen)
            if (const int z = m_zeileVon[static_cast<std::size_t>(t)]; z >= 0) wert += preis(z);
        if (wert <= 0) continue;
        if (!(s.kosten > 0)) return 0;
        teiler = std::max(teiler, wert / s.kosten);
    }
    double schranke = 0;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (const int z = m_zeileVon[static_cast<std::size_t>(t)]; z >= 0)
            schranke += Koepfe(t) * std::min(preis(z) / teiler, m_fehlKosten);
    return std::isfinite(schranke) ? schranke : 0.0;
}

}  // namespace intern

double Plan::LueckeProzent() const {
    if (kosten <= schranke) return 0;
    return 100.0 * (kosten - schranke) / (schranke > 0 ? schranke : kosten);
}

Plan Plane(const Bedarf& bedarf, const std::vector<Regel>& regeln, const Einstellungen& e) {
    const Planungsfaden faden;
    const auto start = Uhr::now();
    const auto frist = start + Dauer(e.zeitlimit);
    Aufgabe a(bedarf, regeln, e, frist);
    a.Bereite(std::min(frist, start + Dauer(e.zeitlimit / 10)));
    return a.Vollende(frist);
}

std::vector<Plan> PlaneMehrere(const std::vector<Bedarf>& bedarfe, const std::vector<Regel>& regeln,
                               const Einstellungen& e) {
    const Planungsfaden faden;
    const auto start = Uhr::now();
    const auto frist = start + Dauer(e.zeitlimit);
    std::vector<std::unique_ptr<Aufgabe>> aufgaben;
    for (const auto& b : bedarfe) aufgaben.push_back(std::make_unique<Aufgabe>(b, regeln, e, frist));

    // The start plans on every core, each within a tenth of the time.
    const auto bis = std::min(frist, start + Dauer(e.zeitlimit / 10));
    std::atomic<std::size_t> naechste{0};
    std::vector<std::exception_ptr> fehler(aufgaben.size());
    const auto arbeite = [&] {
        const Planungsfaden helferfaden;  // this helper thread too
        for (std::size_t i; (i = naechste++) < aufgaben.size();) {
            try {
                aufgaben[i]->Bereite(bis);
            } catch (...) {
                fehler[i] = std::current_exception();
            }
        }
    };
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helfer;
    for (unsigned k = 1; k < std::min<std::size_t>(kerne, aufgaben.size()); ++k) helfer.emplace_back(arbeite);
    arbeite();
    for (auto& h : helfer) h.join();
    for (const auto& f : fehler)
        if (f) std::rethrow_exception(f);

    // Then the searches one after another with all their threads, each given
    // an equal share of the time left.
    std::vector<Plan> plaene;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const Uhr::duration anteil = (frist - Uhr::now()) / static_cast<int>(aufgaben.size() - i);
        plaene.push_back(aufgaben[i]->Vollende(Uhr::now() + std::max(anteil, Uhr::duration::zero())));
    }
    return plaene;
}

}  // namespace telidor::schichten
