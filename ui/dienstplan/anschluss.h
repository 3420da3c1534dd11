// Registration of the roster window frmDienstplan, "Dienstplan", with the
// application object: a further window, shown by its own command in the main
// window's menu "Ausführen" (Ctrl+L, free in every window).
#pragma once

#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;

inline constexpr Menuebefehl kDienstplanBefehl{"mnuDienstplan", "Dienstplan…", Qt::CTRL | Qt::Key_L};

void DienstplanAnschliessen(Anwendung& app);

}  // namespace telidor::ui
