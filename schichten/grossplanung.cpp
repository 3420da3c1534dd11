// Programs too large to list (minutes over a day or more). Their LP is held
// in differences: row t less row t-1 (the first row as it is) with a surplus
// per interval, so that a shift, which covers runs of consecutive intervals,
// has a nonzero only where a run begins and where it ends, some four in all
// instead of one per interval (480 for 8 hours of minutes). The same LP, and
// the simplex runs in a fraction of the time; the intervals' prices are
// the differences' prices differenced back.
#include <algorithm>
#include <string>

#include "schichten/aufgabe.h"

namespace telidor::schichten::intern {

// A program too large to list (minutes over a day or more): a first cover
// by the rules, found in a fraction of a second even on four weeks of
// minutes, then the LP over the shifts priced in until eight tenths of the
// time, then the start plan. When even the first cover is not complete at the
// deadline or a cancel, there is no plan, and the planner is told.
void Aufgabe::BereiteGross(Uhr::time_point bis) {
    m_implizit = true;
    m_plan.spalten = m_raum->Anzahl();
    if (!m_einstellungen.unterdeckung)
        if (const int t = m_raum->ErstesUnerreichtes(m_bedarf.koepfe); t >= 0) {
            m_plan.status = Status::unloesbar;
            m_plan.ersteUngedeckt = t;
            m_fertig = true;
            return;
        }
    Zeilen();
    Skaliere(m_raum->HoechsteKosten());
    m_raum->SetzeFaktor(m_faktor);
    m_plan.lpSchranke = ErsteSchranke();
    std::vector<int> geplant(static_cast<std::size_t>(m_anzahlIntervalle), 0);
    if (!Ergaenze(m_beste, geplant)) {
        m_plan.status = Status::keinStartplan;
        m_plan.hinweis = "im Zeitlimit wurde kein Startplan gefunden (" + std::to_string(m_anzahlIntervalle) +
                         " Intervalle); ein längeres Zeitlimit gibt einen Plan";
        m_fertig = true;
        return;
    }
    const auto frist = m_halt->Frist();
    // A cover that meets the bound already is optimal: no LP is needed.
    if (Kosten(m_beste, geplant) <= m_plan.lpSchranke + Genauigkeit(m_plan.lpSchranke)) {
        m_suche = std::make_unique<Suche>(m_spalten, m_bedarf.koepfe, m_fehlKosten);
        m_suche->Setze(std::vector<double>(m_beste.begin(), m_beste.end()));
        return;
    }
    // The LP starts from the cover and a spread sample of the shifts.
    std::vector<Schichtraum::Angebot> probe;
    m_raum->Stichprobe(m_bedarf.koepfe, kStichprobe, probe);
    for (const auto& a : probe) Nimm(a);
    for (int j = 0; j < m_anzahlSpalten; ++j) m_imLp.push_back(j);
    BaueLpGross();
    PreiseEin(Uhr::now() + (frist - Uhr::now()) * 8 / 10);
    m_halt->SetzeFrist(frist);
    StartplanGross(bis);
}

// Completes `anzahl` (shifts per column, heads `geplant` per interval) with
// the first cover's shifts, built as needed; false when the halt came first.
bool Aufgabe::Ergaenze(std::vector<int>& anzahl, std::vector<int>& geplant) {
    std::vector<Schichtraum::Angebot> dazu;
    const bool fertig = m_raum->Decke(geplant, m_bedarf.koepfe, m_fehlKosten, dazu, [this] { return !m_halt->Erreicht(); });
    for (const auto& a : dazu) {
        const int j = Nimm(a);
        anzahl.resize(static_cast<std::size_t>(m_anzahlSpalten), 0);
        ++anzahl[static_cast<std::size_t>(j)];
    }
    return fertig;
}

// The column of a shift, built once.
int Aufgabe::Nimm(const Schichtraum::Angebot& a) {
    const long long schluessel =
        ((static_cast<long long>(a.regel) * m_anzahlIntervalle + a.beginn) << 21) + (a.pause + 1);
    const auto [it, neu] = m_gebaut.try_emplace(schluessel, m_anzahlSpalten);
    if (neu) {
        m_spalten.push_back(m_raum->Bilde(a.regel, a.beginn, a.pause));
        ++m_anzahlSpalten;
        m_drin.resize(static_cast<std::size_t>(m_anzahlSpalten), 0);
        m_beste.resize(static_cast<std::size_t>(m_anzahlSpalten), 0);
    }
    return it->second;
}

// The LP over the columns in `m_imLp` in differences (see the top): one row
// per interval, then one surplus column per interval and, when missing heads
// are allowed, one slack per interval that needs heads.
void Aufgabe::BaueLpGross() {
    const int n = m_anzahlIntervalle;
    std::vector<CoinBigIndex> anfang;
    std::vector<int> index;
    std::vector<double> wert, kosten, unten, oben;
    m_nichtnull = 0;
    for (const int j : m_imLp) {
        const Spalte& s = m_spalten[static_cast<std::size_t>(j)];
        anfang.push_back(static_cast<CoinBigIndex>(index.size()));
        Differenzen(s, index, wert);
        m_nichtnull += s.zeilen.size();
        kosten.push_back(s.kosten);
        unten.push_back(0);
        oben.push_back(kUnendlich);
    }
    // Surplus (coefficient -1 in A x - s = b), then missing heads (+1), in differences.
    for (int art = 0; art < 2; ++art)
        for (int t = 0; t < n; ++t) {
            if (art == 1 && (!m_schlupf || Koepfe(t) == 0)) continue;
            const double v = art == 0 ? -1.0 : 1.0;
            anfang.push_back(static_cast<CoinBigIndex>(index.size()));
            index.push_back(t);
            wert.push_back(v);
            if (t + 1 < n) {
                index.push_back(t + 1);
                wert.push_back(-v);
            }
            kosten.push_back(art == 0 ? 0.0 : m_fehlKosten);
            unten.push_back(0);
            oben.push_back(art == 0 ? kUnendlich : Koepfe(t));
        }
    anfang.push_back(static_cast<CoinBigIndex>(index.size()));
    std::vector<double> rechts;
    for (int t = 0; t < n; ++t) rechts.push_back(Koepfe(t) - (t > 0 ? Koepfe(t - 1) : 0));
    const int spalten = static_cast<int>(kosten.size());
    m_lp = std::make_unique<OsiClpSolverInterface>();
    m_lp->messageHandler()->setLogLevel(0);
    m_lp->getModelPtr()->setLogLevel(0);
    m_lp->loadProblem(spalten, n, anfang.data(), index.data(), wert.data(), unten.data(), oben.data(),
                      kosten.data(), rechts.data(), rechts.data());
    for (int k = 0; k < static_cast<int>(m_imLp.size()); ++k) m_lp->setInteger(k);
    m_drin.assign(static_cast<std::size_t>(m_anzahlSpalten), 0);
    for (const int j : m_imLp) m_drin[static_cast<std::size_t>(j)] = 1;
    m_lpSpalte = m_imLp;
    m_lpSpalte.resize(static_cast<std::size_t>(spalten), -1);
}

// A shift's column in differences: +1 where a run of covered intervals
// begins (in the first row when it begins the horizon), -1 just after it ends.
void Aufgabe::Differenzen(const Spalte& s, std::vector<int>& zeilen, std::vector<double>& werte) const {
    const auto& z = s.zeilen;
    for (std::size_t k = 0; k < z.size(); ++k) {
        if (k == 0 || z[k - 1] != z[k] - 1) {
            zeilen.push_back(z[k]);
            werte.push_back(1.0);
        }
        if ((k + 1 == z.size() || z[k + 1] != z[k] + 1) && z[k] + 1 < m_anzahlIntervalle) {
            zeilen.push_back(z[k] + 1);
            werte.push_back(-1.0);
        }
    }
}

// The LP over the shifts priced in: round by round, for every rule and start
// the break worth most under the intervals' prices, the shifts furthest below
// their worth taken in, until none is left (the LP's optimum over all
// shifts), the LP's shifts cover kLpNichtnull intervals, or `bis`. Each
// round's prices bound the LP from below.
void Aufgabe::PreiseEin(Uhr::time_point bis) {
    m_halt->SetzeFrist(std::min(bis, m_halt->Frist()));
    BindeHalt(*m_lp, m_halt);
    m_halt->Zuruecksetzen();
    m_lp->getModelPtr()->dual(0);
    double schranke = 0;
    const std::size_t jeRunde = static_cast<std::size_t>(std::max(200, 2 * m_lp->getNumRows()));
    std::vector<Schichtraum::Angebot> neu;
    for (;;) {
        if (m_halt->LpWurdeGestoppt() || !m_lp->isProvenOptimal()) break;
        neu.clear();
        double anteil = 0;
        const std::vector<double> preise = Intervallpreise();
        m_raum->Preise(preise, neu, anteil);
        schranke = std::max(schranke, Schranke(preise, anteil));
        if (neu.size() > jeRunde) {
            std::nth_element(neu.begin(), neu.begin() + static_cast<std::ptrdiff_t>(jeRunde), neu.end(),
                             [](const auto& x, const auto& y) { return x.reduziert < y.reduziert; });
            neu.resize(jeRunde);
        }
        std::vector<int> spalten;
        for (const auto& a : neu)
            if (const int j = Nimm(a); !m_drin[static_cast<std::size_t>(j)]) spalten.push_back(j);
        // None left outside (those offered are in already, within Clp's tolerance).
        if (spalten.empty()) {
            m_plan.lpSchranke = m_lp->getObjValue();
            return;
        }
        if (m_nichtnull >= kLpNichtnull || m_halt->Erreicht()) break;
        FuegeEin(spalten);
        m_halt->Zuruecksetzen();
        m_lp->getModelPtr()->primal(1);
    }
    m_plan.lpSchranke = std::max(m_plan.lpSchranke, schranke);
    m_plan.hinweis = kLpUnfertig;
}

// Shift columns added to the LP at once (one at a time copies the matrix each time).
void Aufgabe::FuegeEin(const std::vector<int>& neu) {
    std::vector<CoinBigIndex> anfang;
    std::vector<int> zeilen;
    std::vector<double> werte, kosten;
    for (const int j : neu) {
        m_imLp.push_back(j);
        m_lpSpalte.push_back(j);
        m_drin[static_cast<std::size_t>(j)] = 1;
        const Spalte& s = m_spalten[static_cast<std::size_t>(j)];
        anfang.push_back(static_cast<CoinBigIndex>(zeilen.size()));
        Differenzen(s, zeilen, werte);
        m_nichtnull += s.zeilen.size();
        kosten.push_back(s.kosten);
    }
    anfang.push_back(static_cast<CoinBigIndex>(zeilen.size()));
    const std::vector<double> unten(kosten.size(), 0.0), oben(kosten.size(), kUnendlich);
    const int vorher = m_lp->getNumCols();
    m_lp->addCols(static_cast<int>(kosten.size()), anfang.data(), zeilen.data(), werte.data(), unten.data(),
                  oben.data(), kosten.data());
    for (int k = vorher; k < m_lp->getNumCols(); ++k) m_lp->setInteger(k);
}

// The start plan of a large program: the first cover, and the LP rounded at
// each threshold and completed by the same cover; the cheapest is improved
// by local search until `bis` (at least a quarter of the time left).
void Aufgabe::StartplanGross(Uhr::time_point bis) {
    const std::vector<double> lpWerte = GlobaleWerte(m_lp->getColSolution());
    std::vector<int> geplant(static_cast<std::size_t>(m_anzahlIntervalle), 0);
    for (int j = 0; j < m_anzahlSpalten; ++j)
        for (const int t : m_spalten[static_cast<std::size_t>(j)].zeilen)
            geplant[static_cast<std::size_t>(t)] += m_beste[static_cast<std::size_t>(j)];
    double besteKosten = Kosten(m_beste, geplant);
    for (const double schwelle : {0.5, 0.65, 0.35, 0.8, 1.0}) {
        if (m_halt->Erreicht()) break;
        std::vector<int> anzahl(lpWerte.size(), 0);
        std::fill(geplant.begin(), geplant.end(), 0);
        for (std::size_t j = 0; j < lpWerte.size(); ++j) {
            const double v = lpWerte[j];
            anzahl[j] = static_cast<int>(v - std::floor(v) >= schwelle - 1e-9 ? std::ceil(v) : std::floor(v + 1e-9));
            for (const int t : m_spalten[j].zeilen) geplant[static_cast<std::size_t>(t)] += anzahl[j];
        }
        if (!Ergaenze(anzahl, geplant)) break;
        if (const double k = Kosten(anzahl, geplant); k < besteKosten) {
            besteKosten = k;
            m_beste = anzahl;
        }
    }
    m_beste.resize(static_cast<std::size_t>(m_anzahlSpalten), 0);
    m_suche = std::make_unique<Suche>(m_spalten, m_bedarf.koepfe, m_fehlKosten);
    m_suche->Setze(std::vector<double>(m_beste.begin(), m_beste.end()));
    m_suche->EntferneUeberfluessige();
    m_suche->Verbessere(std::max(bis, Uhr::now() + (m_halt->Frist() - Uhr::now()) / 4), m_einstellungen.abbrechen);
    m_beste = m_suche->Anzahl();
    if (m_skaliert.fortschritt) m_skaliert.fortschritt(m_suche->Kosten(), m_plan.lpSchranke);
}

// The search of a large program. Up to kCbcIntervalle, CBC's branch and
// bound over the LP's shifts and the start plan's, on the LP in differences
// (the same integer program); its proof and bound hold only for those
// shifts, so the bound stays the LP's. Beyond, CBC's preprocessing takes
// longer than any limit and gigabytes: the local search goes on instead.
Plan Aufgabe::VollendeGross(Uhr::time_point frist) {
    const double rest = std::chrono::duration<double>(frist - Uhr::now()).count();
    if (m_lp && m_anzahlIntervalle <= kCbcIntervalle && rest > 0.05 && !m_halt->Erreicht() &&
        m_suche->Kosten() > m_plan.lpSchranke + Genauigkeit(m_plan.lpSchranke))
        DurchsucheGross();
    else
        m_suche->Verbessere(frist, m_einstellungen.abbrechen);
    m_beste = m_suche->Anzahl();
    return Ergebnis(false, m_plan.lpSchranke);
}

// The LP laid out anew with the start plan's shifts (shifts, then surplus and
// slack, as CBC's start takes them), solved again from its basis, and
// searched from the start plan; a cheaper plan found replaces it.
void Aufgabe::DurchsucheGross() {
    std::vector<int> spalteStatus(static_cast<std::size_t>(m_lp->getNumCols())),
        zeileStatus(static_cast<std::size_t>(m_lp->getNumRows()));
    m_lp->getBasisStatus(spalteStatus.data(), zeileStatus.data());
    std::unordered_map<int, int> statusVon;
    std::vector<int> restStatus;  // surplus and slack, in their order
    for (std::size_t k = 0; k < m_lpSpalte.size(); ++k)
        if (m_lpSpalte[k] >= 0)
            statusVon[m_lpSpalte[k]] = spalteStatus[k];
        else
            restStatus.push_back(spalteStatus[k]);
    for (int j = 0; j < m_anzahlSpalten; ++j)
        if (m_beste[static_cast<std::size_t>(j)] > 0 && !m_drin[static_cast<std::size_t>(j)]) m_imLp.push_back(j);
    BaueLpGross();
    BindeHalt(*m_lp, m_halt);
    std::vector<int> neuStatus;
    for (const int j : m_imLp) neuStatus.push_back(statusVon.count(j) ? statusVon[j] : 3);  // 3: at its lower bound
    neuStatus.insert(neuStatus.end(), restStatus.begin(), restStatus.end());
    m_lp->setBasisStatus(neuStatus.data(), zeileStatus.data());
    m_halt->Zuruecksetzen();
    m_lp->getModelPtr()->dual(0);

    Suche& suche = *m_suche;
    const int m = static_cast<int>(m_imLp.size()), weitere = m_lp->getNumCols() - m;
    std::vector<double> startWerte;
    for (const int j : m_imLp) startWerte.push_back(m_beste[static_cast<std::size_t>(j)]);
    std::vector<double> fehlt;
    for (int t = 0; t < m_anzahlIntervalle; ++t) {
        const int g = suche.Geplant()[static_cast<std::size_t>(t)];
        fehlt.push_back(m_schlupf ? std::max(0, Koepfe(t) - g) : 0);
        startWerte.push_back(g + fehlt.back() - Koepfe(t));  // surplus
    }
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (m_schlupf && Koepfe(t) > 0) startWerte.push_back(fehlt[static_cast<std::size_t>(t)]);
    const double startKosten = suche.Kosten();
    CbcErgebnis r = LoeseMitCbc(*m_lp, m, weitere, startWerte, m_halt, m_skaliert, startKosten, m_plan.lpSchranke);
    if (r.werte.empty() || !(r.kosten < startKosten - Genauigkeit(startKosten))) return;
    std::vector<double> alle(static_cast<std::size_t>(m_anzahlSpalten), 0.0);
    for (int k = 0; k < m; ++k) alle[static_cast<std::size_t>(m_imLp[static_cast<std::size_t>(k)])] = r.werte[static_cast<std::size_t>(k)];
    suche.Setze(alle);
    suche.Repariere();
    if (suche.Kosten() >= startKosten - Genauigkeit(startKosten))
        suche.Setze(std::vector<double>(m_beste.begin(), m_beste.end()));
}

// A plan's cost in the solver's units: its shifts, and its missing heads.
double Aufgabe::Kosten(const std::vector<int>& anzahl, const std::vector<int>& geplant) const {
    double k = 0;
    for (std::size_t j = 0; j < anzahl.size(); ++j)
        if (anzahl[j] > 0) k += anzahl[j] * m_spalten[j].kosten;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        if (const int fehlt = Koepfe(t) - geplant[static_cast<std::size_t>(t)]; fehlt > 0) k += fehlt * m_fehlKosten;
    return k;
}

// A bound before any LP: every interval that needs heads priced alike, and
// priced by its heads; the better of the two (see Schranke).
double Aufgabe::ErsteSchranke() const {
    double beste = 0;
    for (const bool gleich : {true, false}) {
        std::vector<double> preise;
        for (const int k : m_bedarf.koepfe) preise.push_back(gleich ? (k > 0 ? 1.0 : 0.0) : k);
        std::vector<Schichtraum::Angebot> neu;
        double anteil = 0;
        m_raum->Preise(preise, neu, anteil);
        beste = std::max(beste, Schranke(preise, anteil));
    }
    return beste;
}

// The intervals' prices from the LP's: row t of the differences holds
// interval t with +1 and interval t-1 with -1, so interval t's price is
// that of row t less that of row t+1.
std::vector<double> Aufgabe::Intervallpreise() const {
    const double* w = m_lp->getRowPrice();
    const auto n = static_cast<std::size_t>(m_anzahlIntervalle);
    std::vector<double> p(n, 0.0);
    for (std::size_t t = 0; t < n && w; ++t) p[t] = w[t] - (t + 1 < n ? w[t + 1] : 0.0);
    return p;
}

// A lower bound from any prices of the intervals: non-negative prices, scaled
// down by the highest ratio of a shift's worth to its cost (`anteil`, from
// Schichtraum::Preise), are a feasible dual of the covering program (a missing
// head, when allowed, priced at most at its cost), and a dual's value bounds
// every plan from below. The worths come from differences of running sums,
// which rounding may leave a hair short: the ratio is raised by as much.
double Aufgabe::Schranke(const std::vector<double>& preise, double anteil) const {
    const double teiler = std::max(1.0, anteil * (1 + 1e-12));
    double schranke = 0;
    for (int t = 0; t < m_anzahlIntervalle; ++t)
        schranke += Koepfe(t) * std::min(std::max(0.0, preise[static_cast<std::size_t>(t)]) / teiler, m_fehlKosten);
    return std::isfinite(schranke) ? schranke : 0.0;
}

}  // namespace telidor::schichten::intern
