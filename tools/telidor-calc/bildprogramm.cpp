#include "bildprogramm.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kindprozesse.h"

extern char** environ;

namespace telidor::tool {

int StarteBildprogramm(const std::vector<std::string>& args, Umgebung& u) {
    const std::string programm = ProgrammOrdner() + "/" + kBildprogramm;
    std::vector<std::string> kopie = args;
    kopie.insert(kopie.begin(), programm);
    std::vector<char*> argv;
    for (auto& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);
    // What this process printed so far comes first.
    u.out.flush();
    u.err.flush();
    pid_t pid = 0;
    const int fehler = ::posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv.data(), environ);
    if (fehler != 0)
        throw Abgelehnt{"Programmfehler", "\"" + programm + "\" lässt sich nicht starten: " + std::strerror(fehler) +
                                              " (die Grafikbefehle brauchen es neben telidor-calc)"};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    throw Abgelehnt{"Programmfehler", "\"" + programm + "\" wurde durch Signal " + std::to_string(WTERMSIG(status)) +
                                          " beendet"};
}

}  // namespace telidor::tool
