// Settings.dat: any bytes read; what was read is written and read back alike.
#include "fuzz/fuzz_umgebung.h"
#include "params/settings_file.h"

using namespace telidor::datafiles;

namespace {
bool Gleich(const SettingsDaten& a, const SettingsDaten& b) {
    return a.SaveSettings == b.SaveSettings && a.SaveData == b.SaveData &&
           a.ShowDefault == b.ShowDefault && a.Dollar == b.Dollar && a.Euro == b.Euro &&
           a.Pound == b.Pound && a.Yen == b.Yen;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("Settings.dat", data, size);
    const SettingsDaten r = SettingsLesen();
    FUZZ_PRUEFE(SettingsSchreiben(r));
    FUZZ_PRUEFE(Gleich(SettingsLesen(), r));
    return 0;
}
