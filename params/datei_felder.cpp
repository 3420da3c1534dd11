#include "params/datei_felder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "params/datei_ersetzen.h"
#include "params/windows1252.h"

namespace telidor::datafiles {
namespace {

void Schliessen(int fd) {
    // close() is not retried on EINTR on Linux: the descriptor is gone either way.
    ::close(fd);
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
    try {
        return DateiErsetzen(name, inhalt);
    } catch (...) {  // no memory for the temporary name
        return false;
    }
}

std::optional<std::string_view> FeldLeser::Bytes(std::size_t n) {
    if (m_abgebrochen || m_rest.size() < n) {
        m_abgebrochen = true;
        return std::nullopt;
    }
    const std::string_view teil = m_rest.substr(0, n);
    m_rest.remove_prefix(n);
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
    if (*n < 0 || static_cast<std::size_t>(*n) > m_rest.size()) {
        m_abgebrochen = true;
        return std::nullopt;
    }
    const auto b = Bytes(static_cast<std::size_t>(*n));
    return Utf8AusWindows1252(*b);
}

void FeldSchreiber::Wert16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    m_daten.push_back(static_cast<char>(u & 0xFFu));
    m_daten.push_back(static_cast<char>(u >> 8));
}

void FeldSchreiber::Wert32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) m_daten.push_back(static_cast<char>((u >> (8 * i)) & 0xFFu));
}

bool FeldSchreiber::Text(std::string_view utf8) {
    const std::string bytes = Windows1252AusUtf8(utf8);
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    Wert32(static_cast<std::int32_t>(bytes.size()));
    m_daten += bytes;
    return true;
}

}  // namespace telidor::datafiles
