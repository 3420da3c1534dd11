// Registration of the day-planning window frmTagesplanung, "Tagesplanung",
// with the application object: a further window, shown by its own command in
// the main window's menu "Ausführen".
#pragma once

#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;

inline constexpr Menuebefehl kTagesplanungBefehl{"mnuTagesplanung", "Tagesplanung…", Qt::CTRL | Qt::Key_T};

void TagesplanungAnschliessen(Anwendung& app);

}  // namespace telidor::ui
