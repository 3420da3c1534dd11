// Registration of the performance window group with the application object:
// frmCalcPerf, the result list, the Erlang C result list and the Erlang C
// results window (which the staffing window fills too).
#pragma once

namespace telidor::ui {

class Anwendung;

void PerfAnschliessen(Anwendung& app);

}  // namespace telidor::ui
