// Day planning: a week of 15-minute intervals whose loads reach the largest
// load the base-parameter check accepts (706 Erlangs), target "Service Level"
// 80, through the whole plan command: reading the CSV file, the staffing and
// Erlang C searches of every interval, writing the plan.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

#include "aufruf.h"
#include "plan.h"
#include "platform/regional.h"

namespace {

using namespace telidor;

// 7 days × 96 intervals; calls per quarter hour follow a day with a morning
// and an afternoon peak, the busiest at 3530 calls (706 Erlangs at 180 s).
std::string Woche() {
    std::string csv = "Intervall;Anzahl\n";
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int d = 0; d < 7; ++d)
        for (int i = 0; i < 96; ++i) {
            const double h = i / 4.0;
            const double form = 0.02 + 0.98 * std::max(std::exp(-std::pow((h - 10.5) / 2.0, 2)),
                                                       0.85 * std::exp(-std::pow((h - 15.0) / 2.2, 2)));
            const double tag = d < 5 ? 1.0 - 0.05 * d : 0.4;
            const int anzahl = std::max(1, static_cast<int>(std::lround(3530 * form * tag)));
            char zeit[8];
            std::snprintf(zeit, sizeof zeit, "%02d:%02d", i / 4, i % 4 * 15);
            csv += std::string(tage[d]) + " " + zeit + ";" + std::to_string(anzahl) + "\n";
        }
    return csv;
}

void Wochenplan(benchmark::State& state, bool parallel) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("woche.csv")).toStdString();
    std::ofstream(pfad) << Woche();
    platform::SetzeRegion("de_DE");
    tool::Aufruf a;
    a.befehl = "plan";
    a.werte = {{"--csv", pfad},        {"--intervall", "15 Min."}, {"--talktime", "150"},
               {"--wrapup", "30"},     {"--slo", "20"},            {"--ata", "60"},
               {"--sofortaufleger", "10"}, {"--retry", "30"},      {"--ziel", "Service Level"},
               {"--wert", "80"}};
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

}  // namespace
