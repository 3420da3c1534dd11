// Replacing a file whole or not at all: the program's one way of writing a
// file. The bytes go to a temporary file in the same folder; only once every
// byte is written, synced to disk and the file closed does a rename make it
// the file. A failure at any step leaves the old file as it was, removes the
// temporary file and names the system's reason.
//
// A name that is a link replaces the file it points to. A name that is a
// device or a pipe (not a regular file) is written directly, every write
// checked, as there is nothing to replace; a pipe that nobody reads fails at
// once rather than waiting for a reader.
#pragma once

#include <string>
#include <string_view>

namespace telidor::datafiles {

class DateiErsetzer {
public:
    explicit DateiErsetzer(std::string pfad);
    ~DateiErsetzer();  // without Abschliessen: the temporary file is removed
    DateiErsetzer(const DateiErsetzer&) = delete;
    DateiErsetzer& operator=(const DateiErsetzer&) = delete;

    // Each step returns false once a step failed; Grund() then says why.
    [[nodiscard]] bool Oeffnen();
    [[nodiscard]] bool Schreiben(std::string_view bytes);
    [[nodiscard]] bool Abschliessen();

    // The system's text for the first failure ("No space left on device").
    const std::string& Grund() const { return m_grund; }

private:
    bool Fehlschlag(int fehler);
    void Verwerfen();

    std::string m_pfad, m_temp;  // the file, and the temporary file beside it
    int m_fd = -1;
    bool m_direkt = false;  // a device or pipe, written in place
    bool m_fehler = false;
    std::string m_grund;
};

// The whole content at once; `grund` (when given) receives the reason of a failure.
[[nodiscard]] bool DateiErsetzen(const std::string& pfad, std::string_view inhalt, std::string* grund = nullptr);

}  // namespace telidor::datafiles
