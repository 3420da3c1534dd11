#include "params/settings_file.h"

#include "params/datei_felder.h"

namespace telidor::datafiles {
namespace {
constexpr const char* kName = "Settings.dat";
}

SettingsDaten SettingsLesen() {
    SettingsDaten s;
    try {
        const auto inhalt = DateiInhaltLesen(kName);
        if (!inhalt) return s;
        FeldLeser f(*inhalt);
        Uebernehmen(f.Flag(), s.SaveSettings);
        Uebernehmen(f.Flag(), s.SaveData);
        Uebernehmen(f.Flag(), s.ShowDefault);
        Uebernehmen(f.Flag(), s.Dollar);
        Uebernehmen(f.Flag(), s.Euro);
        Uebernehmen(f.Flag(), s.Pound);
        Uebernehmen(f.Flag(), s.Yen);
    } catch (...) {
        return SettingsDaten{};
    }
    return s;
}

bool SettingsSchreiben(const SettingsDaten& s) {
    try {
        FeldSchreiber f;
        f.Flag(s.SaveSettings);
        f.Flag(s.SaveData);
        f.Flag(s.ShowDefault);
        f.Flag(s.Dollar);
        f.Flag(s.Euro);
        f.Flag(s.Pound);
        f.Flag(s.Yen);
        return DateiInhaltErsetzen(kName, f.Daten());
    } catch (...) {
        return false;
    }
}

}  // namespace telidor::datafiles
