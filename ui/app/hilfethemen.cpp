/*
 * Opens the help file at a topic, and shows the about box, through the single application object.
 */
#include "ui/app/hilfethemen.h"

#include "platform/hilfe.h"
#include "ui/app/anwendung.h"

namespace telidor::ui {

void ShowHelp(QWidget* eltern, const QString& thema) {
    platform::HilfeOeffnen(eltern, Anwendung::Instanz().HilfeDatei, thema);
}

void UeberTelidorZeigen() { Anwendung::Instanz().Anzeigen(Fenster::About); }

}  // namespace telidor::ui
