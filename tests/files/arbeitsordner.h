// Test fixture: every test runs in a fresh, empty directory of its own that
// it changes into, since the data files live in the current directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace telidor::datafiles::test {

class Arbeitsordner : public ::testing::Test {
protected:
    void SetUp() override {
        m_vorher = std::filesystem::current_path();
        std::string muster = (std::filesystem::temp_directory_path() / "telidor-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        m_ordner = muster;
        std::filesystem::current_path(m_ordner);
    }

    void TearDown() override {
        std::filesystem::current_path(m_vorher);
        // A test may have taken the write permission away.
        std::error_code ec;
        std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_all,
                                      std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_ordner, ec);
    }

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
    std::vector<std::string> Eintraege() const {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(m_ordner))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::filesystem::path m_ordner;

private:
    std::filesystem::path m_vorher;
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
