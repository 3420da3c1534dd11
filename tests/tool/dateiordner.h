// A fresh folder per test for the command line's input and output files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <string>

#include "tests/stuetze/frischer_ordner.h"

namespace telidor::tool::test {

class DateiOrdner : public testing::Test {
protected:
    const teststuetze::FrischerOrdner ordner;
    std::string Pfad(const std::string& name) { return ordner.Pfad(name); }
    // The folder, or a file in it, as Qt names it.
    QString QtPfad(const QString& name = {}) const {
        const QString o = QString::fromStdString(ordner.Ordner().string());
        return name.isEmpty() ? o : QDir(o).filePath(name);
    }
    // Writes a file of the given bytes into the folder; returns its path.
    std::string Datei(const std::string& name, const std::string& inhalt) { return ordner.Schreibe(name, inhalt); }
    // Names in the folder, so that a refused command can be seen to leave nothing behind.
    QStringList Inhalt() { return QDir(QtPfad()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
};

}  // namespace telidor::tool::test
