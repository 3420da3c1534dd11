// The calculations that take longest, at the largest load the base-parameter
// check accepts: 14120 calls per hour at 180 s handling time (706 Erlangs).
#include <benchmark/benchmark.h>

#include "calc/ergebnisliste.h"
#include "calc/leistung.h"
#include "calc/optimum.h"
#include "calc/personalbedarf.h"
#include "calc/ziele.h"
#include "tests/beispielparameter.h"

namespace {

using namespace telidor;

Grundparameter Lastgrenze() {
    return telidor::testdaten::Beispielparameter(telidor::testdaten::kAnzahlLastgrenze);
}

const calc::ZahlFormat kFormat{",", ".", "-"};

void BM_Ergebnisliste(benchmark::State& state) {
    const auto gp = Lastgrenze();
    for (auto _ : state) benchmark::DoNotOptimize(calc::BerechneErgebnisliste(gp, kFormat));
}
BENCHMARK(BM_Ergebnisliste)->Unit(benchmark::kMillisecond);

void BM_PersonalbedarfSL100(benchmark::State& state) {
    const auto gp = Lastgrenze();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::SuchePersonalbedarf(calc::ZielArt::ServiceLevel, 100, gp, kFormat));
}
BENCHMARK(BM_PersonalbedarfSL100)->Unit(benchmark::kMillisecond);

// Combined targets that no count meets (a trunk load below the talking
// lines): the search walks on until nobody waits any more, about 1000 counts
// past the 1 % bound, under both models.
void BM_MehrereZieleUnerreichbar(benchmark::State& state) {
    const auto gp = Lastgrenze();
    const std::vector<calc::Ziel> ziele = {{ZielArt::ServiceLevel, 80}, {ZielArt::TrunkLoad, 1}};
    for (auto _ : state) {
        const auto r = calc::SucheMehrereZiele(ziele, gp, kFormat);
        benchmark::DoNotOptimize(calc::SucheMehrereZieleErlangC(ziele, r.Talkanteil, gp, kFormat));
    }
}
BENCHMARK(BM_MehrereZieleUnerreichbar)->Unit(benchmark::kMillisecond);

void BM_Optimum(benchmark::State& state) {
    const auto gp = Lastgrenze();
    for (auto _ : state) benchmark::DoNotOptimize(calc::BerechneOptimum(5.0, 1.0, gp, kFormat));
}
BENCHMARK(BM_Optimum)->Unit(benchmark::kMillisecond);

// The largest count the window accepts, 35 × AHT, on the longest handling time.
void BM_GrosseBesetzung(benchmark::State& state) {
    auto gp = Lastgrenze();
    gp.Anzahl = 1;
    gp.Talktime = 999999;
    gp.Wrapup = 999999;
    gp.AHT = 1999998;
    const double N = 35.0 * gp.AHT;
    for (auto _ : state) benchmark::DoNotOptimize(calc::BerechneLeistung(N, gp, kFormat));
}
BENCHMARK(BM_GrosseBesetzung)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
