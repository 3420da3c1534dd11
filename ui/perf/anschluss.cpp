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

    FensterAnschluss perf;
    perf.Platzieren = [g](int links, int oben) { g->calcPerf.Platzieren(links, oben); };
    perf.Anzeigen = [g] { g->calcPerf.Anzeigen(); };
    perf.DateiLesen = [g] { g->calcPerf.DateiLesen(); };
    perf.DateiSchreiben = [g](bool erzwingen) { g->calcPerf.DateiSchreiben(erzwingen); };
    perf.InitializeData = [g] { g->calcPerf.InitializeData(); };
    perf.ErgebnisseLeeren = [g] { g->calcPerf.ErgebnisseLeeren(); };
    perf.FolgebefehleSperren = [g] { g->calcPerf.FolgebefehleSperren(); };
    perf.RechnenFreigeben = [g](bool numerisch) { g->calcPerf.RechnenFreigeben(numerisch); };
    perf.Schliessen = [g] { g->calcPerf.Schliessen(); };
    perf.GrafikZeichnen = [g] { g->calcPerf.cmdGrafik_Click(); };
    app.Anschliessen(Fenster::CalcPerf, std::move(perf));

    FensterAnschluss liste;
    liste.Schliessen = [g] { g->liste.Schliessen(); };
    app.Anschliessen(Fenster::ErgebnisListe, std::move(liste));

    FensterAnschluss listeErlang;
    listeErlang.Schliessen = [g] { g->listeErlang.Schliessen(); };
    app.Anschliessen(Fenster::ErgebnisListeErlang, std::move(listeErlang));

    FensterAnschluss erlang;
    erlang.ErgebnisseErlangZeigen = [g](std::int32_t N, const QWidget* aufrufer, ErlangQuelle quelle) {
        g->erlang.Zeigen(N, aufrufer, quelle);
    };
    erlang.Schliessen = [g] { g->erlang.Schliessen(); };
    app.Anschliessen(Fenster::ErgebnisseErlang, std::move(erlang));
}

}  // namespace telidor::ui
