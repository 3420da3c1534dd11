// The test-support library: a fresh, empty folder for one test. The data
// files (Settings.dat, GrundPar.dat, …) live in the current directory and the
// commands write their plans where they are told, so a test that reads or
// writes files runs in a folder of its own and leaves nothing behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace telidor::teststuetze {

class FrischerOrdner {
public:
    // Whether the test runs in the folder: the current directory changes to
    // it and back at the end.
    enum class Wechsel { nein, hinein };

    explicit FrischerOrdner(Wechsel wechsel = Wechsel::nein);
    // Removes the folder with all in it, the write permission given back
    // first (a test may have taken it away).
    ~FrischerOrdner();
    FrischerOrdner(const FrischerOrdner&) = delete;
    FrischerOrdner& operator=(const FrischerOrdner&) = delete;

    const std::filesystem::path& Ordner() const { return m_ordner; }
    // The path of a file in the folder.
    std::string Pfad(const std::string& name) const;
    // Writes a file of these bytes into the folder; gives its path.
    std::string Schreibe(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder; empty when there is none.
    std::string Lies(const std::string& name) const;
    // The names in the folder, sorted, so that a test can tell that no
    // temporary file was left behind.
    std::vector<std::string> Eintraege() const;

private:
    std::filesystem::path m_ordner;
    std::filesystem::path m_vorher;  // empty: the current directory was not changed
};

}  // namespace telidor::teststuetze
