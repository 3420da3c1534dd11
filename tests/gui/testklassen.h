// Several QTest classes in one test program, each runnable by its functions'
// names: "test_gui_grafik zeichnen" runs zeichnen in the class that has it
// and skips the others, instead of failing on an unknown function in them.
#pragma once

#include <QObject>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace telidor::testhilfe {

inline int FuehreTestklassenAus(std::initializer_list<QObject*> klassen, int argc, char** argv) {
    // QTest's options that take a value; every other argument that does not
    // start with '-' names a test function, with ":Datenzeile" as it may.
    static const char* const kMitWert[] = {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay",
                                           "-seed", "-repeat", "-platform"};
    std::vector<char*> optionen{argv[0]};
    std::vector<char*> funktionen;
    for (int i = 1; i < argc; ++i) {
        bool mitWert = false;
        for (const char* o : kMitWert) mitWert |= std::strcmp(argv[i], o) == 0;
        if (mitWert && i + 1 < argc) {
            optionen.push_back(argv[i]);
            optionen.push_back(argv[++i]);
        } else if (argv[i][0] == '-') {
            optionen.push_back(argv[i]);
        } else {
            funktionen.push_back(argv[i]);
        }
    }
    // A name that no class has is a mistake, as QTest takes it.
    for (char* f : funktionen) {
        const QByteArray name = QByteArray(f).split(':').first() + "()";
        bool da = false;
        for (QObject* klasse : klassen) da |= klasse->metaObject()->indexOfMethod(name.constData()) >= 0;
        if (!da) {
            std::fprintf(stderr, "Unknown test function: '%s'.\n", name.constData());
            return 1;
        }
    }
    int fehler = 0;
    for (QObject* klasse : klassen) {
        std::vector<char*> args = optionen;
        for (char* f : funktionen) {
            const QByteArray name = QByteArray(f).split(':').first() + "()";
            if (klasse->metaObject()->indexOfMethod(name.constData()) >= 0) args.push_back(f);
        }
        if (!funktionen.empty() && args.size() == optionen.size()) continue;  // none of its functions named
        fehler |= QTest::qExec(klasse, static_cast<int>(args.size()), args.data());
    }
    return fehler;
}

}  // namespace telidor::testhilfe
