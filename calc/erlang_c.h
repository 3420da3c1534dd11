// Plain Erlang C beside the abandonment model: callers wait for ever and no
// call is lost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/zahlformat.h"
#include "model/grundparameter.h"

namespace telidor::calc {

struct ErlangCWerte {
    double A0 = 0;  // full offered load
    double P0 = 0;
    std::int32_t b0 = 0;  // AHT
    double SL = 0, OCC = 0;
    bool stable = false;  // N > A0
    double TKLD = 0, ASA = 0;  // meaningful only when stable
};

ErlangCWerte CalcErlangCMetrics(std::int32_t N, double Talkanteil, const Grundparameter& gp);
// The same when P(A0, N) is at hand (a search walking upward with PFolge).
ErlangCWerte CalcErlangCMetricsAus(std::int32_t N, double Pw, double Talkanteil, const Grundparameter& gp);

// The seven labels of the Erlang C results window.
struct ErlangCTexte {
    std::string TSR, SL, LC, OCC, TKLD, ASA, P0;
};
ErlangCTexte ErlangCAnzeige(std::int32_t N, const ErlangCWerte& w, const ZahlFormat& f);

// What the Erlang C results window shows for N TSRs under the record, with
// the talk share of that record.
ErlangCTexte ErlangCErgebnisse(std::int32_t N, const Grundparameter& gp, const ZahlFormat& f);

struct ErlangCListe {
    std::string kopf, zeilen;
    std::vector<ErlangCWerte> werte;  // the rows' values, from 1 TSR
    std::int32_t TSRMax = 0, TSR = 0;
    double P0 = 0, Talkanteil = 0;
};
ErlangCListe BerechneErlangCListe(const Grundparameter& gp, const ZahlFormat& f);

}  // namespace telidor::calc
