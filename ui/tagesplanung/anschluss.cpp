#include "ui/tagesplanung/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/tagesplanung/tagesplanung.h"

namespace telidor::ui {

void TagesplanungAnschliessen(Anwendung& app) {
    auto t = std::make_shared<Tagesplanung>(app);
    app.Anschliessen<Fenster::Tagesplanung>(*t, t);
}

}  // namespace telidor::ui
