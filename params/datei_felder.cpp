#include "params/datei_felder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <utility>

#include "params/windows1252.h"

namespace telidor::datafiles {
namespace {

void Schliessen(int fd) {
    // close() is not retried on EINTR on Linux: the descriptor is gone either way.
    ::close(fd);
}

bool AllesSchreiben(int fd, std::string_view daten) {
    const char* p = daten.data();
    std::size_t rest = daten.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder part of a path with its final slash ("" for a bare name), and
// the name after it.
std::pair<std::string, std::string> OrdnerUndName(const char* pfad) {
    const std::string p(pfad);
    const std::size_t schnitt = p.find_last_of('/');
    if (schnitt == std::string::npos) return {"", p};
    return {p.substr(0, schnitt + 1), p.substr(schnitt + 1)};
}

// A name for the temporary file beside the target, in the same folder,
// unique within this process and, through the process id, among processes.
std::string TemporaererName(const char* pfad) {
    static std::atomic<unsigned> zaehler{0};
    const auto [ordner, name] = OrdnerUndName(pfad);
    return ordner + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler.fetch_add(1));
}

}  // namespace

std::optional<std::string> DateiInhaltLesen(const char* name) {
    // Non-blocking, so that a named pipe or device under the file's name
    // cannot stall the reader; only regular files are read.
    int fd;
    do {
        fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Schliessen(fd);
        return std::nullopt;
    }
    std::size_t groesse = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    if (groesse > kMaxDateiGroesse) groesse = kMaxDateiGroesse;

    std::string inhalt;
    try {
        inhalt.resize(groesse);
    } catch (...) {
        Schliessen(fd);
        return std::nullopt;
    }
    // The file may shrink while it is read; keep what was there.
    std::size_t gelesen = 0;
    while (gelesen < groesse) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, groesse - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            Schliessen(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    Schliessen(fd);
    inhalt.resize(gelesen);
    return inhalt;
}

bool DateiInhaltErsetzen(const char* name, std::string_view inhalt) {
    std::string temp;
    int fd = -1;
    try {
        for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
            temp = TemporaererName(name);
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0 && errno != EEXIST && errno != EINTR) return false;
        }
    } catch (...) {
        return false;
    }
    if (fd < 0) return false;

    bool ok = AllesSchreiben(fd, inhalt);
    // The content must be on disk before the rename makes it the file's.
    // (EINVAL: a file system that cannot sync; the content is written anyway.)
    if (ok) ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(temp.c_str(), name) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the new content is complete either way,
    // so a failure here does not fail the write.
    const std::string ordner = OrdnerUndName(name).first;
    const int dir = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        Schliessen(dir);
    }
    return true;
}

std::optional<std::string_view> FeldLeser::Bytes(std::size_t n) {
    if (abgebrochen_ || rest_.size() < n) {
        abgebrochen_ = true;
        return std::nullopt;
    }
    const std::string_view teil = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return teil;
}

std::optional<std::int16_t> FeldLeser::Wert16() {
    const auto b = Bytes(2);
    if (!b) return std::nullopt;
    const auto u = static_cast<std::uint16_t>(static_cast<unsigned char>((*b)[0]) |
                                              static_cast<unsigned char>((*b)[1]) << 8);
    return static_cast<std::int16_t>(u);
}

std::optional<std::int32_t> FeldLeser::Wert32() {
    const auto b = Bytes(4);
    if (!b) return std::nullopt;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>((*b)[i]);
    return static_cast<std::int32_t>(u);
}

std::optional<bool> FeldLeser::Flag() {
    const auto v = Wert16();
    if (!v) return std::nullopt;
    return *v != 0;
}

std::optional<std::string> FeldLeser::Text() {
    const auto n = Wert32();
    if (!n) return std::nullopt;
    // A negative count, or one beyond the end of the file, is damage: the
    // file holds no more usable fields.
    if (*n < 0 || static_cast<std::size_t>(*n) > rest_.size()) {
        abgebrochen_ = true;
        return std::nullopt;
    }
    const auto b = Bytes(static_cast<std::size_t>(*n));
    return Utf8AusWindows1252(*b);
}

void FeldSchreiber::Wert16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    daten_.push_back(static_cast<char>(u & 0xFFu));
    daten_.push_back(static_cast<char>(u >> 8));
}

void FeldSchreiber::Wert32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) daten_.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

bool FeldSchreiber::Text(std::string_view utf8) {
    const std::string bytes = Windows1252AusUtf8(utf8);
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    Wert32(static_cast<std::int32_t>(bytes.size()));
    daten_ += bytes;
    return true;
}

}  // namespace telidor::datafiles
