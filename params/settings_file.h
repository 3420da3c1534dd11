// Settings.dat: the seven check marks of the main window's "Einstellungen" menu.
// Fourteen bytes, seven 16-bit flags, -1 for set and 0 for clear.
#pragma once

namespace telidor::datafiles {

struct SettingsDaten {
    bool SaveSettings = false;  // mnuSaveSettings
    bool SaveData = false;      // mnuSaveData
    bool ShowDefault = false;   // mnuShowDefault
    bool Dollar = false;        // mnuDollar
    bool Euro = false;          // mnuEuro
    bool Pound = false;         // mnuPound
    bool Yen = false;           // mnuYen
};

// Reads Settings.dat from the current directory. A missing or short file
// leaves the flags it does not reach cleared; any non-zero flag counts as set.
SettingsDaten SettingsLesen();

// Writes Settings.dat to the current directory, replacing the old file only
// once the new one is complete. Returns false when the file could not be
// written; the old file is then left as it was.
[[nodiscard]] bool SettingsSchreiben(const SettingsDaten& settings);

}  // namespace telidor::datafiles
