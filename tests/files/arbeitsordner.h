// Test fixture: every test runs in a fresh, empty directory of its own that
// it changes into, since the data files live in the current directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/stuetze/frischer_ordner.h"

namespace telidor::datafiles::test {

class Arbeitsordner : public ::testing::Test {
protected:
    void SetUp() override {
        m_frisch.emplace(teststuetze::FrischerOrdner::Wechsel::hinein);
        m_ordner = m_frisch->Ordner();
    }

    void TearDown() override { m_frisch.reset(); }

    static void Schreibe(const std::string& name, const std::string& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static std::string Lies(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the working directory, so that tests can tell that no
    // temporary file was left behind.
    std::vector<std::string> Eintraege() const { return m_frisch->Eintraege(); }

    std::filesystem::path m_ordner;

private:
    std::optional<teststuetze::FrischerOrdner> m_frisch;
};

// Bytes from a list of byte values, for golden files.
inline std::string Bytes(std::initializer_list<int> werte) {
    std::string s;
    for (int w : werte) s.push_back(static_cast<char>(w));
    return s;
}

// A string field: 32-bit little-endian count, then the bytes.
inline std::string Textfeld(const std::string& bytes) {
    const auto n = static_cast<std::uint32_t>(bytes.size());
    return Bytes({int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF), int(n >> 24)}) + bytes;
}

}  // namespace telidor::datafiles::test
