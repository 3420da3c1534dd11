// Windows-1252 in the files, UTF-8 in memory.
#include <gtest/gtest.h>

#include <string>

#include "params/windows1252.h"

namespace telidor::datafiles {
namespace {

TEST(Windows1252, EveryByteSurvivesReadingAndWritingBack) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(Windows1252AusUtf8(Utf8AusWindows1252(alle)), alle);
}

struct Zeichen {
    const char* was;
    std::string byte;
    std::string utf8;
};

// Characters that are present in Windows-1252, both directions.
TEST(Windows1252, CharactersWithACodeConvertBothWays) {
    const Zeichen faelle[] = {
        {"ASCII", "12,5 Min.", "12,5 Min."},
        {"euro sign in the 0x80 block", "\x80", "€"},
        {"pound", "\xA3", "£"},
        {"yen", "\xA5", "¥"},
        {"umlauts", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "ÄÖÜäöüß"},
        {"typographic quotes and dash", "\x84\x93\x96", "„“–"},
        {"y with diaeresis at 0x9F", "\x9F", "Ÿ"},
        {"NUL byte", std::string(1, '\0'), std::string(1, '\0')},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Utf8AusWindows1252(f.byte), f.utf8) << f.was;
        EXPECT_EQ(Windows1252AusUtf8(f.utf8), f.byte) << f.was;
    }
}

// The five bytes without a character read as the C1 control of the same code
// and are written back as the same byte.
TEST(Windows1252, UndefinedBytesReadAsC1Controls) {
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string byte(1, static_cast<char>(b));
        const std::string c1 = {static_cast<char>(0xC2), static_cast<char>(b)};
        EXPECT_EQ(Utf8AusWindows1252("a" + byte + "b"), "a" + c1 + "b") << int(b);
        EXPECT_EQ(Windows1252AusUtf8(c1), byte) << int(b);
    }
}

// Writing never fails: what has no code becomes one "?" per character, and
// malformed UTF-8 one "?" per byte.
TEST(Windows1252, CharactersWithoutACodeAreWrittenAsQuestionMarks) {
    const Zeichen faelle[] = {
        {"Hungarian double acute", "?", "ő"},
        {"arrow, three UTF-8 bytes", "a?b", "a→b"},
        {"emoji, four UTF-8 bytes", "?", "\xF0\x9F\x98\x80"},
        {"C1 control 0x80 (the euro byte is taken)", "?", "\xC2\x80"},
        {"lone continuation byte", "x?y", "x\x80y"},
        {"cut-off sequence at the end", "1??", "1\xE2\x82"},
        {"overlong slash", "??", "\xC0\xAF"},
        {"surrogate", "???", "\xED\xA0\x80"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Windows1252AusUtf8(f.utf8), f.byte) << f.was;
}

}  // namespace
}  // namespace telidor::datafiles
