// Day planning: the staff of every interval of a forecast, each interval
// planned as the staffing window or the optimisation window plans one, with
// scheduled heads after shrinkage and the totals of the day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/geld.h"
#include "calc/leistung.h"
#include "calc/meldung.h"
#include "calc/zahlformat.h"
#include "calc/ziele.h"
#include "model/grundparameter.h"
#include "params/zielarten.h"

namespace telidor::calc {

// What every interval is planned for: a staffing target, or the optimum of a
// contribution margin per handled call against an hourly cost per TSR.
struct PlanVorgabe {
    std::optional<ZielArt> ziel;  // the staffing target; nullopt: the optimum
    double zielwert = 0;          // as typed into the target box (percent for the percentages)
    // Combined targets (ZieleSetzen): every one in the order given, met by the
    // smallest count that meets them all; `ziel` and `zielwert` hold the
    // first. Empty for one target of the staffing window's kinds.
    std::vector<Ziel> ziele;
    double deckungsbeitrag = 0, kosten = 0;
    // Share of paid time not on the phones (breaks, training, absence), in
    // millionths: 300000 is 30 %. At least 0, below 1000000.
    std::int32_t shrinkageMillionstel = 0;
};

// The targets of a plan: one of the staffing window's kinds is searched as
// that window searches it, anything else as combined targets. Not empty.
void ZieleSetzen(PlanVorgabe& v, const std::vector<Ziel>& ziele);

// Whether the plan has a column "TSR Erlang C": a staffing target that plain
// Erlang C can compare (any but "Lost Calls").
bool MitErlangC(const PlanVorgabe& v);

// The shrinkage of a percentage, to four decimals of a percent; nullopt
// outside 0 ≤ p < 100.
std::optional<std::int32_t> ShrinkageAusProzent(double prozent);

// Scheduled heads for TSRs on the phones: ⌈TSR ÷ (1 − shrinkage)⌉, exact.
std::int64_t Koepfe(std::int32_t TSR, std::int32_t shrinkageMillionstel);

// The money inputs of the optimum checked once for the whole plan, with the
// optimisation window's messages; nullopt when the plan can go ahead.
std::optional<Ablehnung> PruefeVorgabe(const PlanVorgabe& v);

// One interval planned.
struct PlanIntervall {
    std::int32_t TSR = 0;                    // TSRs found under the abandonment model
    // The smallest count that meets the same target under plain Erlang C;
    // nullopt for a kind Erlang C has no count for, or when no count meets it.
    std::optional<std::int32_t> TSRErlangC;
    LeistungsWerte werte;                    // metrics at the count found
    KennzahlTexte texte;                     // as the staffing (or optimisation) window shows them
    std::optional<std::string> verfehlt;     // target missed: the value reached, as written into the target box
    std::int64_t Koepfe = 0;                 // heads after shrinkage
    std::optional<Geld> netto;               // optimum: contribution per hour above the cost of its TSRs
    // Combined targets: each at the count found, and whether they are all met
    // (`verfehlt` then names those missed); whether the Erlang C count meets
    // every target it compares (TSRErlangC is empty when none does).
    std::vector<Zielstand> ziele;
    bool zieleErfuellt = true, erlangCErfuellt = true;
};

// Plans one interval; the record must have been accepted by the base-parameter
// check (or differ from an accepted one only by a call count of 0: such an
// interval gets 0 TSRs) and the money inputs by PruefeVorgabe.
PlanIntervall PlaneIntervall(const Grundparameter& gp, const PlanVorgabe& v, const ZahlFormat& f);

// The intervals one after another, in their order.
std::vector<PlanIntervall> PlaneIntervalle(const std::vector<Grundparameter>& zeilen, const PlanVorgabe& v,
                                           const ZahlFormat& f);

// The totals of a plan, added interval by interval in input order.
class PlanSumme {
public:
    // Adds the next interval; true when it is the busiest so far (more TSRs
    // than every one before it), so that the caller keeps its row for the
    // totals' "Spitze".
    bool Hinzu(const Grundparameter& gp, const PlanIntervall& r);

    std::int64_t Intervalle() const { return m_intervalle; }
    std::int64_t Anrufe() const { return m_anrufe; }
    double VerloreneAnrufe() const { return m_verloren; }  // Σ calls × lost fraction
    double ServiceLevel() const;                          // weighted by the calls offered
    double TSRStunden() const { return static_cast<double>(m_tsrMinuten) / 60; }
    double KopfStunden() const { return static_cast<double>(m_kopfMinuten) / 60; }
    // The net contribution of all intervals (each hourly value for its
    // interval's length); nullopt beyond the money range.
    std::optional<Geld> Netto() const;
    // The interval with the most TSRs (the first of equals), counted from 0;
    // -1 before the first.
    std::int64_t Spitze() const { return m_spitze; }

private:
    std::int64_t m_intervalle = 0, m_anrufe = 0, m_tsrMinuten = 0, m_kopfMinuten = 0;
    double m_verloren = 0, m_slGewicht = 0;
    __int128 m_nettoMinuten = 0;  // ten-thousandths × minutes
    std::int64_t m_spitze = -1;
    std::int32_t m_spitzeTSR = -1;
};

}  // namespace telidor::calc
