// Registration of the two graph windows with the application object.
#include "ui/app/anwendung.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/grafik/frmgrafikopt.h"

namespace telidor::ui {

void GrafikfensterAnschliessen(Anwendung& app) {
    grafik::GrafikAnschliessen(app);
    grafik::GrafikOptAnschliessen(app);
}

}  // namespace telidor::ui
