// The windows the main window deals with. Each window group registers its
// windows here; a window not yet registered is simply skipped by the main
// window's commands.
#include "graph/frmgrafik.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmabout.h"

namespace telidor::ui {

void FensterAnschliessen(Anwendung& app) {
    AboutAnschliessen(app);
    graph::GrafikAnschliessen(app);
}

}  // namespace telidor::ui
