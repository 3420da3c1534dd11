// A fresh folder per test for the command line's input and output files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace telidor::tool::test {

class DateiOrdner : public testing::Test {
protected:
    QTemporaryDir ordner;
    std::string Pfad(const std::string& name) {
        return QDir(ordner.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Writes a file of the given bytes into the folder; returns its path.
    std::string Datei(const std::string& name, const std::string& inhalt) {
        const auto p = Pfad(name);
        std::ofstream(p, std::ios::binary) << inhalt;
        return p;
    }
    // Names in the folder, so that a refused command can be seen to leave nothing behind.
    QStringList Inhalt() { return QDir(ordner.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
};

}  // namespace telidor::tool::test
