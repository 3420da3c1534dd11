#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "aufruf.h"
#include "cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only for Qt's German texts; other runs start without it.
    std::optional<QCoreApplication> anwendung;
    if (telidor::tool::DeutscheTexte(args)) anwendung.emplace(argc, argv);
    int code = telidor::tool::TelidorCalc(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    // Closing standard output may be where a file system reports a failed write.
    if (std::fclose(stdout) != 0 && code == 0) {
        const auto e = telidor::tool::AusgabeFehler(errno);
        std::cerr << e.titel << ": " << e.text << '\n';
        code = 2;
    }
    return code;
}
