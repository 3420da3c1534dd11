// A full redraw of the performance graph at the largest load the
// base-parameter check accepts (14120 calls per hour at 180 s handling time,
// 706 Erlangs, axis to 780 TSRs), all eight curves ticked: the curve values
// and the drawing onto an offscreen image of the window's first size. And the
// redraw from kept values, as when the window is resized.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "graph/leistungsgrafik.h"

namespace {

using namespace telidor;

Grundparameter Lastgrenze() {
    Grundparameter gp;
    gp.Anzahl = 14120;
    gp.Laenge = 60;
    gp.Talktime = 150;
    gp.Wrapup = 30;
    gp.AHT = 180;
    gp.SLO = 20;
    gp.ATA = 60;
    gp.LostSofort = 0.1;
    gp.RetryProb = 0.3;
    return gp;
}

datafiles::GrafikParDaten AlleKurven() {
    datafiles::GrafikParDaten d = datafiles::GrafikParStandard();
    for (graph::Kurve k : graph::kKurven) graph::Mitglieder(d, k).Zeichne = 1;
    return d;
}

const QSize kFlaeche(633, 329);  // 9495 × 4935 twips at 96 dpi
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
