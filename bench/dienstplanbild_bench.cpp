// The roster's pictures as the window exports them: a 4-week roster of 30
// people on 4 shift types as PDF (one page of 31 days), as PNG and as SVG, and
// a year of 150 people on 32 types cut into weekly pages (the layout alone,
// and the whole PDF).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "graph/dienstplanbild.h"

namespace {

using namespace telidor;

// Every person on a type or off in turn, the cover counted from the roster
// and one head more asked on every fifth cell.
graph::Dienstplanbild Roster(int tage, int personen, int arten) {
    graph::Dienstplanbild b;
    b.beginn = QDate(2027, 1, 4);
    b.veroeffentlicht = QDate(2026, 12, 18);
    for (int t = 0; t < arten; ++t) {
        dienstplan::Schichtart a;
        a.name = "S" + std::to_string(t);
        a.beginn = (t * 45) % dienstplan::kMinutenTag;
        a.dauer = 8 * 60;
        b.arten.push_back(a);
    }
    b.zuteilung.assign(static_cast<std::size_t>(personen), std::vector<int>(static_cast<std::size_t>(tage), -1));
    for (int p = 0; p < personen; ++p) {
        b.personen.push_back(QStringLiteral("Mitarbeiterin %1").arg(p + 1));
        for (int d = 0; d < tage; ++d)
            b.zuteilung[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] = (p * 7 + d) % (arten + 2) - 2;
    }
    for (int d = 0; d < tage; ++d)
        for (int t = 0; t < arten; ++t) {
            dienstplan::Abdeckung a{d, t, 0, 0};
            for (int p = 0; p < personen; ++p) a.geplant += b.zuteilung[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] == t;
            a.bedarf = a.geplant + ((d + t) % 5 == 0);
            b.abdeckung.push_back(a);
        }
    return b;
}

void BM_VierWochenPdf(benchmark::State& state) {
    const auto b = Roster(28, 30, 4);
    for (auto _ : state) benchmark::DoNotOptimize(graph::DienstplanPdf(b, graph::Seitenart::monat));
}
BENCHMARK(BM_VierWochenPdf)->Unit(benchmark::kMillisecond);

void BM_VierWochenPng(benchmark::State& state) {
    const auto b = Roster(28, 30, 4);
    for (auto _ : state) benchmark::DoNotOptimize(graph::DienstplanPng(b));
}
BENCHMARK(BM_VierWochenPng)->Unit(benchmark::kMillisecond);

void BM_VierWochenSvg(benchmark::State& state) {
    const auto b = Roster(28, 30, 4);
    for (auto _ : state) benchmark::DoNotOptimize(graph::DienstplanSvg(b));
}
BENCHMARK(BM_VierWochenSvg)->Unit(benchmark::kMillisecond);

// A4 landscape less 10 mm margins, in points.
const QSizeF kA4(277 / 25.4 * 72, 190 / 25.4 * 72);

void BM_JahrSeitenLayout(benchmark::State& state) {
    const auto b = Roster(364, 150, 32);
    for (auto _ : state) {
        const graph::Dienstplanseiten s(b, graph::Seitenart::woche, kA4);
        benchmark::DoNotOptimize(s.anzahl());
        state.counters["Seiten"] = s.anzahl();
    }
}
BENCHMARK(BM_JahrSeitenLayout)->Unit(benchmark::kMillisecond);

void BM_JahrPdf(benchmark::State& state) {
    const auto b = Roster(364, 150, 32);
    for (auto _ : state) benchmark::DoNotOptimize(graph::DienstplanPdf(b, graph::Seitenart::woche));
}
BENCHMARK(BM_JahrPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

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
