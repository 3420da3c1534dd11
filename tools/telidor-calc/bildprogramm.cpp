#include "tools/telidor-calc/bildprogramm.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/telidor-calc/kindprozesse.h"

namespace telidor::tool {

int StarteBildprogramm(const std::vector<std::string>& args, Umgebung& u) {
    const std::string programm = ProgrammOrdner() + "/" + kBildprogramm;
    // What this process printed so far comes first.
    u.out.flush();
    u.err.flush();
    pid_t pid = 0;
    const int fehler = StarteProzess(programm, args, nullptr, pid);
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
