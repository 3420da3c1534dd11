// Shift planning on the example requirement: a day of 96 quarter-hours and a
// 24/7 week of 672 that wraps round, with the example rules (4-, 6- and
// 8-hour shifts starting every quarter-hour, breaks in a window). Reports the
// cost, the bound, the gap in percent and the process's CPU time.
#include <benchmark/benchmark.h>

#include <QFile>

#include "plan/csv_leser.h"
#include "schichten/planung.h"

namespace {

using namespace telidor;

std::vector<schichten::Datensatz> Lies(const char* name) {
    QFile f(QStringLiteral(TELIDOR_BEISPIELE "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    plan::CsvLeser csv(f, ';');
    std::vector<schichten::Datensatz> z;
    for (plan::CsvDatensatz d; csv.naechster(d);) z.push_back({d.felder, d.zeile});
    return z;
}

void Plane(benchmark::State& state, const char* bedarfDatei, bool umlaufend, double zeitlimit) {
    const auto bedarf = schichten::LiesBedarf(Lies(bedarfDatei), 0);
    const auto regeln = schichten::LiesRegeln(Lies("schichtregeln.csv"));
    schichten::Einstellungen e;
    e.umlaufend = umlaufend;
    e.zeitlimit = zeitlimit;
    e.threads = static_cast<int>(state.range(0));
    schichten::Plan p;
    for (auto _ : state) p = schichten::Plane(bedarf, regeln, e);
    state.counters["kosten"] = p.kosten;
    state.counters["lp"] = p.lpSchranke;
    state.counters["schranke"] = p.schranke;
    state.counters["luecke_pct"] = p.LueckeProzent();
    state.counters["optimal"] = p.status == schichten::Status::optimal;
    state.counters["spalten"] = static_cast<double>(p.spalten);
}

// The week twice, planned together in 20 s: the start plans side by side,
// then the two searches in turn.
void ZweiWochen(benchmark::State& state) {
    const auto bedarf = schichten::LiesBedarf(Lies("bedarf_woche.csv"), 0);
    const auto regeln = schichten::LiesRegeln(Lies("schichtregeln.csv"));
    schichten::Einstellungen e;
    e.umlaufend = true;
    e.zeitlimit = 20;
    std::vector<schichten::Plan> p;
    for (auto _ : state) p = schichten::PlaneMehrere({bedarf, bedarf}, regeln, e);
    for (std::size_t i = 0; i < p.size(); ++i)
        state.counters["luecke_pct_" + std::to_string(i)] = p[i].LueckeProzent();
}

void Tag(benchmark::State& s) { Plane(s, "bedarf_tag.csv", false, 30); }
void Woche(benchmark::State& s) { Plane(s, "bedarf_woche.csv", true, 10); }

BENCHMARK(Tag)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(ZweiWochen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Woche)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
