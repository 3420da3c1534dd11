// The windows the main window deals with: each window group registers its
// windows here.
#include "ui/app/anwendung.h"
#include "ui/estimate/estimateata.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/grafik/frmgrafikopt.h"
#include "ui/main/frmabout.h"
#include "ui/optimize/optimierung.h"
#include "ui/perf/anschluss.h"
#include "ui/staffing/anschluss.h"
#include "ui/tagesplanung/anschluss.h"

namespace telidor::ui {

void FensterAnschliessen(Anwendung& app) {
    AboutAnschliessen(app);
    graph::GrafikAnschliessen(app);
    graph::GrafikOptAnschliessen(app);
    OptimierungAnschliessen(app);
    EstimateATAAnschliessen(app);
    PerfAnschliessen(app);
    StaffingAnschliessen(app);
    TagesplanungAnschliessen(app);
}

}  // namespace telidor::ui
