// The roster solver on generated problems of the sizes a contact centre
// plans: two weeks of 10 people on 2 shift types, four weeks of 40 on 4 (both
// to be proven optimal within 60 s), half a year of 100 on 8 and a year of 150
// on 32 (10 minutes each, within 2 % and 5 % of the bound; the year's first
// roster within 60 s). Reports the objective, the bound, the gap, the first
// roster's objective and when it came, the seconds to the end and the
// neighbourhoods searched; the reason when no roster came. `--benchmark_filter=Klein` runs
// the two small ones; DIENSTPLAN_ZEITLIMIT=S shortens every limit.
//
// Measured on two cores shared with other work (peak memory by /usr/bin/time -v):
//   14 d × 10 × 2:    optimal 100, 1.7 s / 0.4 s CPU, load 19
//   28 d × 40 × 4:    443 against 124 after 60 s / 16.7 s CPU, load 19 (optimal at load 10)
//   182 d × 100 × 8:  4 946 against 1 492 (231 %) after 600 s / 86.5 s CPU, first roster
//                     8 626 after 22.5 s, 75 MB, load 14–18
//   364 d × 150 × 32: 21 964 against 4 441 (395 %) after 600 s / 50.9 s CPU, first roster
//                     25 401 after 11.0 s, 253 MB, load 18–23
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/dienstplan_generator.h"
#include "dienstplan/planung.h"

namespace {

using namespace telidor;

dienstplan::Problem Problem(int tage, int personen, int arten) {
    const bench::Instanz i = bench::ErzeugeInstanz(tage, personen, arten);
    const auto zeilen = [](const std::string& text) {
        std::vector<dienstplan::Datensatz> z;
        long long nr = 0;
        std::size_t a = 0;
        while (a < text.size()) {
            const auto e = text.find('\n', a);
            const std::string l = text.substr(a, e - a);
            dienstplan::Datensatz d{{}, ++nr};
            for (std::size_t b = 0;;) {
                const auto c = l.find(';', b);
                d.felder.push_back(l.substr(b, c == std::string::npos ? std::string::npos : c - b));
                if (c == std::string::npos) break;
                b = c + 1;
            }
            z.push_back(d);
            a = e + 1;
        }
        return z;
    };
    dienstplan::Problem p;
    p.arten = dienstplan::LiesSchichtarten(zeilen(i.arten));
    p.personal = dienstplan::LiesPersonal(zeilen(i.personal), p.arten);
    p.wuensche = dienstplan::LiesWuensche(zeilen(i.wuensche), p.personal, p.arten);
    p.bedarf = dienstplan::LiesBedarf(zeilen(i.bedarf), p.arten);
    p.beginn = *dienstplan::LiesDatum("2027-01-04");
    p.tage = tage;
    return p;
}

void Plane(benchmark::State& state, int tage, int personen, int arten, double zeitlimit) {
    const dienstplan::Problem p = Problem(tage, personen, arten);
    dienstplan::Einstellungen e;
    // DIENSTPLAN_ZEITLIMIT=S shortens the limit while trying things out.
    const char* kurz = std::getenv("DIENSTPLAN_ZEITLIMIT");
    e.zeitlimit = kurz ? std::atof(kurz) : zeitlimit;
    e.threads = 2;
    // The first report comes with the first roster that keeps every rule.
    std::chrono::steady_clock::time_point beginn, erste;
    e.fortschritt = [&](long long, long long) {
        if (erste <= beginn) erste = std::chrono::steady_clock::now();
    };
    dienstplan::Dienstplan d;
    for (auto _ : state) {
        beginn = std::chrono::steady_clock::now();
        d = dienstplan::Plane(p, e);
    }
    state.counters["erster_plan_s"] = std::chrono::duration<double>(erste - beginn).count();
    state.counters["zielwert"] = static_cast<double>(d.zielwert);
    state.counters["schranke"] = static_cast<double>(d.schranke);
    state.counters["luecke_pct"] = d.LueckeProzent();
    state.counters["startwert"] = static_cast<double>(d.startwert);
    state.counters["optimal"] = d.status == dienstplan::Status::optimal;
    state.counters["sekunden"] = d.sekunden;
    state.counters["nachbarschaften"] = d.nachbarschaften;
    state.counters["verbessert"] = d.verbesserungen;
    if (!d.grund.empty()) state.SetLabel(d.grund);
}

BENCHMARK_CAPTURE(Plane, Klein_14T_10P_2S, 14, 10, 2, 60.0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Plane, Klein_28T_40P_4S, 28, 40, 4, 60.0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Plane, Gross_182T_100P_8S, 182, 100, 8, 600.0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Plane, Gross_364T_150P_32S, 364, 150, 32, 600.0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
