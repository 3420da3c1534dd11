// Filling the base-parameter record from the main window's texts, and the
// check that every calculation command runs before it computes anything.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/grundparameter.h"
#include "params/grundparameter_texte.h"
#include "params/zahlen.h"

namespace telidor {

// The seven numeric inputs of the main window, for focus and enabling.
enum class Eingabe { Anzahl, Talktime, Wrapup, SLO, Sofortaufleger, ATA, RetryProb };

// The objectName of the main window's input box for an Eingabe.
std::string_view EingabeName(Eingabe e);

// Interval length in minutes for the text shown by the interval list;
// 0 when the text is none of "Stunde", "30 Min.", "20 Min.", "15 Min.".
std::int32_t LaengeAusText(std::string_view zeitintervall);

// Reads the texts into the record, in the order of the main window's inputs.
// A text that does not convert leaves its field unchanged (the commands that
// call this are enabled only while every text converts), as does an interval
// text that matches none of the four items.
void GrundparameterEinlesen(const GrundparameterTexte& texte, const ZahlLeser& leser,
                            Grundparameter& record);

// True when all seven numeric texts convert (the rule that enables every
// calculation command).
bool AlleGrundparameterNumerisch(const GrundparameterTexte& texte, const ZahlLeser& leser);

// 0 when the record is usable; otherwise the code of the last failing test
// in the fixed test order (codes 1..11).
std::int16_t OverflowIndex(const Grundparameter& record);

struct OverflowMeldung {
    std::string_view titel;  // "Überlauf" or "Eingabefehler"
    std::string_view text;
    Eingabe fokus;           // the input that gets the focus after the message
};

// The message for a code 1..11; nullptr for any other code.
const OverflowMeldung* OverflowMeldungFuer(std::int16_t code);

}  // namespace telidor
