// The day plan's pictures for a week of quarter hours (672 intervals): the
// chart in its view filled and painted as the window shows it after a plan,
// the chart drawn into a picture for "Bild speichern…", and the whole
// printout of chart and table as PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "tests/tagesplanung/punkte.h"
#include "ui/tagesplanung/tagesplandruck.h"

namespace {

using namespace telidor::ui;

void BM_DiagrammWocheAnzeigen(benchmark::State& state) {
    const auto woche = test::Woche();
    TagesplanAnsicht ansicht;
    ansicht.resize(1000, 450);
    ansicht.show();
    QApplication::processEvents();
    for (auto _ : state) {
        ansicht.DatenSetzen(woche);
        benchmark::DoNotOptimize(ansicht.grab());
    }
}
BENCHMARK(BM_DiagrammWocheAnzeigen)->Unit(benchmark::kMillisecond);

void BM_DiagrammWocheAlsBild(benchmark::State& state) {
    const auto woche = test::Woche();
    for (auto _ : state) {
        QImage bild(1000, 450, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        ZeichneTagesplan(maler, QRectF(0, 0, 1000, 450), woche);
        maler.end();
        benchmark::DoNotOptimize(bild.bits());
    }
}
BENCHMARK(BM_DiagrammWocheAlsBild)->Unit(benchmark::kMillisecond);

void BM_DruckWocheAlsPdf(benchmark::State& state) {
    TagesplanDruck d;
    d.titel = QStringLiteral("Tagesplanung");
    d.punkte = test::Woche();
    d.kopf = QStringList{"Intervall", "Anzahl", "TSR", "TSR Erlang C", "Service Level", "Lost Calls",
                         "Auslastung", "Trunk Load", "ASA", "P(0)", "Köpfe", "Erreichter Wert"};
    for (const auto& p : d.punkte)
        d.zeilen.push_back({QString::fromStdString(p.label), QString::number(p.anrufe), QString::number(p.TSR),
                            QString::number(p.TSR), "85,7%", "6,4%", "82,4%", "15,2", "4,8s", "31,3%",
                            QString::number(p.Koepfe), ""});
    int seiten = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        seiten = SeitenZeichnen(pdf, d);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_DruckWocheAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The chart view is a widget; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
