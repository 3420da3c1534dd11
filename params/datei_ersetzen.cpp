#include "params/datei_ersetzen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace telidor::datafiles {
namespace {

// The folder of a path ("." for a bare name) and its last part.
std::pair<std::string, std::string> OrdnerUndName(const std::string& pfad) {
    const auto s = pfad.find_last_of('/');
    if (s == std::string::npos) return {".", pfad};
    return {s == 0 ? "/" : pfad.substr(0, s), pfad.substr(s + 1)};
}

// A name for the temporary file beside the target, unique within this process
// and, through the process id, among processes.
std::string TemporaererName(const std::string& ordner, const std::string& name) {
    static std::atomic<unsigned> zaehler{0};
    return ordner + "/." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler.fetch_add(1));
}

// The file a link points to; the name itself when it is no link.
std::string Aufgeloest(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    char ziel[PATH_MAX];
    if (::realpath(pfad.c_str(), ziel)) return ziel;
    // A link to a file not yet there: its target, relative to the link's folder.
    const ssize_t n = ::readlink(pfad.c_str(), ziel, sizeof ziel - 1);
    if (n <= 0) return pfad;
    const std::string z(ziel, static_cast<std::size_t>(n));
    return z.front() == '/' ? z : OrdnerUndName(pfad).first + "/" + z;
}

}  // namespace

DateiErsetzer::DateiErsetzer(std::string pfad) : m_pfad(Aufgeloest(pfad)) {}

DateiErsetzer::~DateiErsetzer() { Verwerfen(); }

bool DateiErsetzer::Fehlschlag(int fehler) {
    if (!m_fehler) m_grund = std::strerror(fehler);
    m_fehler = true;
    Verwerfen();
    return false;
}

void DateiErsetzer::Verwerfen() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty()) ::unlink(m_temp.c_str());
    m_temp.clear();
}

bool DateiErsetzer::Oeffnen() {
    if (m_fehler) return false;
    struct stat alt {};
    const bool vorhanden = ::stat(m_pfad.c_str(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode)) return Fehlschlag(EISDIR);
    m_direkt = vorhanden && !S_ISREG(alt.st_mode);
    if (m_direkt) {
        // Non-blocking, so that a named pipe nobody reads fails at once
        // (ENXIO) instead of stalling; the writes then block as usual.
        do m_fd = ::open(m_pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) return Fehlschlag(errno);
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fehlschlag(errno);
        return true;
    }
    const auto [ordner, name] = OrdnerUndName(m_pfad);
    for (int versuch = 0; versuch < 100 && m_fd < 0; ++versuch) {
        m_temp = TemporaererName(ordner, name);
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd < 0 && errno != EEXIST && errno != EINTR) {
            const int e = errno;
            m_temp.clear();
            return Fehlschlag(e);
        }
    }
    if (m_fd < 0) {
        m_temp.clear();
        return Fehlschlag(EEXIST);
    }
    // The new file keeps the permissions of the one it replaces.
    if (vorhanden && ::fchmod(m_fd, alt.st_mode & 07777) != 0) return Fehlschlag(errno);
    return true;
}

bool DateiErsetzer::Schreiben(std::string_view bytes) {
    if (m_fehler || m_fd < 0) return m_fehler ? false : Fehlschlag(EBADF);
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fehlschlag(n < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool DateiErsetzer::Abschliessen() {
    if (m_fehler || m_fd < 0) return m_fehler ? false : Fehlschlag(EBADF);
    // The content must be on disk before the rename makes it the file's.
    // (EINVAL: a file system or device that cannot sync; the content is written anyway.)
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) return Fehlschlag(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) return Fehlschlag(errno);
    if (m_direkt) return true;
    if (std::rename(m_temp.c_str(), m_pfad.c_str()) != 0) return Fehlschlag(errno);
    m_temp.clear();
    // Make the rename itself durable; the new content is complete either way,
    // so a failure here does not fail the write.
    const int ordner = ::open(OrdnerUndName(m_pfad).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return true;
}

bool DateiErsetzen(const std::string& pfad, std::string_view inhalt, std::string* grund) {
    DateiErsetzer d(pfad);
    const bool ok = d.Oeffnen() && d.Schreiben(inhalt) && d.Abschliessen();
    if (!ok && grund) *grund = d.Grund();
    return ok;
}

}  // namespace telidor::datafiles
