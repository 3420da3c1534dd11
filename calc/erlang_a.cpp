#include "calc/erlang_a.h"

#include <cmath>

#include "calc/leistung.h"
#include "calc/liste.h"
#include "model/modBusyTSR.h"
#include "model/modCalcTSRMax.h"

namespace telidor::calc {

ErlangAWerte ErlangA(const Grundparameter& gp, std::int32_t tsr) {
    const double anrufeJeSekunde = static_cast<double>(gp.Anzahl) / (static_cast<double>(gp.Laenge) * 60);
    ErlangAWerte w;
    static_cast<ErlangAKennzahlen&>(w) = telidor::ErlangA(anrufeJeSekunde, gp.AHT, gp.ATA, tsr, gp.SLO);
    w.A = BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0);
    return w;
}

ErlangATexte ErlangAAnzeige(std::int32_t tsr, const ErlangAWerte& w, const ZahlFormat& f) {
    return {GanzText(tsr),
            ProzentText(w.ServiceLevel, f),
            ProzentText(w.Abbruchwahrscheinlichkeit, f),
            ProzentText(w.Auslastung, f),
            ZahlText(w.Warteschlange, f),
            AsaText(w.ASA, f),
            ProzentText(w.Wartewahrscheinlichkeit, f)};
}

ErlangAListe BerechneErlangAListe(const Grundparameter& gp, const ZahlFormat& f) {
    ErlangAListe r;
    r.TSRMax = CalcTSRMax(gp);
    r.kopf = Rechtsbuendig("TSRs", 4);
    for (const char* spalte : {"SL", "LC", "OCC", "ASA", "Schl.", "P(0)"}) r.kopf += Rechtsbuendig(spalte, 8);
    for (std::int32_t N = 1; N <= r.TSRMax; ++N) {
        const ErlangAWerte w = ErlangA(gp, N);
        r.werte.push_back(w);
        r.zeilen += Rechtsbuendig(GanzText(N), 4);
        r.zeilen += Rechtsbuendig(ProzentText(w.ServiceLevel, f), 8);
        r.zeilen += Rechtsbuendig(ProzentText(w.Abbruchwahrscheinlichkeit, f), 8);
        r.zeilen += Rechtsbuendig(ProzentText(w.Auslastung, f), 8);
        r.zeilen += Rechtsbuendig(ListenZahl(w.ASA, f) + "s", 8);
        r.zeilen += Rechtsbuendig(ListenZahl(w.Warteschlange, f), 8);
        r.zeilen += Rechtsbuendig(ProzentText(w.Wartewahrscheinlichkeit, f), 8);
        r.zeilen += "\r\n";
    }
    return r;
}

bool ErlangAKenntZiel(ZielArt art) { return art != ZielArt::TrunkLoad; }

namespace {

bool Erfuellt(ZielArt art, double wert, const ErlangAWerte& w) {
    switch (art) {
        case ZielArt::ServiceLevel: return w.ServiceLevel >= wert / 100;
        case ZielArt::LostCalls: return w.Abbruchwahrscheinlichkeit <= wert / 100;
        case ZielArt::Auslastung: return w.Auslastung >= wert / 100;
        case ZielArt::MaxAuslastung: return w.Auslastung <= wert / 100;
        case ZielArt::ASA: return w.ASA <= wert;
        case ZielArt::P0: return w.Wartewahrscheinlichkeit <= wert / 100;
        case ZielArt::TrunkLoad: break;
    }
    return false;
}

// The highest count tried: far beyond any load the base parameters accept.
constexpr std::int32_t kHoechsteAnzahl = 1 << 24;

}  // namespace

PersonalbedarfErlangA SuchePersonalbedarfErlangA(ZielArt art, double wert, const Grundparameter& gp) {
    // Every metric moves one way as TSRs are added: the target holds from
    // some count on (for the occupancy: up to some count), so the boundary
    // is bisected between a count on each side of it.
    const bool abwaerts = art == ZielArt::Auslastung;  // met by the small counts
    const auto gut = [&](std::int32_t N) { return Erfuellt(art, wert, ErlangA(gp, N)) != abwaerts; };
    PersonalbedarfErlangA r;
    std::int32_t unten = 0;  // a count on the side "not yet" (0: none tried)
    std::int32_t oben = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(BusyTSR(gp.AHT, gp.Anzahl, gp.Laenge, 0))));
    while (!gut(oben)) {
        unten = oben;
        if (oben >= kHoechsteAnzahl) break;
        oben = std::min(kHoechsteAnzahl, oben * 2);
    }
    if (unten == oben) {
        // No count up to the highest changes sides: a metric that is never
        // small enough, or an occupancy of 0 %, which every count reaches.
        r.TSR = kHoechsteAnzahl;
        r.werte = ErlangA(gp, r.TSR);
        r.erreicht = abwaerts;
        return r;
    }
    while (oben - unten > 1) {
        const std::int32_t mitte = unten + (oben - unten) / 2;
        (gut(mitte) ? oben : unten) = mitte;
    }
    // For the occupancy the answer is the last count that still reaches it.
    r.TSR = abwaerts ? oben - 1 : oben;
    if (abwaerts && r.TSR < 1) {
        r.TSR = 1;
        r.werte = ErlangA(gp, 1);
        r.erreicht = false;
        return r;
    }
    r.werte = ErlangA(gp, r.TSR);
    r.erreicht = true;
    return r;
}

}  // namespace telidor::calc
