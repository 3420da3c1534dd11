// The conventions every data file shares.
//
// Binary files are plain sequences of fields, no header and no padding:
//   16-bit value   2 bytes, signed little-endian; a flag is -1 (FF FF) when set
//                  and 0 when clear, and any non-zero value reads as set
//   32-bit value   4 bytes, signed little-endian (also colours)
//   string         32-bit count n, then n Windows-1252 bytes, no terminator
//
// Reading works on the file's bytes held in memory (read once, bounded by the
// file's size). A field the bytes do not fully hold, a negative string count
// or a count larger than what remains ends the reading: that field and all
// after it come back empty, and the record keeps its defaults for them.
//
// Files are addressed by bare name, i.e. in the current directory. Each
// operation opens, transfers and closes. Writing goes to a temporary file in
// the same directory that replaces the old file only once it is complete and
// on disk, so a failed or interrupted write never loses the old content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace telidor::datafiles {

// Largest file a reader looks at. The files are a few dozen bytes; anything
// past this is never part of a field a window wrote.
inline constexpr std::size_t kMaxDateiGroesse = 16u * 1024u * 1024u;

// The bytes of the named file, at most kMaxDateiGroesse of them; nullopt when
// there is no regular file of that name or it cannot be read.
std::optional<std::string> DateiInhaltLesen(const char* name);

// Replaces the named file with the given bytes (created when missing). The
// name may also be a path: the temporary file lies in the file's folder. On
// failure the old file is left as it was, the temporary file is removed and
// the result is false.
[[nodiscard]] bool DateiInhaltErsetzen(const char* name, std::string_view inhalt);

// Reads fields in order from a file's bytes. Once a field cannot be read,
// this and every later field is nullopt.
class FeldLeser {
public:
    // The reader keeps a view of the bytes, not a copy: they must outlive it.
    explicit FeldLeser(std::string_view daten) : m_rest(daten) {}
    // A temporary string would be gone before the first field is read.
    explicit FeldLeser(std::string&&) = delete;

    std::optional<std::int16_t> Wert16();
    std::optional<std::int32_t> Wert32();
    std::optional<bool> Flag();
    // A string field, converted to UTF-8.
    std::optional<std::string> Text();

    // True once a field could not be read.
    bool Abgebrochen() const { return m_abgebrochen; }

private:
    std::optional<std::string_view> Bytes(std::size_t n);

    std::string_view m_rest;
    bool m_abgebrochen = false;
};

// Collects fields in order for writing a file.
class FeldSchreiber {
public:
    void Wert16(std::int16_t v);
    void Wert32(std::int32_t v);
    void Flag(bool gesetzt) { Wert16(gesetzt ? -1 : 0); }
    // A string field from a UTF-8 text; false when the converted text does
    // not fit a 32-bit count (nothing is appended then).
    bool Text(std::string_view utf8);

    const std::string& Daten() const { return m_daten; }

private:
    std::string m_daten;
};

// Assigns a field that was read to its destination; a field not read leaves
// the destination (the record's default) as it is.
template <typename T, typename U>
void Uebernehmen(std::optional<T>&& gelesen, U& ziel) {
    if (gelesen) ziel = std::move(*gelesen);
}

// The one way a data file is read into its record: the record starts as
// `standard`, and `lies(bytes, record)` takes what the file holds. A missing or
// unreadable file, or no memory on the way, gives `standard`: a window that
// opens always gets a whole record, never an exception.
template <typename D, typename Lies>
D DatensatzLesen(const char* name, const D& standard, Lies lies) {
    try {
        const auto inhalt = DateiInhaltLesen(name);
        if (!inhalt) return standard;
        D d = standard;
        lies(std::string_view(*inhalt), d);
        return d;
    } catch (...) {
        return standard;
    }
}

// The one way a data file is written: `schreib(bytes)` builds the file's
// bytes (false when a field cannot be written), which then replace the file
// whole. False, with the old file kept, when anything fails on the way.
template <typename Schreib>
[[nodiscard]] bool DatensatzSchreiben(const char* name, Schreib schreib) {
    try {
        std::string bytes;
        return schreib(bytes) && DateiInhaltErsetzen(name, bytes);
    } catch (...) {
        return false;
    }
}

// The same for the binary files of fields: the fields in file order.
template <typename D, typename Lies>
D FelderLesen(const char* name, const D& standard, Lies lies) {
    return DatensatzLesen(name, standard, [&lies](std::string_view bytes, D& d) {
        FeldLeser f(bytes);
        lies(f, d);
    });
}

template <typename Schreib>
[[nodiscard]] bool FelderSchreiben(const char* name, Schreib schreib) {
    return DatensatzSchreiben(name, [&schreib](std::string& bytes) {
        FeldSchreiber f;
        if (!schreib(f)) return false;
        bytes = f.Daten();
        return true;
    });
}

}  // namespace telidor::datafiles
