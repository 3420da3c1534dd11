// Registration of the staffing window frmCalcTSR, "Plane Personalbedarf",
// with the application object.
#pragma once

namespace telidor::ui {

class Anwendung;

void StaffingAnschliessen(Anwendung& app);

}  // namespace telidor::ui
