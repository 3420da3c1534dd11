// The staff register at the size of a large call centre: 150 people, a year
// of published rosters (13 periods of 4 weeks) and 10 000 wishes. Measured:
// opening the file (with its checks) and loading what planning the next
// 4-week period needs: the staff, that period's wishes and the roster of the
// two weeks before it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>

#include "dienstplan/eingabe.h"
#include "personal/register.h"

namespace {

using namespace telidor;
using personal::Register;

const int kBeginn = *dienstplan::LiesDatum("2027-01-04");

struct Groesse {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("Telidor.sqlite"));

    Groesse() {
        Register r = Register::Oeffnen(pfad);
        const std::vector<std::string> arten = {"F", "F2", "M", "S", "S2", "N", "T", "W"};
        personal::Zeilen leute;
        std::vector<std::string> namen;
        for (int p = 0; p < 150; ++p) {
            namen.push_back("Mitarbeiterin " + std::to_string(p));
            leute.push_back({namen.back(), "N=8", "120:00", "168:00", "5", "2", "2", "2", p % 10 ? "" : "Nacht"});
        }
        r.SetzePersonal(leute);
        std::mt19937 zufall(150);
        for (int periode = 0; periode < 13; ++periode) {
            dienstplan::Zuteilung z(namen.size(), std::vector<int>(28));
            for (auto& zeile : z)
                for (int& a : zeile) a = static_cast<int>(zufall() % 11) - 3;  // about a third off
            for (auto& zeile : z)
                for (int& a : zeile) a = a < 0 ? -1 : a % 8;
            r.Veroeffentliche(kBeginn + 28 * periode, 28, namen, arten, z);
        }
        personal::Zeilen wuensche;
        for (int w = 0; w < 10000; ++w)
            wuensche.push_back({namen[zufall() % 150], dienstplan::DatumText(kBeginn + static_cast<int>(zufall() % 392)),
                                "", "frei", ""});
        r.SetzeWuensche(kBeginn, kBeginn + 391, wuensche);
    }
};

Groesse& Register150() {
    static Groesse g;
    return g;
}

void BM_RegisterOeffnen(benchmark::State& state) {
    const QString pfad = Register150().pfad;
    for (auto _ : state) benchmark::DoNotOptimize(Register::Oeffnen(pfad).pfad());
}
BENCHMARK(BM_RegisterOeffnen)->Unit(benchmark::kMillisecond);

void BM_RegisterPeriodeLaden(benchmark::State& state) {
    const QString pfad = Register150().pfad;
    const int beginn = kBeginn + 364;  // the period after the last published one
    std::size_t n = 0;
    for (auto _ : state) {
        Register r = Register::Oeffnen(pfad);
        n = r.Personal().size() + r.Wuensche(beginn, beginn + 27).size() + r.VorherCsv(beginn, 14).size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["zeilen_und_bytes"] = static_cast<double>(n);
}
BENCHMARK(BM_RegisterPeriodeLaden)->Unit(benchmark::kMillisecond);

void BM_RegisterVeroeffentlichungLesen(benchmark::State& state) {
    Register r = Register::Oeffnen(Register150().pfad);
    for (auto _ : state) benchmark::DoNotOptimize(r.Veroeffentlichung(kBeginn + 28 * 12));
}
BENCHMARK(BM_RegisterVeroeffentlichungLesen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // Qt loads the SQLite driver as a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
