// Runs of this same program side by side, each in a process of its own: for
// work that must not share a process, such as shift searches, whose solver
// keeps global state. Standard output and error of each run are kept apart and
// handed back when it ends.
#pragma once

#include <spawn.h>

#include <functional>
#include <string>
#include <vector>

namespace telidor::tool {

// The folder of the running program, where telidor-calc and
// telidor-calc-grafik lie side by side.
std::string ProgrammOrdner();

// Starts `programm` with `args` and the file actions given (nullptr: this
// process's standard input, output and error); returns 0 and the process,
// or the system's error number.
int StarteProzess(const std::string& programm, const std::vector<std::string>& args,
                  const posix_spawn_file_actions_t* aktionen, pid_t& pid);

struct KindLauf {
    int code = -1;    // exit code; -1 when the process ended by a signal
    int signal = 0;   // the signal that ended it
    std::string out;  // what it wrote to standard output
    std::string err;  // and to standard error
};

// Runs `programm` `anzahl` times, at most `gleichzeitig` at a time, with the
// arguments `aufruf(i)` gives for run i when it starts; returns the runs in
// their order. `fertig` is called with the number of runs ended so far, each
// time one ends. Throws Abgelehnt when a process cannot be started or its
// output cannot be kept; the runs already started are waited for first.
// The runs end with this process however it ends (the system kills each when
// its parent goes); while they run, SIGINT and SIGTERM sent to this process
// are passed on to them, then handled as before. A run starts with SIGINT
// blocked, for it to unblock once it can answer it.
// Sends `signal` to every run FuehreAus has going, for a process that takes
// SIGINT on a thread of its own instead of in a handler. Safe from any thread.
void SignalAnLaeufe(int signal);

std::vector<KindLauf> FuehreAus(const std::string& programm, std::size_t anzahl,
                                const std::function<std::vector<std::string>(std::size_t)>& aufruf,
                                int gleichzeitig, const std::function<void(int fertig)>& fertig);

}  // namespace telidor::tool
