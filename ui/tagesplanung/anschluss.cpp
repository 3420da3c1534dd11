#include "ui/tagesplanung/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/tagesplanung/tagesplanung.h"

namespace telidor::ui {

void TagesplanungAnschliessen(Anwendung& app) {
    auto t = std::make_shared<Tagesplanung>(app);
    FensterAnschluss a;
    a.Anzeigen = [t] { t->Anzeigen(); };
    a.DateiSchreiben = [t](bool) { t->DateiSchreiben(); };
    a.InitializeData = [t] { t->InitializeData(); };
    a.InitializeSettings = [t] { t->InitializeSettings(); };
    a.ErgebnisseLeeren = [t] { t->ErgebnisseLeeren(); };
    a.Schliessen = [t] { t->Schliessen(); };
    app.Anschliessen(Fenster::Tagesplanung, std::move(a));
}

}  // namespace telidor::ui
