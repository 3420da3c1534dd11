/*
 * Registers one shared Tagesplanung, built on the application object, under its own menu command.
 */
#include "ui/tagesplanung/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/tagesplanung/tagesplanung.h"

namespace telidor::ui {

void TagesplanungAnschliessen(Anwendung& app) { app.Hinzufuegen(std::make_shared<Tagesplanung>(app), kTagesplanungBefehl); }

}  // namespace telidor::ui
