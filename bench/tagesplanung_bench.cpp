// Day planning: a week of 15-minute intervals whose loads reach the largest
// load the base-parameter check accepts (706 Erlangs), target "Service Level"
// 80, through the whole plan command: reading the CSV file, the staffing and
// Erlang C searches of every interval, writing the plan.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/regional.h"
#include "tests/beispielparameter.h"
#include "tests/wochenprognose.h"
#include "tools/telidor-calc/aufruf.h"
#include "tools/telidor-calc/plan.h"

namespace {

using namespace telidor;

void Wochenplan(benchmark::State& state, bool parallel, bool dreiZiele = false) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("woche.csv")).toStdString();
    std::ofstream(pfad) << testdaten::Wochenprognose();
    platform::SetzeRegion("de_DE");
    tool::Aufruf a;
    a.befehl = "plan";
    a.werte = {{"--csv", pfad}, {"--intervall", "15 Min."}, {"--ziel", "Service Level"}, {"--wert", "80"}};
    for (const auto& e : testdaten::kBeispielEingaben) a.werte[e.option] = e.text;
    // Service level, occupancy at most and lost calls at most, met together.
    if (dreiZiele)
        a.listen = {{"--ziel", {"Service Level", "Max. Auslastung", "Lost Calls"}}, {"--wert", {"80", "85", "5"}}};
    for (auto _ : state) {
        std::ostringstream out, err;
        tool::Umgebung u{out, err, false, platform::Zahlformat()};
        if (tool::Plane(a, u, tool::kPlanBlock, parallel) != 0) state.SkipWithError("plan refused");
        benchmark::DoNotOptimize(out.str());
    }
}

void BM_Wochenplan(benchmark::State& state) { Wochenplan(state, true); }
BENCHMARK(BM_Wochenplan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WochenplanSeriell(benchmark::State& state) { Wochenplan(state, false); }
BENCHMARK(BM_WochenplanSeriell)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WochenplanDreiZiele(benchmark::State& state) { Wochenplan(state, true, true); }
BENCHMARK(BM_WochenplanDreiZiele)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
