#include "kindprozesse.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <algorithm>
#include <cstring>
#include <map>

#include "aufruf.h"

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

// Starts one run with its standard output and error in the two files.
pid_t Starte(const std::string& programm, const std::vector<std::string>& args, const std::string& out,
             const std::string& err) {
    posix_spawn_file_actions_t aktionen;
    ::posix_spawn_file_actions_init(&aktionen);
    ::posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int fehler = StarteProzess(programm, args, &aktionen, pid);
    ::posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        throw Programmfehler("\"" + programm + "\" lässt sich nicht starten: " + std::strerror(fehler));
    return pid;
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
