#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "schichten/planung.h"
#include "tools/telidor-calc/aufruf.h"
#include "tools/telidor-calc/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = telidor::tool::TelidorCalc(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    // Closing standard output may be where a file system reports a failed write.
    if (std::fclose(stdout) != 0 && code == 0) {
        const auto e = telidor::tool::AusgabeFehler(errno);
        std::cerr << e.titel << ": " << e.text << '\n';
        code = 2;
    }
    // A shift search stopped by Ctrl+C may still be winding down on its
    // threads after its plan was written: the program ends without it.
    if (telidor::schichten::SucheImHintergrund()) {
        std::cerr.flush();
        std::_Exit(code);
    }
    return code;
}
