#include "params/grundpar_file.h"

#include <string_view>

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "GrundPar.dat";

// The interval list offers exactly these four items; older files may hold
// the English "Hour". Anything else selects the first item, as Reset does.
std::string IntervallAusDatei(const std::string& text) {
    for (std::string_view item : {"Stunde", "30 Min.", "20 Min.", "15 Min."})
        if (text == item) return text;
    return "Stunde";
}

}  // namespace

GrundparameterTexte GrundParLesen() {
    GrundparameterTexte t = FelderLesen(kName, GrundparameterTexte{}, [](FeldLeser& f, GrundparameterTexte& t) {
        Uebernehmen(f.Text(), t.Anzahl);
        Uebernehmen(f.Text(), t.Zeitintervall);
        Uebernehmen(f.Text(), t.Talktime);
        Uebernehmen(f.Text(), t.Wrapup);
        Uebernehmen(f.Text(), t.SLO);
        Uebernehmen(f.Text(), t.Sofortaufleger);
        Uebernehmen(f.Text(), t.ATA);
        Uebernehmen(f.Text(), t.RetryProb);
    });
    t.Zeitintervall = IntervallAusDatei(t.Zeitintervall);
    return t;
}

bool GrundParSchreiben(const GrundparameterTexte& t) {
    return FelderSchreiben(kName, [&t](FeldSchreiber& f) {
        return f.Text(t.Anzahl) && f.Text(t.Zeitintervall) && f.Text(t.Talktime) && f.Text(t.Wrapup) &&
               f.Text(t.SLO) && f.Text(t.Sofortaufleger) && f.Text(t.ATA) && f.Text(t.RetryProb);
    });
}

}  // namespace telidor::datafiles
