#include "tools/telidor-calc/kindprozesse.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>

#include "tools/telidor-calc/aufruf.h"

extern char** environ;

namespace telidor::tool {

namespace {

Abgelehnt Programmfehler(const std::string& text) { return {"Programmfehler", text}; }

std::string LiesGanz(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Programmfehler("die Ausgabe eines Teillaufs lässt sich nicht lesen: " + f.errorString().toStdString());
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The runs in progress, for the signal handlers: a slot holds a process id
// or 0. Lock-free atomics, so that a handler may read them.
std::array<std::atomic<pid_t>, 512> gKinder{};
std::atomic<int> gGesendet{0};  // the signal SignalAnLaeufe passed on, 0: none
struct sigaction gVorher[2];  // the handlers of SIGINT and SIGTERM before the runs
constexpr int kWeitergeleitet[2] = {SIGINT, SIGTERM};

// SIGINT and SIGTERM sent to this process alone (kill, a service manager)
// reach the runs too: on SIGINT each ends with its best plan while this
// process goes on as its own handler says; on SIGTERM everything ends.
extern "C" void Weiterleiten(int signal) {
    for (auto& kind : gKinder)
        if (const pid_t pid = kind.load(); pid > 0) ::kill(pid, signal);
    const struct sigaction& vorher = gVorher[signal == SIGINT ? 0 : 1];
    if (!(vorher.sa_flags & SA_SIGINFO) && vorher.sa_handler != SIG_DFL && vorher.sa_handler != SIG_IGN) {
        vorher.sa_handler(signal);
    } else if (!(vorher.sa_flags & SA_SIGINFO) && vorher.sa_handler == SIG_DFL) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
}

}  // namespace

void SignalAnLaeufe(int signal) {
    // Kept for the runs not yet entered in gKinder: each is sent it as it is.
    gGesendet.store(signal);
    for (auto& kind : gKinder)
        if (const pid_t pid = kind.load(); pid > 0) ::kill(pid, signal);
}

namespace {

// Installs the forwarding for as long as it lives.
class Weiterleitung {
public:
    Weiterleitung() {
        struct sigaction neu {};
        neu.sa_handler = Weiterleiten;
        sigemptyset(&neu.sa_mask);
        for (int i = 0; i < 2; ++i) ::sigaction(kWeitergeleitet[i], &neu, &gVorher[i]);
    }
    ~Weiterleitung() {
        for (int i = 0; i < 2; ++i) ::sigaction(kWeitergeleitet[i], &gVorher[i], nullptr);
    }
    Weiterleitung(const Weiterleitung&) = delete;
    Weiterleitung& operator=(const Weiterleitung&) = delete;
};

void Merke(pid_t pid, pid_t ersetzt) {
    for (auto& kind : gKinder) {
        pid_t erwartet = ersetzt;
        if (kind.compare_exchange_strong(erwartet, pid)) return;
    }
}

// Starts one run with its standard output and error in the two files. The
// run is ended with SIGKILL when this process ends, however it ends (even by
// SIGKILL), so that no search goes on that nobody will read.
pid_t Starte(const std::string& programm, const std::vector<std::string>& args, const std::string& out,
             const std::string& err) {
    std::vector<std::string> kopie = args;
    kopie.insert(kopie.begin(), programm);
    std::vector<char*> argv;
    for (auto& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t eltern = ::getpid();
    // The child tells why it could not start through a pipe that exec closes.
    int meldung[2];
    if (::pipe2(meldung, O_CLOEXEC) != 0)
        throw Programmfehler("\"" + programm + "\" lässt sich nicht starten: " + std::strerror(errno));
    // Between fork and exec only async-signal-safe calls: the parent may run threads.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(meldung[0]);
        const auto scheitern = [&] {
            const int grund = errno;
            [[maybe_unused]] const ssize_t n = ::write(meldung[1], &grund, sizeof grund);
            ::_exit(127);
        };
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) scheitern();
        if (::getppid() != eltern) ::_exit(127);  // the parent has ended already
        // SIGINT waits until the run has set up its answer to it (a run
        // ends with its best plan): the mask outlives exec, a handler does not.
        sigset_t maske;
        sigemptyset(&maske);
        sigaddset(&maske, SIGINT);
        ::sigprocmask(SIG_SETMASK, &maske, nullptr);
        const int ein = ::open("/dev/null", O_RDONLY);
        const int aus = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fehler = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (ein < 0 || aus < 0 || fehler < 0 || ::dup2(ein, STDIN_FILENO) < 0 || ::dup2(aus, STDOUT_FILENO) < 0 ||
            ::dup2(fehler, STDERR_FILENO) < 0)
            scheitern();
        ::execve(programm.c_str(), argv.data(), environ);
        scheitern();
    }
    int grund = errno;
    ::close(meldung[1]);
    if (pid > 0) {
        ssize_t n;
        while ((n = ::read(meldung[0], &grund, sizeof grund)) < 0 && errno == EINTR) {
        }
        if (n <= 0) {  // exec closed the pipe: the run has started
            ::close(meldung[0]);
            return pid;
        }
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(meldung[0]);
    throw Programmfehler("\"" + programm + "\" lässt sich nicht starten: " + std::strerror(grund));
}

}  // namespace

int StarteProzess(const std::string& programm, const std::vector<std::string>& args,
                  const posix_spawn_file_actions_t* aktionen, pid_t& pid) {
    std::vector<std::string> kopie = args;
    kopie.insert(kopie.begin(), programm);
    std::vector<char*> argv;
    for (auto& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);
    return ::posix_spawn(&pid, programm.c_str(), aktionen, nullptr, argv.data(), environ);
}

std::string ProgrammOrdner() {
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0) return ".";
    const std::string p(pfad, static_cast<std::size_t>(n));
    return p.substr(0, p.find_last_of('/'));
}

std::vector<KindLauf> FuehreAus(const std::string& programm, std::size_t anzahl,
                                const std::function<std::vector<std::string>(std::size_t)>& aufruf,
                                int gleichzeitig, const std::function<void(int fertig)>& fertig) {
    QTemporaryDir ordner;
    if (!ordner.isValid())
        throw Programmfehler("kein Ordner für die Teilläufe: " + ordner.errorString().toStdString());
    const auto datei = [&](std::size_t i, const char* art) {
        return ordner.filePath(QString::number(i) + QLatin1String(art)).toStdString();
    };
    std::vector<KindLauf> laeufe(anzahl);
    const Weiterleitung weiterleitung;
    std::map<pid_t, std::size_t> laufend;
    std::size_t naechster = 0;
    int beendet = 0;
    // Every process started is waited for, also when starting the next fails,
    // so that none is left behind.
    const auto warte = [&] {
        int status = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &status, 0)) < 0 && errno == EINTR) {
        }
        if (pid < 0) throw Programmfehler(std::string("Warten auf einen Teillauf: ") + std::strerror(errno));
        const auto it = laufend.find(pid);
        if (it == laufend.end()) return;
        Merke(0, pid);
        KindLauf& l = laeufe[it->second];
        if (WIFEXITED(status)) l.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) l.signal = WTERMSIG(status);
        l.out = LiesGanz(QString::fromStdString(datei(it->second, ".out")));
        l.err = LiesGanz(QString::fromStdString(datei(it->second, ".err")));
        laufend.erase(it);
        if (fertig) fertig(++beendet);
    };
    try {
        while (naechster < anzahl || !laufend.empty()) {
            while (naechster < anzahl && static_cast<int>(laufend.size()) < std::max(1, gleichzeitig)) {
                const pid_t pid = Starte(programm, aufruf(naechster), datei(naechster, ".out"), datei(naechster, ".err"));
                Merke(pid, 0);
                // A SIGINT taken while this run was starting still reaches it
                // (it waits, blocked, until the run can answer it).
                if (const int signal = gGesendet.load()) ::kill(pid, signal);
                laufend[pid] = naechster++;
            }
            warte();
        }
    } catch (...) {
        while (!laufend.empty()) {
            try {
                warte();
            } catch (...) {
                break;
            }
        }
        throw;
    }
    return laeufe;
}

}  // namespace telidor::tool
