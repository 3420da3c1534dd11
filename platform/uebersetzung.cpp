/*
 * Loads Qt's German translations once per run; the static pointer marks success, so later German
 * calls return true without loading again.
 */
#include "platform/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace telidor::platform {

bool QtTexteUebersetzen(const QLocale& region) {
    if (region.language() != QLocale::German) return false;
    static QTranslator* qtbase = nullptr;
    if (qtbase) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(region, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing is installed, so the pointer stays null and a later call tries loading again.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qtbase = t;
    return true;
}

}  // namespace telidor::platform
