// Registration of the day-planning window frmTagesplanung, "Tagesplanung",
// with the application object.
#pragma once

namespace telidor::ui {

class Anwendung;

void TagesplanungAnschliessen(Anwendung& app);

}  // namespace telidor::ui
