/*
 * Registers one shared roster window with the application object, under its own command in the
 * menu.
 */
#include "ui/dienstplan/anschluss.h"

#include <memory>

#include "ui/app/anwendung.h"
#include "ui/dienstplan/dienstplanung.h"

namespace telidor::ui {

void DienstplanAnschliessen(Anwendung& app) {
    app.Hinzufuegen(std::make_shared<dienstplanung::Dienstplanung>(app), kDienstplanBefehl);
}

}  // namespace telidor::ui
