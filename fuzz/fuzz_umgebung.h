// Shared by the fuzz targets: the readers take their file from the current
// directory, so each target works in a private directory of its own and puts
// every input there under the file's name before calling the reader.
// Because the target changes its directory before the fuzzer opens the
// corpus, corpus and artifact paths on the command line must be absolute.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace telidor::datafiles::fuzz {

// A property the reader must keep; a violation is a finding like a crash.
#define FUZZ_PRUEFE(bedingung)                                              \
    do {                                                                    \
        if (!(bedingung)) {                                                 \
            std::fprintf(stderr, "violated: %s (%s:%d)\n", #bedingung,      \
                         __FILE__, __LINE__);                               \
            std::abort();                                                   \
        }                                                                   \
    } while (0)

inline std::string& Arbeitsordner() {
    static std::string ordner;
    return ordner;
}

inline void Aufraeumen() {
    if (Arbeitsordner().empty()) return;
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(Arbeitsordner(), ec);
}

inline void ArbeitsordnerAnlegen() {
    std::string muster = (std::filesystem::temp_directory_path() / "telidor-fuzz-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr || ::chdir(muster.c_str()) != 0) {
        std::perror("fuzz working directory");
        std::abort();
    }
    Arbeitsordner() = muster;
    std::atexit(Aufraeumen);
}

// Replaces the named file in the working directory with the input bytes.
inline void DateiAnlegen(const char* name, const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_PRUEFE(fd >= 0);
    std::size_t geschrieben = 0;
    while (geschrieben < size) {
        const ssize_t n = ::write(fd, data + geschrieben, size - geschrieben);
        FUZZ_PRUEFE(n > 0);
        geschrieben += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace telidor::datafiles::fuzz

// Every target starts in its private directory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    telidor::datafiles::fuzz::ArbeitsordnerAnlegen();
    return 0;
}

namespace telidor::datafiles::fuzz {

// True when the text is well-formed UTF-8, as every text a reader returns
// must be.
inline bool IstUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        if (b < 0x80) n = 1;
        else if (b >= 0xC2 && b <= 0xDF) n = 2;
        else if (b >= 0xE0 && b <= 0xEF) n = 3;
        else if (b >= 0xF0 && b <= 0xF4) n = 4;
        else return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace telidor::datafiles::fuzz
