// The fonts of the program. The windows are laid out in twips for a small
// dialog font; Liberation Sans at 7.5 points (metric twin of Arial, installed
// with fonts-liberation2) lets every caption fit the designed sizes.
#pragma once

#include <QFont>

namespace telidor::platform {

// The font of every window, control and menu.
QFont Dialogschrift();

// Arial where installed, Liberation Sans otherwise, at the given size.
QFont ArialOderLiberation(double punkte, bool fett);

// The fixed-pitch font of the result lists, so that their columns line up:
// DejaVu Sans Mono at 9 points (installed with fonts-dejavu-core), or the
// system's fixed-pitch font where it is missing.
QFont Listenschrift();

// Puts the dialog font and the widget style in place for the whole program.
void OberflaecheEinrichten();

}  // namespace telidor::platform
