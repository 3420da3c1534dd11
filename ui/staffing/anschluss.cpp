/*
 * Creates the staffing state object and registers it with the application, which shares its
 * ownership.
 */
#include "ui/staffing/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/staffing/calctsr.h"

namespace telidor::ui {

void StaffingAnschliessen(Anwendung& app) {
    auto s = std::make_shared<CalcTSR>(app);
    app.Anschliessen<Fenster::CalcTSR>(*s, s);
}

}  // namespace telidor::ui
