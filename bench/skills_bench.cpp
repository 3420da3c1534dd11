// Multi-skill staffing: every interval of a day or a week of quarter hours,
// `queues` queues with requirements in hundredths of a TSR and twenty-odd
// profiles of one to four skills, drawn from a fixed seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "skills/besetzung.h"

namespace {

using telidor::skills::Profil;

struct Fall {
    std::vector<Profil> profile;
    std::vector<std::vector<long long>> bedarf;
};

Fall Erzeuge(int queues, int intervalle) {
    std::mt19937 zufall(7);
    Fall f;
    std::vector<int> alle(static_cast<std::size_t>(queues));
    std::iota(alle.begin(), alle.end(), 0);
    // One specialist per queue, then profiles of two to four skills that cost more.
    for (int q = 0; q < queues; ++q) f.profile.push_back({{q}, 7.0 + (zufall() % 300) / 100.0});
    for (int p = 0; p < 2 * queues; ++p) {
        std::shuffle(alle.begin(), alle.end(), zufall);
        const int n = std::min(queues, 2 + static_cast<int>(zufall() % 3));
        f.profile.push_back({{alle.begin(), alle.begin() + n}, 5.0 + 2 * n + (zufall() % 300) / 100.0});
    }
    for (int i = 0; i < intervalle; ++i) {
        std::vector<long long> b;
        for (int q = 0; q < queues; ++q) b.push_back(zufall() % 3001);
        f.bedarf.push_back(b);
    }
    return f;
}

void Besetzung(benchmark::State& state) {
    const Fall f = Erzeuge(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(telidor::skills::BesetzeAlle(f.profile, f.bedarf).kosten);
    state.counters["intervalle"] = static_cast<double>(state.range(1));
}
// A day (48 quarter hours of a 12-hour opening) and a week (672), 3 and 8 queues.
BENCHMARK(Besetzung)->Args({3, 48})->Args({8, 48})->Args({3, 672})->Args({8, 672})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
