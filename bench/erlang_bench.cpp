// Erlang A and Erlang B at the largest load the base-parameter check accepts:
// 14120 calls per hour at 180 s handling time (706 Erlangs), 20 s acceptable
// wait, patience as the argument (seconds).
#include <benchmark/benchmark.h>

#include "calc/erlang_a.h"
#include "model/erlang_b.h"

namespace {

using namespace telidor;

Grundparameter Lastgrenze(std::int32_t ata) {
    Grundparameter gp;
    gp.Anzahl = 14120;
    gp.Laenge = 60;
    gp.Talktime = 150;
    gp.Wrapup = 30;
    gp.AHT = 180;
    gp.SLO = 20;
    gp.ATA = ata;
    return gp;
}

const calc::ZahlFormat kFormat{",", ".", "-"};

// The list over 771 counts; with a patience of 10^7 s the counts below the
// load hold queues of up to 39 million callers.
void BM_ErlangAListe(benchmark::State& state) {
    const Grundparameter gp = Lastgrenze(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(calc::BerechneErlangAListe(gp, kFormat));
}
BENCHMARK(BM_ErlangAListe)->Arg(1)->Arg(60)->Arg(9999999)->Unit(benchmark::kMillisecond);

void BM_ErlangAPersonalbedarfSL80(benchmark::State& state) {
    const Grundparameter gp = Lastgrenze(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(calc::SuchePersonalbedarfErlangA(ZielArt::ServiceLevel, 80, gp));
}
BENCHMARK(BM_ErlangAPersonalbedarfSL80)->Arg(60)->Arg(9999999)->Unit(benchmark::kMillisecond);

// 10 000 lines at 9500 Erlangs, and the search for 1 % blocking.
void BM_ErlangB10000(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ErlangB(9500, 10000));
        benchmark::DoNotOptimize(LeitungenFuerBlockierung(9500, 0.01));
    }
}
BENCHMARK(BM_ErlangB10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
