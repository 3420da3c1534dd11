// A message the user must acknowledge before correcting an input: shown in a
// modal box with the error icon and an OK button, after which the focus goes
// to the named input.
#pragma once

#include <string>

namespace telidor::calc {

struct Meldung {
    std::string titel;  // "Überlauf" or "Eingabefehler"
    std::string text;
    std::string fokus;  // objectName of the input that gets the focus
};

}  // namespace telidor::calc
