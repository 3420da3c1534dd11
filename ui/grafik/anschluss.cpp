// Registration of the two graph windows with the application object.
#include "ui/app/anwendung.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/grafik/frmgrafikopt.h"

namespace telidor::ui {

void GrafikfensterAnschliessen(Anwendung& app) {
    graph::GrafikAnschliessen(app);
    graph::GrafikOptAnschliessen(app);
}

}  // namespace telidor::ui
