/*
 * Starts the help viewer in the program's folder as a detached process, with the help file and an
 * optional topic as arguments. The starter lives in a function-local static that SetzeHilfeStarter
 * can swap. A missing help file, a viewer that is not executable, or a failed start each end in
 * one error box titled Hilfe.
 */
#include "platform/hilfe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/meldung.h"

namespace telidor::platform {

namespace {

bool Starten(const QString& programm, const QStringList& argumente) {
    return QProcess::startDetached(programm, argumente);
}

// Function-local static, so the starter exists on first use. It is returned by reference, so
// SetzeHilfeStarter can assign through it.
ProzessStarter& Starter() {
    static ProzessStarter starter = Starten;
    return starter;
}

const QString kHilfeTitel = QStringLiteral("Hilfe");

}  // namespace

QString HilfedateiImProgrammordner() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kHilfedateiName);
}

ProzessStarter SetzeHilfeStarter(ProzessStarter starter) {
    ProzessStarter alt = Starter();
    // An empty std::function would throw std::bad_function_call when called, so it is replaced by
    // Starten.
    Starter() = starter ? std::move(starter) : ProzessStarter(Starten);
    return alt;
}

void HilfeOeffnen(QWidget* eltern, const QString& hilfedatei, const QString& thema) {
    if (!QFileInfo(hilfedatei).isFile()) {
        Fehlermeldung(eltern, kHilfeTitel,
                      QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(hilfedatei));
        return;
    }
    const QString programm =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kHilfeprogrammName);
    QStringList argumente{hilfedatei};
    if (!thema.isEmpty()) argumente << thema;
    if (!QFileInfo(programm).isExecutable() || !Starter()(programm, argumente))
        Fehlermeldung(eltern, kHilfeTitel,
                      QStringLiteral("Das Hilfeprogramm %1 konnte nicht gestartet werden.").arg(programm));
}

}  // namespace telidor::platform
