// A message the user must acknowledge before correcting an input: shown in a
// modal box with the error icon and an OK button, after which the focus goes
// to the input it names.
#pragma once

#include <string>

namespace telidor::calc {

// The inputs of the calculation windows a message can send the user back
// to; each window knows its own boxes for them.
enum class Eingabe {
    AnzahlTSR,        // the performance window's count
    Deckungsbeitrag,  // the optimisation window's margin per handled call
    KostenTSR,        // and its cost of a TSR per hour
    LCGemessen,       // the estimate's measured lost calls
    WartezeitGemessen // and their measured wait
};

struct Meldung {
    std::string titel;  // "Überlauf" or "Eingabefehler"
    std::string text;
    Eingabe fokus;      // the input that gets the focus
};

}  // namespace telidor::calc
