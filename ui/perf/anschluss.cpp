/*
 * Builds one group of the four performance windows for an application object and registers each
 * under its own window kind, handing the same shared group to every registration. CalcPerf is
 * given both list windows when it is built, so it reaches them directly rather than through the
 * application.
 */
#include "ui/perf/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/perf/calcperf.h"
#include "ui/perf/frmergebnisliste.h"
#include "ui/perf/frmergebnisseerlang.h"

namespace telidor::ui {

namespace {

// The group's windows of one application object, alive as long as its
// registrations.
struct PerfGruppe {
    // Members are built in declaration order, so calcPerf comes last, after the two lists it is
    // given already exist.
    explicit PerfGruppe(Anwendung& app)
        : liste(app, ListenArt::Abbrecher),
          listeErlang(app, ListenArt::ErlangC),
          erlang(app),
          calcPerf(app, liste, listeErlang) {}
    ErgebnisListeFenster liste;
    ErgebnisListeFenster listeErlang;
    ErgebnisseErlangFenster erlang;
    CalcPerf calcPerf;
};

}  // namespace

void PerfAnschliessen(Anwendung& app) {
    auto g = std::make_shared<PerfGruppe>(app);
    app.Anschliessen<Fenster::CalcPerf>(g->calcPerf, g);
    app.Anschliessen<Fenster::ErgebnisListe>(g->liste, g);
    app.Anschliessen<Fenster::ErgebnisListeErlang>(g->listeErlang, g);
    app.Anschliessen<Fenster::ErgebnisseErlang>(g->erlang, g);
}

}  // namespace telidor::ui
