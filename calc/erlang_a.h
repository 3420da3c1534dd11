// Erlang A beside the abandonment model: the callers' patience exponential
// with mean ATA, no immediate hang-ups and no calls again; its metrics for a
// count, their texts, the list over the counts and the staffing search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/zahlformat.h"
#include "model/erlang_a.h"
#include "model/grundparameter.h"
#include "params/zielarten.h"

namespace telidor::calc {

struct ErlangAWerte : ErlangAKennzahlen {
    double A = 0;  // offered load, Erlangs: calls × AHT ÷ interval
};

// The Erlang A metrics of tsr ≥ 1 TSRs for an accepted record: calls per
// interval, AHT, ATA (0: every caller who must wait hangs up at once) and SLO.
// The record's immediate hang-ups and retries are no part of this model.
ErlangAWerte ErlangA(const Grundparameter& gp, std::int32_t tsr);

// The texts of a count, as the results panels write them.
struct ErlangATexte {
    std::string TSR, SL, LC, OCC, Q, ASA, Pw;
};
ErlangATexte ErlangAAnzeige(std::int32_t tsr, const ErlangAWerte& w, const ZahlFormat& f);

// The list over 1 … TSRMax TSRs (the range of the other result lists).
struct ErlangAListe {
    std::string kopf, zeilen;  // rows ended by "\r\n" as in the other lists
    std::vector<ErlangAWerte> werte;  // from 1 TSR
    std::int32_t TSRMax = 0;
};
ErlangAListe BerechneErlangAListe(const Grundparameter& gp, const ZahlFormat& f);

// The targets Erlang A can meet: every kind but the trunk load.
bool ErlangAKenntZiel(ZielArt art);

// The staffing search: for "Service Level" (at least), "Lost Calls" (the
// share abandoning, at most), "ASA" (seconds, at most) and "P(0)" (the
// probability of waiting, at most) the smallest count that meets the target;
// for "Auslastung" (at least) the largest count whose occupancy still reaches
// it. `wert` as typed into the target box (percent for the shares). When no
// count meets it, `erreicht` is false and the count is the last one tried:
// 1 for the occupancy, 2^24 for the others (an occupancy of 0 % is met by
// every count: 2^24, met).
struct PersonalbedarfErlangA {
    std::int32_t TSR = 0;
    ErlangAWerte werte;
    bool erreicht = false;
};
PersonalbedarfErlangA SuchePersonalbedarfErlangA(ZielArt art, double wert, const Grundparameter& gp);

}  // namespace telidor::calc
