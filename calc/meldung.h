// An input of a calculation window refused, as a message the user must
// acknowledge before correcting it: shown in a modal box with the error icon
// and an OK button, after which the focus goes to the input it names. It is
// one of the program's errors (telidor::Fehler), so the command line reports
// it as it reports every other refusal.
#pragma once

#include <string>
#include <utility>

#include "model/fehler.h"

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

struct Ablehnung : Fehler {
    std::string titel;  // "Überlauf" or "Eingabefehler"
    Eingabe fokus;      // the input that gets the focus

    Ablehnung(std::string ti, std::string t, Eingabe f) : Fehler(std::move(t)), titel(std::move(ti)), fokus(f) {}
    std::string Meldung() const override { return titel + ": " + text; }
};

}  // namespace telidor::calc
