#include "calc/ziele.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "calc/lost_vorrat.h"
#include "model/modBusyTSR.h"
#include "model/modOCC.h"
#include "model/modP.h"

namespace telidor::calc {

namespace {

constexpr std::size_t kArten = kAlleZielArten.size();
// No forecast needs more TSRs than this before its probability of waiting
// has underflowed to zero; the search stops here whatever happens.
constexpr std::int32_t kSuchgrenze = 1000000;

// The metrics of one count as the targets compare them: fractions for the
// percentages; none where the panel shows no number.
struct Messung {
    std::array<std::optional<double>, kArten> wert;
    double A = 0;  // load served
    // P(A0, N) has underflowed to zero: nobody waits, and more TSRs change
    // nothing but the occupancy.
    bool ende = false;

    void setze(ZielArt art, double x) { wert[static_cast<std::size_t>(art)] = x; }
    const std::optional<double>& von(ZielArt art) const { return wert[static_cast<std::size_t>(art)]; }
};

bool Mindestens(ZielArt art) { return art == ZielArt::ServiceLevel || art == ZielArt::Auslastung; }
bool InProzent(ZielArt art) { return art != ZielArt::TrunkLoad && art != ZielArt::ASA; }
bool IstAuslastung(ZielArt art) { return art == ZielArt::Auslastung || art == ZielArt::MaxAuslastung; }

// The value a metric is compared with, in the metric's own unit.
double Schwelle(const Ziel& z) { return InProzent(z.art) ? z.wert / 100 : z.wert; }

bool Erfuellt(const Ziel& z, const Messung& m) {
    const std::optional<double>& x = m.von(z.art);
    if (!x) return false;
    return Mindestens(z.art) ? *x >= Schwelle(z) : *x <= Schwelle(z);
}

// Every target met; with `ohneMindestAuslastung` the occupancy minimums passed over.
bool AlleErfuellt(const std::vector<Ziel>& ziele, const Messung& m, bool ohneMindestAuslastung) {
    return std::all_of(ziele.begin(), ziele.end(), [&](const Ziel& z) {
        return (ohneMindestAuslastung && z.art == ZielArt::Auslastung) || Erfuellt(z, m);
    });
}

// True when no count from N on reaches an occupancy minimum: the occupancy
// A ÷ N never exceeds the full offered load over N, which only falls.
bool MindestAuslastungVorbei(const std::vector<Ziel>& ziele, double A0, std::int32_t N) {
    return N > 0 && std::any_of(ziele.begin(), ziele.end(), [&](const Ziel& z) {
               return z.art == ZielArt::Auslastung && A0 / N < Schwelle(z);
           });
}

// The smallest count from N on whose occupancy at the served load A meets
// every occupancy maximum (N itself when there is none or no count does).
std::int32_t AuslastungErreicht(const std::vector<Ziel>& ziele, double A, std::int32_t N) {
    double s = std::numeric_limits<double>::infinity();
    for (const Ziel& z : ziele)
        if (z.art == ZielArt::MaxAuslastung) s = std::min(s, Schwelle(z));
    const auto passt = [&](std::int32_t n) { return OCC(A, n) <= s; };
    if (N == 0 || passt(N) || !(s > 0)) return N;
    const double d = std::ceil(A / s);
    if (!(d < std::numeric_limits<std::int32_t>::max())) return N;
    std::int32_t n = std::max(N, static_cast<std::int32_t>(d));
    while (n > N && passt(n - 1)) --n;
    while (!passt(n)) {
        if (n == std::numeric_limits<std::int32_t>::max()) return N;
        ++n;
    }
    return n;
}

template <typename Werte>
struct Fund {
    std::int32_t N = 0;
    bool erfuellt = false;
    Werte werte;
};

// The search itself, for either model: `folge(N)` gives the values of the
// counts 0, 1, 2, … in turn, `einzeln(N)` those of any count, `messen` turns
// them into what the targets compare.
template <typename Werte, typename Folge, typename Einzeln, typename Messen>
Fund<Werte> Suche(const std::vector<Ziel>& ziele, double A0, Folge folge, Einzeln einzeln, Messen messen) {
    std::optional<Fund<Werte>> ersatz;  // the smallest count meeting all but the occupancy minimums
    const auto ersatzOder = [&](Fund<Werte> f) { return ersatz ? *ersatz : f; };
    for (std::int32_t N = 0;; ++N) {
        Fund<Werte> f{N, false, folge(N)};
        const Messung m = messen(f.werte, N);
        if (AlleErfuellt(ziele, m, false)) return {N, true, f.werte};
        if (!ersatz && AlleErfuellt(ziele, m, true)) ersatz = f;
        if (ersatz && MindestAuslastungVorbei(ziele, A0, N)) return *ersatz;
        if (!m.ende && N < kSuchgrenze) continue;
        // From here on only the occupancy falls: the first count below every
        // occupancy maximum is the last chance.
        const std::int32_t n = AuslastungErreicht(ziele, m.A, N);
        if (n != N) {
            Fund<Werte> g{n, false, einzeln(n)};
            const Messung s = messen(g.werte, n);
            if (AlleErfuellt(ziele, s, false)) return {n, true, g.werte};
            if (!ersatz && AlleErfuellt(ziele, s, true)) ersatz = g;
        }
        return ersatzOder(f);
    }
}

Messung MessungAus(const LeistungsWerte& w, std::int32_t N) {
    Messung m;
    m.A = w.A;
    m.setze(ZielArt::ServiceLevel, w.SL);
    m.setze(ZielArt::LostCalls, w.Lost);
    if (N != 0) {
        m.setze(ZielArt::Auslastung, w.OCC);
        m.setze(ZielArt::MaxAuslastung, w.OCC);
    }
    if (!w.overloaded) {
        m.setze(ZielArt::TrunkLoad, *w.TKLD);
        m.setze(ZielArt::ASA, *w.ASA);
    }
    m.setze(ZielArt::P0, w.P0);
    return m;
}

Messung MessungAus(const ErlangCWerte& w, std::int32_t N) {
    Messung m;
    m.A = w.A0;
    m.setze(ZielArt::ServiceLevel, w.SL);
    if (N != 0) {
        m.setze(ZielArt::Auslastung, w.OCC);
        m.setze(ZielArt::MaxAuslastung, w.OCC);
    }
    if (w.stable) {
        m.setze(ZielArt::TrunkLoad, w.TKLD);
        m.setze(ZielArt::ASA, w.ASA);
    }
    m.setze(ZielArt::P0, w.P0);
    m.ende = N != 0 && w.P0 == 0;
    return m;
}

// The panel's text of a kind, for a metric that has no number.
template <typename Texte>
const std::string& PanelText(const Texte& t, ZielArt art) {
    return IstAuslastung(art) ? t.OCC : art == ZielArt::TrunkLoad ? t.TKLD : t.ASA;
}

template <typename Texte>
std::vector<Zielstand> Zielstaende(const std::vector<Ziel>& ziele, const Messung& m, const Texte& t,
                                   const ZahlFormat& f) {
    std::vector<Zielstand> r;
    for (const Ziel& z : ziele) {
        Zielstand s{z, Erfuellt(z, m), std::nullopt, {}};
        if (const std::optional<double>& x = m.von(z.art)) {
            s.erreicht = InProzent(z.art) ? *x * 100 : *x;
            s.erreichtText = FestKomma(*s.erreicht, 1, true, f);
        } else {
            s.erreichtText = PanelText(t, z.art);
        }
        r.push_back(std::move(s));
    }
    return r;
}

}  // namespace

MehrereZiele SucheMehrereZiele(const std::vector<Ziel>& ziele, const Grundparameter& gp, const ZahlFormat& f) {
    LostVorrat lost(gp);
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    PFolge p(A0);  // P(A0, 1), P(A0, 2), …: the end of the search
    bool ende = false;
    const auto folge = [&](std::int32_t N) {
        ende = N != 0 && p.naechstes() == 0;
        return CalcPerfMetricsAus(N, lost(N), lost.pw(N), gp);
    };
    const auto einzeln = [&](std::int32_t N) { return CalcPerfMetrics(N, gp); };
    const auto messen = [&](const LeistungsWerte& w, std::int32_t N) {
        Messung m = MessungAus(w, N);
        m.ende = ende;
        return m;
    };
    const Fund<LeistungsWerte> fund = Suche<LeistungsWerte>(ziele, A0, folge, einzeln, messen);

    MehrereZiele r;
    r.TSR = fund.N;
    r.erfuellt = fund.erfuellt;
    r.Talkanteil = TalkanteilVon(gp);
    r.werte = fund.werte;
    r.TSRText = GanzText(fund.N);
    r.texte = KennzahlAnzeige(r.werte, fund.N, OhneTSR::NichtDefiniert, f);
    r.ziele = Zielstaende(ziele, MessungAus(r.werte, fund.N), r.texte, f);
    return r;
}

bool ErlangCVergleichbar(const std::vector<Ziel>& ziele) {
    return std::any_of(ziele.begin(), ziele.end(), [](const Ziel& z) { return z.art != ZielArt::LostCalls; });
}

MehrereZieleErlangC SucheMehrereZieleErlangC(const std::vector<Ziel>& alle, double Talkanteil,
                                             const Grundparameter& gp, const ZahlFormat& f) {
    std::vector<Ziel> ziele;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(ziele),
                 [](const Ziel& z) { return z.art != ZielArt::LostCalls; });
    const double A0 = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    PFolge p(A0);
    const auto folge = [&](std::int32_t N) {
        return CalcErlangCMetricsAus(N, N == 0 ? P(A0, 0) : p.naechstes(), Talkanteil, gp);
    };
    const auto einzeln = [&](std::int32_t N) { return CalcErlangCMetrics(N, Talkanteil, gp); };
    const auto messen = [](const ErlangCWerte& w, std::int32_t N) { return MessungAus(w, N); };
    const Fund<ErlangCWerte> fund = Suche<ErlangCWerte>(ziele, A0, folge, einzeln, messen);

    MehrereZieleErlangC r;
    r.TSR = fund.N;
    r.erfuellt = fund.erfuellt;
    r.werte = fund.werte;
    r.texte = ErlangCAnzeige(fund.N, r.werte, f);
    r.ziele = Zielstaende(ziele, MessungAus(r.werte, fund.N), r.texte, f);
    return r;
}

std::string VerfehlteZiele(const std::vector<Zielstand>& ziele) {
    std::string text;
    for (const Zielstand& s : ziele) {
        if (s.erfuellt) continue;
        if (!text.empty()) text += " / ";
        text += std::string(ZielArtText(s.ziel.art)) + ": " + s.erreichtText;
    }
    return text;
}

}  // namespace telidor::calc
