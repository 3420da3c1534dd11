/*
 * Stores the main window's eight input texts as string fields in a fixed order. After reading, the
 * interval text is narrowed to one of the four list items.
 */
#include "params/grundpar_file.h"

#include <string_view>

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "GrundPar.dat";

// The interval list offers exactly these four items; older files may hold
// the English "Hour". Anything else selects the first item, as Reset does.
std::string IntervallAusDatei(const std::string& text) {
    // The comparison is exact, so "Hour", an empty text, or a different spelling all fall through
    // to "Stunde".
    for (std::string_view item : {"Stunde", "30 Min.", "20 Min.", "15 Min."})
        if (text == item) return text;
    return "Stunde";
}

}  // namespace

GrundparameterTexte GrundParLesen() {
    // Reading starts from empty texts. Once one field fails, that field and every later one stay
    // empty.
    GrundparameterTexte t = FelderLesen(kName, GrundparameterTexte{}, [](FeldLeser& f, GrundparameterTexte& gelesen) {
        Uebernehmen(f.Text(), gelesen.Anzahl);
        Uebernehmen(f.Text(), gelesen.Zeitintervall);
        Uebernehmen(f.Text(), gelesen.Talktime);
        Uebernehmen(f.Text(), gelesen.Wrapup);
        Uebernehmen(f.Text(), gelesen.SLO);
        Uebernehmen(f.Text(), gelesen.Sofortaufleger);
        Uebernehmen(f.Text(), gelesen.ATA);
        Uebernehmen(f.Text(), gelesen.RetryProb);
    });
    // The interval is normalised after the read, so a missing file also yields "Stunde" rather
    // than an empty interval.
    t.Zeitintervall = IntervallAusDatei(t.Zeitintervall);
    return t;
}

bool GrundParSchreiben(const GrundparameterTexte& t) {
    return FelderSchreiben(kName, [&t](FeldSchreiber& f) {
        // The && stops at the first text that cannot be converted. The later texts are then not
        // appended, and the write fails with the old file kept.
        return f.Text(t.Anzahl) && f.Text(t.Zeitintervall) && f.Text(t.Talktime) && f.Text(t.Wrapup) &&
               f.Text(t.SLO) && f.Text(t.Sofortaufleger) && f.Text(t.ATA) && f.Text(t.RetryProb);
    });
}

}  // namespace telidor::datafiles
