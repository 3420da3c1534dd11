// How the roster window's grid scrolls: a roster of 150 people over four
// weeks of 8 shift types (every cell coloured, a pin in every tenth row, a
// wish not kept in every seventh) shown on the tab "Dienstplan"; the grid is
// scrolled a row at a time from top to bottom and back, and a page at a time
// across, each step repainted at once. Measured: the time to put the roster
// into the grid and the cover, and per scroll step the median and the longest
// repaint.
//
//   telidor_dienstplan_gui_bench [RUNS]     (offscreen or under an X server)
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dienstplan/bewertung.h"
#include "platform/schrift.h"
#include "ui/dienstplan/frmdienstplan.h"
#include "ui/dienstplan/tabellen.h"

using namespace telidor;
using namespace telidor::ui::dienstplanung;

namespace {

dienstplan::Problem Problem(std::vector<std::vector<int>>& z) {
    dienstplan::Problem p;
    p.beginn = *dienstplan::LiesDatum("2027-01-04");
    p.tage = 28;
    for (int s = 0; s < 8; ++s) {
        dienstplan::Schichtart a;
        a.name = "S" + std::to_string(s);
        a.beginn = 6 * 60 + 60 * s;
        a.dauer = 8 * 60;
        p.arten.push_back(a);
    }
    std::mt19937 zufall(7);
    for (int q = 0; q < 150; ++q) {
        dienstplan::Person person;
        person.name = "Mitarbeiter " + std::to_string(q + 1);
        person.maxSchichten.assign(8, -1);
        p.personal.push_back(person);
        z.emplace_back();
        for (int d = 0; d < p.tage; ++d) z.back().push_back(static_cast<int>(zufall() % 10) - 2 < 0 ? -1 : static_cast<int>(zufall() % 8));
        if (q % 7 == 0) p.wuensche.push_back({q, p.beginn + q % 28, -1, dienstplan::Art::aus, 5, 0});
    }
    for (int d = 0; d < p.tage; ++d)
        for (int s = 0; s < 8; ++s) p.bedarf.push_back({p.beginn + d, s, 15, 100, 1, 0});
    return p;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::OberflaecheEinrichten();
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    TextModell personal(kPersonalKopf, nullptr), bedarf(kBedarfKopf, nullptr);
    WunschModell wuensche(nullptr);
    PlanModell plan(nullptr);
    AbdeckungModell abdeckung(nullptr);
    FrmDienstplan fenster({&personal, &bedarf, &wuensche, &plan, &abdeckung}, nullptr);
    fenster.resize(1280, 800);
    fenster.Seiten()->setCurrentIndex(3);
    fenster.show();
    (void)QTest::qWaitForWindowExposed(&fenster);
    std::vector<std::vector<int>> z;
    const dienstplan::Problem p = Problem(z);
    std::vector<std::string> arten;
    for (const auto& a : p.arten) arten.push_back(a.name);
    QTableView* raster = fenster.Plan();
    std::vector<double> setzen, schritte;
    double laengster = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        plan.SetzePlan(p, z);
        const dienstplan::Regelwerk r(p);
        abdeckung.SetzeAbdeckung(arten, p.beginn, p.tage, dienstplan::Abdeckungen(r, z));
        std::map<std::pair<std::string, int>, std::string> fest;
        for (int q = 0; q < 150; q += 10) fest[{p.personal[static_cast<std::size_t>(q)].name, p.beginn + q % 28}] = "";
        plan.SetzeFestlegungen(fest);
        raster->viewport()->repaint();
        setzen.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        const auto schritt = [&](QScrollBar* leiste, int wert) {
            QElapsedTimer t;
            t.start();
            leiste->setValue(wert);
            raster->viewport()->repaint();
            const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            schritte.push_back(ms);
            laengster = std::max(laengster, ms);
        };
        QScrollBar* senkrecht = raster->verticalScrollBar();
        for (int v = 0; v <= senkrecht->maximum(); ++v) schritt(senkrecht, v);
        for (int v = senkrecht->maximum(); v >= 0; --v) schritt(senkrecht, v);
        QScrollBar* waagrecht = raster->horizontalScrollBar();
        for (int v = 0; v <= waagrecht->maximum(); v += std::max(1, waagrecht->pageStep())) schritt(waagrecht, v);
    }
    std::printf("Dienstplan 150 Mitarbeiter x 28 Tage x 8 Schichtarten: ins Raster gesetzt und gemalt %.1f ms (Median aus %d), "
                "Scrollschritt gemalt Median %.2f ms, längster %.2f ms (%zu Schritte)\n",
                Median(setzen), laeufe, Median(schritte), laengster, schritte.size());
    return 0;
}
