#include "bildprogramm.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "kindprozesse.h"

namespace telidor::tool {

namespace {

// A roster planned in the picture program runs as long as its time limit:
// Ctrl+C or a SIGINT sent to this process alone ends its search there, and
// this process waits for the roster it then prints.
std::atomic<pid_t> gBildprozess{0};
extern "C" void BildprogrammUnterbrechen(int signal) {
    if (const pid_t pid = gBildprozess.load(); pid > 0) ::kill(pid, signal);
}

class Weitergeben {
public:
    Weitergeben() {
        struct sigaction neu {};
        neu.sa_handler = BildprogrammUnterbrechen;
        sigemptyset(&neu.sa_mask);
        ::sigaction(SIGINT, &neu, &m_vorher);
    }
    ~Weitergeben() {
        ::sigaction(SIGINT, &m_vorher, nullptr);
        gBildprozess.store(0);
    }
    Weitergeben(const Weitergeben&) = delete;
    Weitergeben& operator=(const Weitergeben&) = delete;

private:
    struct sigaction m_vorher {};
};

}  // namespace

int StarteBildprogramm(const std::vector<std::string>& args, Umgebung& u) {
    const std::string programm = ProgrammOrdner() + "/" + kBildprogramm;
    // What this process printed so far comes first.
    u.out.flush();
    u.err.flush();
    const Weitergeben weitergeben;
    pid_t pid = 0;
    const int fehler = StarteProzess(programm, args, nullptr, pid);
    gBildprozess.store(fehler == 0 ? pid : 0);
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
