/*
 * Checks one target against Erlang C metrics and finds the smallest Erlang C count that meets it.
 * ErlangCErfuellt compares against the limits in Zielgrenzen, and ErlangCVerfehlt formats the
 * reached value when that check fails. KleinsteErlangCAnzahl starts from
 * SuchePersonalbedarfErlangC's count and walks upward with PFolge until the target holds.
 */
#include "calc/erlang_c_ziel.h"

#include <cstdint>

#include "model/modBusyTSR.h"
#include "model/modP.h"

namespace telidor::calc {

bool ErlangCErfuellt(ZielArt art, const Zielgrenzen& g, const ErlangCWerte& w) {
    switch (art) {
        case ZielArt::ServiceLevel: return w.SL >= g.SLMin;
        // Erlang C loses no call, so a lost-calls limit always holds.
        case ZielArt::LostCalls: return true;
        case ZielArt::Auslastung: return w.OCC >= g.OCCMin;
        case ZielArt::TrunkLoad: return w.stable && w.TKLD <= g.TKLDMax;
        case ZielArt::ASA: return w.stable && w.ASA <= g.ASAMax;
        case ZielArt::P0: return w.P0 <= g.P0Max;
        // Falls through to the final true: alone it never fails here.
        case ZielArt::MaxAuslastung: break;  // a combined target only (SucheMehrereZieleErlangC)
    }
    return true;
}

std::optional<std::string> ErlangCVerfehlt(ZielArt art, const Zielgrenzen& g, const ErlangCWerte& w,
                                           const ZahlFormat& f) {
    if (ErlangCErfuellt(art, g, w)) return std::nullopt;
    double erreicht = 0;
    switch (art) {
        case ZielArt::ServiceLevel: erreicht = w.SL * 100; break;
        case ZielArt::LostCalls: erreicht = 0; break;
        case ZielArt::Auslastung: erreicht = w.OCC * 100; break;
        case ZielArt::TrunkLoad:
            // Unbounded trunk load and ASA are written as the infinity text, not a number.
            if (!w.stable) return std::string(kUnendlich);
            erreicht = w.TKLD;
            break;
        case ZielArt::ASA:
            if (!w.stable) return std::string(kUnendlich);
            erreicht = w.ASA;
            break;
        case ZielArt::P0: erreicht = w.P0 * 100; break;
        case ZielArt::MaxAuslastung: erreicht = w.OCC * 100; break;
    }
    // One decimal; the shares were scaled by 100 so they read as percent.
    return FestKomma(erreicht, 1, true, f);
}

std::optional<std::int32_t> KleinsteErlangCAnzahl(ZielArt art, const Zielgrenzen& g, double Talkanteil,
                                                  const Grundparameter& gp, const ZahlFormat& f) {
    const PersonalbedarfErlangC such = SuchePersonalbedarfErlangC(g, Talkanteil, gp, f);
    // For occupancy the search's count is returned without checking it.
    if (art == ZielArt::Auslastung || ErlangCErfuellt(art, g, such.werte)) return such.TSR;
    // Walk on from the search's count, one step of the series per count.
    PFolge p(BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0));
    // Advances the series once per count up to the search's count, so the next step belongs to
    // such.TSR + 1.
    for (std::int32_t n = 1; n <= such.TSR; ++n) p.naechstes();
    for (std::int32_t N = such.TSR + 1; N < INT32_MAX; ++N) {
        const double P0 = p.naechstes();
        if (ErlangCErfuellt(art, g, CalcErlangCMetricsAus(N, P0, Talkanteil, gp))) return N;
        // Once the wait probability reaches 0 the walk stops and no count is returned.
        if (P0 == 0) break;
    }
    return std::nullopt;
}

}  // namespace telidor::calc
