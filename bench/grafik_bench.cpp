// A full redraw of the performance graph and of the cost/benefit graph at the
// largest load the base-parameter check accepts (14120 calls per hour at 180 s
// handling time, 706 Erlangs, axis to 780 TSRs), every curve ticked: the curve
// values and the drawing onto an offscreen image of the windows' first size.
// And the redraw from kept values, as when a window is resized.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "calc/optimum.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"
#include "tests/beispielparameter.h"

namespace {

using namespace telidor;

Grundparameter Lastgrenze() {
    return telidor::testdaten::Beispielparameter(telidor::testdaten::kAnzahlLastgrenze);
}

datafiles::GrafikParDaten AlleKurven() {
    datafiles::GrafikParDaten d = datafiles::GrafikParStandard();
    for (graph::Kurve k : graph::kKurven) graph::Mitglieder(d, k).Zeichne = 1;
    return d;
}

const QSize kFlaeche = graph::kBezugsgroesse;  // the windows' drawing area at their first size
constexpr std::int32_t kTSRPunkt = 720;

void BM_GrafikNeuZeichnen(benchmark::State& state) {
    const auto gp = Lastgrenze();
    const auto d = AlleKurven();
    graph::Leinwand l(kFlaeche);
    for (auto _ : state) {
        const graph::LeistungsKurven w = graph::LeistungsKurvenBerechnen(gp, kTSRPunkt);
        benchmark::DoNotOptimize(graph::LeistungsgrafikZeichnen(l, w, d));
    }
}
BENCHMARK(BM_GrafikNeuZeichnen)->Unit(benchmark::kMillisecond);

void BM_GrafikAusBehaltenenWerten(benchmark::State& state) {
    const auto d = AlleKurven();
    const graph::LeistungsKurven w = graph::LeistungsKurvenBerechnen(Lastgrenze(), kTSRPunkt);
    graph::Leinwand l(kFlaeche);
    for (auto _ : state) benchmark::DoNotOptimize(graph::LeistungsgrafikZeichnen(l, w, d));
}
BENCHMARK(BM_GrafikAusBehaltenenWerten)->Unit(benchmark::kMillisecond);

// The optimum of a margin of 5 per call at 1 per TSR and hour, as the
// optimisation window hands it over (the search is not part of a redraw).
graph::KostenEingaben Optimum() {
    const calc::OptimumErgebnis r = calc::BerechneOptimum(5, 1, Lastgrenze(), calc::ZahlFormat{});
    return {r.stand.TSROpt, r.stand.Deckungsbeitrag, r.stand.KostenTSR};
}

void BM_GrafikOptNeuZeichnen(benchmark::State& state) {
    const auto gp = Lastgrenze();
    const auto e = Optimum();
    const auto d = datafiles::GrafikOptParStandard();  // all four curves ticked
    graph::Leinwand l(kFlaeche);
    for (auto _ : state) {
        const graph::KostenKurven w = graph::KostenKurvenBerechnen(gp, e);
        benchmark::DoNotOptimize(graph::KostengrafikZeichnen(l, w, d, "€"));
    }
}
BENCHMARK(BM_GrafikOptNeuZeichnen)->Unit(benchmark::kMillisecond);

void BM_GrafikOptAusBehaltenenWerten(benchmark::State& state) {
    const auto d = datafiles::GrafikOptParStandard();
    const graph::KostenKurven w = graph::KostenKurvenBerechnen(Lastgrenze(), Optimum());
    graph::Leinwand l(kFlaeche);
    for (auto _ : state) benchmark::DoNotOptimize(graph::KostengrafikZeichnen(l, w, d, "€"));
}
BENCHMARK(BM_GrafikOptAusBehaltenenWerten)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a QGuiApplication; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
