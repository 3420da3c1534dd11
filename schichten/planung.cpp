#include "planung.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

#include "cbc.h"
#include "spalten.h"
#include "suche.h"

namespace telidor::schichten {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

double Sekunden(Uhr::time_point seit) { return std::chrono::duration<double>(Uhr::now() - seit).count(); }

bool Abgebrochen(const Einstellungen& e) { return e.abbrechen && e.abbrechen->load(); }

}  // namespace

double Plan::lueckeProzent() const {
    if (kosten <= schranke) return 0;
    return 100.0 * (kosten - schranke) / (schranke > 0 ? schranke : kosten);
}

Plan Plane(const Bedarf& bedarf, const std::vector<Regel>& regeln, const Einstellungen& e) {
    const auto start = Uhr::now();
    // A limit of more than a year is no limit; the clock's range stays clear of overflow.
    const double limit = e.zeitlimit >= 0 ? std::min(e.zeitlimit, 3.2e7) : 0.0;
    const auto frist = start + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(limit));
    PruefeRegeln(regeln, bedarf);
    const long long horizont = static_cast<long long>(bedarf.intervalle()) * bedarf.minuten;
    if (e.umlaufend && horizont != kMinutenTag && horizont != kMinutenWoche)
        throw Eingabefehler{"umlaufend geht nur über einen ganzen Tag oder eine ganze Woche; der Bedarf umfasst " +
                            std::to_string(horizont) + " Minuten"};

    const std::vector<Spalte> spalten = BildeSpalten(bedarf, regeln, e.umlaufend);
    const int n = bedarf.intervalle();
    const auto m = static_cast<int>(spalten.size());
    Plan plan;
    plan.spalten = m;
    plan.geplant.assign(static_cast<std::size_t>(n), 0);

    // An interval that needs heads and that no shift reaches makes the rules
    // unable to cover the requirement; no search is needed to say so.
    if (!e.unterdeckung) {
        std::vector<char> erreicht(static_cast<std::size_t>(n), 0);
        for (const auto& s : spalten)
            for (const int t : s.zeilen) erreicht[static_cast<std::size_t>(t)] = 1;
        for (int t = 0; t < n; ++t)
            if (bedarf.koepfe[static_cast<std::size_t>(t)] > 0 && !erreicht[static_cast<std::size_t>(t)]) {
                plan.status = Status::unloesbar;
                plan.ersteUngedeckt = t;
                plan.sekunden = Sekunden(start);
                return plan;
            }
    }

    // Rows: one per interval with heads to cover; columns: the shifts, then
    // one slack per row when missing heads are allowed.
    const double fehlKosten = e.unterdeckung ? *e.unterdeckung : kUnendlich;
    std::vector<int> zeileVon(static_cast<std::size_t>(n), -1);
    int zeilen = 0;
    for (int t = 0; t < n; ++t)
        if (bedarf.koepfe[static_cast<std::size_t>(t)] > 0) zeileVon[static_cast<std::size_t>(t)] = zeilen++;
    const int schlupf = e.unterdeckung ? zeilen : 0;
    std::vector<CoinBigIndex> anfang;
    std::vector<int> index;
    std::vector<double> wert, kosten, unten, oben;
    for (const auto& s : spalten) {
        anfang.push_back(static_cast<CoinBigIndex>(index.size()));
        for (const int t : s.zeilen)
            if (zeileVon[static_cast<std::size_t>(t)] >= 0) {
                index.push_back(zeileVon[static_cast<std::size_t>(t)]);
                wert.push_back(1.0);
            }
        kosten.push_back(s.kosten);
        unten.push_back(0);
        oben.push_back(kUnendlich);
    }
    std::vector<double> zeileUnten, zeileOben;
    for (int t = 0; t < n; ++t)
        if (zeileVon[static_cast<std::size_t>(t)] >= 0) {
            zeileUnten.push_back(bedarf.koepfe[static_cast<std::size_t>(t)]);
            zeileOben.push_back(kUnendlich);
        }
    for (int r = 0; r < schlupf; ++r) {
        anfang.push_back(static_cast<CoinBigIndex>(index.size()));
        index.push_back(r);
        wert.push_back(1.0);
        kosten.push_back(fehlKosten);
        unten.push_back(0);
        oben.push_back(zeileUnten[static_cast<std::size_t>(r)]);
    }
    anfang.push_back(static_cast<CoinBigIndex>(index.size()));

    OsiClpSolverInterface lp;
    lp.messageHandler()->setLogLevel(0);
    lp.loadProblem(m + schlupf, zeilen, anfang.data(), index.data(), wert.data(), unten.data(), oben.data(),
                   kosten.data(), zeileUnten.data(), zeileOben.data());
    for (int j = 0; j < m; ++j) lp.setInteger(j);
    lp.initialSolve();
    // The LP of a requirement that shifts (or slack) can cover is never infeasible.
    plan.lpSchranke = lp.isProvenOptimal() ? lp.getObjValue() : 0.0;

    // Start: the LP rounded (a shift the LP uses k + f times taken k + 1
    // times when f reaches the threshold), repaired, then improved by local
    // search; several thresholds, within a tenth of the time limit.
    Suche suche(spalten, [&] {
        std::vector<int> b;
        for (int t = 0; t < n; ++t) b.push_back(bedarf.koepfe[static_cast<std::size_t>(t)]);
        return b;
    }(), fehlKosten);
    const auto sucheBis = std::min(frist, Uhr::now() + std::chrono::duration_cast<Uhr::duration>(
                                                             std::chrono::duration<double>(limit / 10)));
    const std::vector<double> lpWerte(lp.getColSolution(), lp.getColSolution() + m);
    std::vector<int> beste;
    double besteKosten = kUnendlich;
    const double schwellen[] = {0.5, 0.65, 0.35, 0.8, 1.0};
    for (std::size_t i = 0; i < std::size(schwellen); ++i) {
        if (i > 0 && (Uhr::now() > sucheBis || Abgebrochen(e))) break;
        std::vector<double> gerundet = lpWerte;
        for (auto& v : gerundet)
            if (v - std::floor(v) >= schwellen[i] - 1e-9) v = std::ceil(v);
        suche.setze(gerundet);
        suche.repariere();
        suche.entferneUeberfluessige();
        const auto anteil = (sucheBis - Uhr::now()) / static_cast<int>(std::size(schwellen) - i);
        suche.verbessere(Uhr::now() + std::max(anteil, Uhr::duration::zero()), e.abbrechen);
        if (suche.kosten() < besteKosten) {
            besteKosten = suche.kosten();
            beste = suche.anzahl();
        }
    }
    suche.setze(std::vector<double>(beste.begin(), beste.end()));
    if (e.fortschritt) e.fortschritt(suche.kosten(), plan.lpSchranke);

    bool bewiesen = false;
    double cbcSchranke = plan.lpSchranke;
    const auto genauer = [](double k) { return 1e-9 * std::max(1.0, std::abs(k)); };
    // Takes a plan from the solver when it is cheaper than the best so far.
    const auto uebernimm = [&](const CbcErgebnis& r) {
        if (r.werte.empty() || r.kosten >= suche.kosten() - genauer(suche.kosten())) return;
        suche.setze(r.werte);
        suche.repariere();  // only when rounding lost a head; a plan from the solver covers already
        beste = suche.anzahl();
    };
    const auto rest = [&] { return std::chrono::duration<double>(frist - Uhr::now()).count(); };
    const bool offen = suche.kosten() > plan.lpSchranke + genauer(plan.lpSchranke);
    if (offen && rest() > 0.05 && !Abgebrochen(e) && suche.kosten() > plan.lpSchranke + genauer(plan.lpSchranke)) {
        std::vector<double> startWerte(beste.begin(), beste.end());
        for (int t = 0; t < n && schlupf; ++t)
            if (zeileVon[static_cast<std::size_t>(t)] >= 0)
                startWerte.push_back(std::max(0, bedarf.koepfe[static_cast<std::size_t>(t)] -
                                                     suche.geplant()[static_cast<std::size_t>(t)]));
        const CbcErgebnis r = LoeseMitCbc(lp, m, schlupf, startWerte, frist, e, suche.kosten(), plan.lpSchranke);
        uebernimm(r);
        bewiesen = r.bewiesen;
        cbcSchranke = std::max(plan.lpSchranke, r.schranke);
    }

    // The result, its cost and coverage counted anew from the shifts.
    plan.kosten = 0;
    for (int j = 0; j < m; ++j) {
        const int a = beste[static_cast<std::size_t>(j)];
        if (a == 0) continue;
        const Spalte& s = spalten[static_cast<std::size_t>(j)];
        plan.schichten.push_back({s.regel, s.beginn, s.pause, a});
        plan.kosten += a * s.kosten;
        plan.bezahlteStunden += a * regeln[static_cast<std::size_t>(s.regel)].bezahlteStunden();
        for (const int t : s.zeilen) plan.geplant[static_cast<std::size_t>(t)] += a;
    }
    for (int t = 0; t < n; ++t)
        plan.kosten += std::max(0, bedarf.koepfe[static_cast<std::size_t>(t)] - plan.geplant[static_cast<std::size_t>(t)]) *
                       (e.unterdeckung ? *e.unterdeckung : 0.0);
    const double genau = 1e-9 * std::max(1.0, std::abs(plan.kosten));
    plan.schranke = std::min(plan.kosten, cbcSchranke);
    const bool geschlossen = plan.kosten <= plan.schranke + genau;
    plan.status = bewiesen || geschlossen ? Status::optimal : Status::zeitlimit;
    if (plan.status == Status::optimal) plan.schranke = plan.kosten;
    plan.sekunden = Sekunden(start);
    if (e.fortschritt) e.fortschritt(plan.kosten, plan.schranke);
    return plan;
}

}  // namespace telidor::schichten
