/*
 * Makes a uniquely named empty folder under the temp directory, optionally switches into it, and
 * deletes it with all its contents on destruction. Pfad resolves every name against that folder,
 * so Schreibe, Lies and Eintraege touch nothing else.
 */
#include "tests/stuetze/frischer_ordner.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace telidor::teststuetze {

FrischerOrdner::FrischerOrdner(Wechsel wechsel) {
    std::string muster = (std::filesystem::temp_directory_path() / "telidor-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so muster then names the created folder.
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Ordner unter " + muster);
    m_ordner = muster;
    if (wechsel == Wechsel::hinein) {
        m_vorher = std::filesystem::current_path();
        std::filesystem::current_path(m_ordner);
    }
}

FrischerOrdner::~FrischerOrdner() {
    std::error_code ec;
    // Errors land in ec since a destructor must not throw; leaving the folder first keeps the
    // process out of a deleted directory.
    if (!m_vorher.empty()) std::filesystem::current_path(m_vorher, ec);
    std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_ordner, ec);
}

std::string FrischerOrdner::Pfad(const std::string& name) const { return (m_ordner / name).string(); }

std::string FrischerOrdner::Schreibe(const std::string& name, const std::string& bytes) const {
    const std::string pfad = Pfad(name);
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return pfad;
}

std::string FrischerOrdner::Lies(const std::string& name) const {
    std::ifstream in(Pfad(name), std::ios::binary);
    // A missing file fails to open, which gives an empty range.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FrischerOrdner::Eintraege() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(m_ordner)) namen.push_back(e.path().filename().string());
    // Sorted because directory order is unspecified.
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace telidor::teststuetze
