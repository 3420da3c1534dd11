/*
 * Turns the main window's input texts into numbers, checks the numbers for ranges that the later
 * calculations can handle, and maps a failed check to a message and the input to focus. The
 * intended order is GrundparameterEinlesen to fill a Grundparameter, then OverflowIndex on it,
 * then OverflowMeldungFuer with the code it returned. The caller supplies the number parsing as a
 * ZahlLeser.
 */
#include "params/grundparameter_check.h"

#include <array>
#include <climits>
#include <cmath>

namespace telidor {

// An Eingabe value outside the listed cases yields an empty view.
std::string_view EingabeName(Eingabe e) {
    switch (e) {
        case Eingabe::Anzahl: return "txtInAnzahl";
        case Eingabe::Talktime: return "txtInTalktime";
        case Eingabe::Wrapup: return "txtInWrapup";
        case Eingabe::SLO: return "txtInSLO";
        case Eingabe::Sofortaufleger: return "txtInSofortaufleger";
        case Eingabe::ATA: return "txtInATA";
        case Eingabe::RetryProb: return "txtRetryProb";
    }
    return {};
}

// Maps an interval item to its length in minutes. Any other text gives 0, which
// GrundparameterEinlesen treats as "keep the current length".
std::int32_t LaengeAusText(std::string_view t) {
    if (t == "Stunde") return 60;
    if (t == "30 Min.") return 30;
    if (t == "20 Min.") return 20;
    if (t == "15 Min.") return 15;
    return 0;
}

namespace {

// The field is assigned only when the text reads and GanzeZahl yields a whole number. Otherwise it
// keeps its earlier value in r.
void Ganz(const std::string& text, const ZahlLeser& leser, std::int32_t& feld) {
    if (const auto v = leser(text))
        if (const auto n = GanzeZahl(*v)) feld = *n;
}

void Anteil(const std::string& text, const ZahlLeser& leser, double& feld) {
    // Converts a percentage to a fraction: "5" gives 0.05. A non-finite number leaves the field
    // unchanged.
    if (const auto v = leser(text); v && std::isfinite(*v)) feld = *v / 100;
}

}  // namespace

// Fields whose text does not read keep the values r already holds, so r must start from valid
// values. AHT is always recomputed from the resulting Talktime and Wrapup.
void GrundparameterEinlesen(const GrundparameterTexte& t, const ZahlLeser& leser,
                            Grundparameter& r) {
    Ganz(t.Anzahl, leser, r.Anzahl);
    if (const auto laenge = LaengeAusText(t.Zeitintervall); laenge != 0) r.Laenge = laenge;
    Ganz(t.Talktime, leser, r.Talktime);
    Ganz(t.Wrapup, leser, r.Wrapup);
    Ganz(t.SLO, leser, r.SLO);
    Anteil(t.Sofortaufleger, leser, r.LostSofort);
    Ganz(t.ATA, leser, r.ATA);
    Anteil(t.RetryProb, leser, r.RetryProb);
    // Both are below 10^6 in magnitude unless typed with an exponent; the sum
    // is formed in 64 bits so that no input can overflow it.
    const long long aht = static_cast<long long>(r.Talktime) + r.Wrapup;
    // The sum is clamped to the 32-bit range. For example, 2000000000 + 2000000000 = 4000000000
    // becomes INT32_MAX.
    r.AHT = aht > INT32_MAX ? INT32_MAX : aht < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(aht);
}

bool AlleGrundparameterNumerisch(const GrundparameterTexte& t, const ZahlLeser& leser) {
    return IstGanzzahlText(t.Anzahl, leser) && IstGanzzahlText(t.Talktime, leser) &&
           IstGanzzahlText(t.Wrapup, leser) && IstGanzzahlText(t.SLO, leser) &&
           IstZahlText(t.Sofortaufleger, leser) && IstGanzzahlText(t.ATA, leser) &&
           IstZahlText(t.RetryProb, leser);
}

// Each check overwrites code, so when several fail, the last one listed wins. For example, Anzahl
// 0 with Wrapup -1 gives 10, not 2. A result of 0 means every check passed.
std::int16_t OverflowIndex(const Grundparameter& r) {
    std::int16_t code = 0;
    const double aht = r.AHT;
    // Laenge is always one of the four interval lengths, so the divisor is never 0.
    if (aht / (static_cast<double>(r.Laenge) * 60) * r.Anzahl > 706) code = 1;
    if (r.Anzahl < 1) code = 2;
    if (r.Talktime <= 0) code = 3;
    // A handling time of 0 makes the tests that divide by it not hold.
    const bool sloZuHoch = r.SLO > 8999;
    // The test is on the service level time in multiples of AHT: SLO 20 with AHT 180 gives about
    // 0.11.
    const bool sloRelativZuHoch = r.AHT != 0 && r.SLO / aht > 709;
    if (sloZuHoch || sloRelativZuHoch) code = 4;
    if (r.ATA > 9999999) code = 5;
    // Anzahl divided by the handling time in seconds. With AHT 180, Anzahl would have to exceed
    // 3600000.
    if (r.AHT != 0 && r.Anzahl / aht > 20000) code = 6;
    // Codes 7 and 11 come before the sign checks for SLO, ATA and Wrapup, so those sign checks
    // take precedence.
    if (r.RetryProb < 0 || r.RetryProb > 1) code = 7;
    if (r.LostSofort < 0 || r.LostSofort > 1) code = 11;
    if (r.SLO < 0) code = 8;
    if (r.ATA < 0) code = 9;
    if (r.Wrapup < 0) code = 10;
    return code;
}

// Entry code - 1 belongs to code, in the order OverflowIndex assigns them; for example, 11 gives
// the Sofortaufleger message. The pointer refers to a static table and stays valid for the
// program's lifetime.
const OverflowMeldung* OverflowMeldungFuer(std::int16_t code) {
    static const std::array<OverflowMeldung, 11> meldungen{{
        {"Überlauf",
         "Die eingegebenen Parameter für das Gesprächsaufkommen sind zu hoch. Bitte kleinere Werte eingeben.",
         Eingabe::Anzahl},
        {"Überlauf", "Die durchschnittliche Anzahl eingehender Gespräche muss mindestens 1 sein.",
         Eingabe::Anzahl},
        {"Überlauf", "Die durchschnittliche Gesprächsdauer muss größer als Null sein.", Eingabe::Talktime},
        {"Überlauf", "Die zumutbare Wartezeit ist zu hoch. Bitte kleineren Wert eingeben.", Eingabe::SLO},
        {"Überlauf",
         "Die durchschnittliche Wartezeit bis Abbruch ist zu hoch. Bitte kleineren Wert eingeben.",
         Eingabe::ATA},
        {"Überlauf",
         "Die durchschnittliche Anzahl eingehender Gespräche ist zu hoch. Bitte kleineren Wert eingeben.",
         Eingabe::Anzahl},
        {"Eingabefehler",
         "Die Wahrscheinlichkeit des wiederholten Anrufs nach Abbruch muss zwischen 0 und 100% liegen. "
         "Bitte Eingabe ändern.",
         Eingabe::RetryProb},
        {"Eingabefehler", "Die zumutbare Wartezeit darf nicht negativ sein. Bitte Eingabe ändern.",
         Eingabe::SLO},
        {"Eingabefehler",
         "Die durchschnittliche Wartezeit bis Abbruch darf nicht negativ sein. Bitte Eingabe ändern.",
         Eingabe::ATA},
        {"Eingabefehler",
         "Die durchschnittliche Nacharbeitszeit darf nicht negativ sein. Bitte Eingabe ändern.",
         Eingabe::Wrapup},
        {"Eingabefehler",
         "Der Anteil Sofortaufleger in Warteschleife muss zwischen 0 und 100% liegen. Bitte Eingabe ändern.",
         Eingabe::Sofortaufleger},
    }};
    // Code 0 (no error) and any unknown code give nullptr, so callers must check before use.
    if (code < 1 || code > 11) return nullptr;
    return &meldungen[code - 1];
}

}  // namespace telidor
