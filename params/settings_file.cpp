/*
 * Loads and saves Settings.dat as seven flags through the shared field reader and writer. A flag
 * is known only by its position, so the read order in SettingsLesen and the list order in
 * SettingsSchreiben must stay the same.
 */
#include "params/settings_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "Settings.dat";
}

SettingsDaten SettingsLesen() {
    return FelderLesen(kName, SettingsDaten{}, [](FeldLeser& f, SettingsDaten& s) {
        Uebernehmen(f.Flag(), s.SaveSettings);
        Uebernehmen(f.Flag(), s.SaveData);
        Uebernehmen(f.Flag(), s.ShowDefault);
        Uebernehmen(f.Flag(), s.Dollar);
        Uebernehmen(f.Flag(), s.Euro);
        Uebernehmen(f.Flag(), s.Pound);
        Uebernehmen(f.Flag(), s.Yen);
    });
}

bool SettingsSchreiben(const SettingsDaten& s) {
    return FelderSchreiben(kName, [&s](FeldSchreiber& f) {
        for (const bool flag : {s.SaveSettings, s.SaveData, s.ShowDefault, s.Dollar, s.Euro, s.Pound, s.Yen}) f.Flag(flag);
        return true;
    });
}

}  // namespace telidor::datafiles
