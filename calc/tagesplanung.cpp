#include "calc/tagesplanung.h"

#include <cmath>
#include <limits>

#include "calc/erlang_c_ziel.h"
#include "calc/optimum.h"
#include "calc/personalbedarf.h"

namespace telidor::calc {

namespace {
constexpr std::int64_t kGanz = 1000000;  // millionths of paid time
}

void ZieleSetzen(PlanVorgabe& v, const std::vector<Ziel>& ziele) {
    v.ziel = ziele.front().art;
    v.zielwert = ziele.front().wert;
    v.ziele.clear();
    if (ziele.size() > 1 || !EinzelnGesucht(ziele.front().art)) v.ziele = ziele;
}

bool MitErlangC(const PlanVorgabe& v) {
    return v.ziel && (v.ziele.empty() ? *v.ziel != ZielArt::LostCalls : ErlangCVergleichbar(v.ziele));
}

std::optional<std::int32_t> ShrinkageAusProzent(double prozent) {
    if (!(prozent >= 0 && prozent < 100)) return std::nullopt;
    const double m = std::nearbyint(prozent * 10000);
    if (m >= static_cast<double>(kGanz)) return std::nullopt;  // 99.99999 % rounds to 100 %
    return static_cast<std::int32_t>(m);
}

std::int64_t Koepfe(std::int32_t TSR, std::int32_t shrinkageMillionstel) {
    // In whole millionths, so that 7 TSRs at 30 % give exactly 10 heads.
    const std::int64_t nenner = kGanz - shrinkageMillionstel;
    return (static_cast<std::int64_t>(TSR) * kGanz + nenner - 1) / nenner;
}

std::optional<Ablehnung> PruefeVorgabe(const PlanVorgabe& v) {
    if (v.ziel) return std::nullopt;
    Geld db, kosten;
    return PruefeGeldEingaben(v.deckungsbeitrag, v.kosten, db, kosten);
}

namespace {

// An interval without calls (a quiet night hour): no TSRs, nobody waits or is
// lost. The service level counts as met, the occupancy of no TSRs is not
// defined; in the totals the interval weighs nothing.
PlanIntervall OhneAnrufe(const PlanVorgabe& v, const ZahlFormat& f) {
    PlanIntervall r;
    r.werte.SL = 1;
    r.werte.Q = 0;
    r.werte.TKLD = 0;
    r.werte.ASA = 0;
    r.texte = {ProzentText(1, f), ProzentText(0, f), kNichtDef, ZahlText(0, f), AsaText(0, f), ProzentText(0, f)};
    if (MitErlangC(v)) r.TSRErlangC = 0;
    if (!v.ziel) r.netto = Geld{};
    return r;
}

// One interval for combined targets; the Erlang C column gives the smallest
// count that meets every target Erlang C compares, or nothing when none does.
PlanIntervall PlaneMehrereZiele(const Grundparameter& gp, const PlanVorgabe& v, const ZahlFormat& f) {
    PlanIntervall r;
    MehrereZiele p = SucheMehrereZiele(v.ziele, gp, f);
    r.TSR = p.TSR;
    r.werte = p.werte;
    r.texte = std::move(p.texte);
    r.zieleErfuellt = p.erfuellt;
    if (!p.erfuellt) r.verfehlt = VerfehlteZiele(p.ziele);
    r.ziele = std::move(p.ziele);
    if (ErlangCVergleichbar(v.ziele)) {
        const MehrereZieleErlangC e = SucheMehrereZieleErlangC(v.ziele, p.Talkanteil, gp, f);
        r.erlangCErfuellt = e.erfuellt;
        if (e.erfuellt) r.TSRErlangC = e.TSR;
    }
    r.Koepfe = Koepfe(r.TSR, v.shrinkageMillionstel);
    return r;
}

}  // namespace

PlanIntervall PlaneIntervall(const Grundparameter& gp, const PlanVorgabe& v, const ZahlFormat& f) {
    if (gp.Anzahl == 0) return OhneAnrufe(v, f);
    if (v.ziel && !v.ziele.empty()) return PlaneMehrereZiele(gp, v, f);
    PlanIntervall r;
    if (v.ziel) {
        auto p = SuchePersonalbedarf(v.ziel, v.zielwert, gp, f);
        r.TSR = p.TSR;
        // The smallest Erlang C count that meets the target; none when no count does.
        if (p.vergleichMoeglich) r.TSRErlangC = KleinsteErlangCAnzahl(*v.ziel, p.grenzen, p.Talkanteil, gp, f);
        r.werte = p.werte;
        r.texte = std::move(p.texte);
        r.verfehlt = std::move(p.writeBack);
    } else {
        auto o = BerechneOptimum(v.deckungsbeitrag, v.kosten, gp, f);
        r.TSR = o.stand.TSROpt;
        r.werte = o.werte;
        r.texte = std::move(o.texte);
        // The total of "Grenzwerte im Optimum": 0 for zero TSRs.
        r.netto = r.TSR != 0 ? BerechneGrenzwerte(o.stand, gp, std::string(), f).gesamt : Geld{};
    }
    r.Koepfe = Koepfe(r.TSR, v.shrinkageMillionstel);
    return r;
}

std::vector<PlanIntervall> PlaneIntervalle(const std::vector<Grundparameter>& zeilen, const PlanVorgabe& v,
                                           const ZahlFormat& f) {
    std::vector<PlanIntervall> r;
    r.reserve(zeilen.size());
    for (const auto& gp : zeilen) r.push_back(PlaneIntervall(gp, v, f));
    return r;
}

bool PlanSumme::Hinzu(const Grundparameter& gp, const PlanIntervall& r) {
    m_anrufe += gp.Anzahl;
    m_verloren += gp.Anzahl * r.werte.Lost;
    m_slGewicht += gp.Anzahl * r.werte.SL;
    m_tsrMinuten += static_cast<std::int64_t>(r.TSR) * gp.Laenge;
    m_kopfMinuten += r.Koepfe * gp.Laenge;
    if (r.netto) m_nettoMinuten += static_cast<__int128>(r.netto->zehntausendstel) * gp.Laenge;
    const bool spitze = r.TSR > m_spitzeTSR;
    if (spitze) {
        m_spitzeTSR = r.TSR;
        m_spitze = m_intervalle;
    }
    ++m_intervalle;
    return spitze;
}

double PlanSumme::ServiceLevel() const { return m_anrufe > 0 ? m_slGewicht / static_cast<double>(m_anrufe) : 0; }

std::optional<Geld> PlanSumme::Netto() const {
    // Hours from minutes, rounded to the ten-thousandth, halves to the even neighbour.
    const __int128 q = m_nettoMinuten / 60, rest = m_nettoMinuten % 60;
    __int128 n = q;
    const __int128 doppelt = 2 * (rest < 0 ? -rest : rest);
    if (doppelt > 60 || (doppelt == 60 && (q % 2 != 0))) n += rest < 0 ? -1 : 1;
    if (n > std::numeric_limits<std::int64_t>::max() || n < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Geld{static_cast<std::int64_t>(n)};
}

}  // namespace telidor::calc
