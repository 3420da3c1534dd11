// The cost/benefit optimisation: frmOptimize, "Kosten/Nutzen Optimierung",
// and frmGrenzwert, "Grenzwerte im Optimum".
//
// What outlives the two widgets lives here: the state of the last search
// (which the marginal values and the cost/benefit graph read), the two input
// texts while the window is closed, and the currency its captions were last
// built with. The main window opens, clears, resets and closes both windows
// through the roles registered here.
#pragma once

namespace telidor::ui {

class Anwendung;

// Registers frmOptimize and frmGrenzwert with the application object.
void OptimierungAnschliessen(Anwendung& app);

}  // namespace telidor::ui
