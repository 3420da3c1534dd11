#include "ui/staffing/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/staffing/calctsr.h"

namespace telidor::ui {

void StaffingAnschliessen(Anwendung& app) {
    auto s = std::make_shared<CalcTSR>(app);
    FensterAnschluss a;
    a.Platzieren = [s](int links, int oben) { s->Platzieren(links, oben); };
    a.Anzeigen = [s] { s->Anzeigen(); };
    a.DateiLesen = [s] { s->DateiLesen(); };
    a.DateiSchreiben = [s](bool erzwingen) { s->DateiSchreiben(erzwingen); };
    a.InitializeData = [s] { s->InitializeData(); };
    a.ErgebnisseLeeren = [s] { s->ErgebnisseLeeren(); };
    a.FolgebefehleSperren = [s] { s->FolgebefehleSperren(); };
    a.RechnenFreigeben = [s](bool numerisch) { s->RechnenFreigeben(numerisch); };
    a.Schliessen = [s] { s->Schliessen(); };
    app.Anschliessen(Fenster::CalcTSR, std::move(a));
}

}  // namespace telidor::ui
