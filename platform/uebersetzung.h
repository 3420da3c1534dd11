// Qt's own texts in German: the input boxes' context menu ("Einfügen"), the
// standard buttons ("Abbrechen") and the key names in menus ("Strg+F"), as
// the program's own texts and its help pages are German. Debian ships the
// translations in qt6-translations-l10n.
#pragma once

class QLocale;

namespace telidor::platform {

// Loads Qt's German translations when the regional settings are German and
// installs them for the whole program; once per run. False for any other
// language or when the translations are not installed (Qt's texts stay
// English then).
bool QtTexteUebersetzen(const QLocale& region);

}  // namespace telidor::platform
