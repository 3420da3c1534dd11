// The field layer shared by all binary files, and reading a file's bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "params/datei_felder.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

using test::Bytes;
using test::Textfeld;

// The reader only views its bytes; a temporary string is refused at compile time.
static_assert(std::is_constructible_v<FeldLeser, const std::string&>);
static_assert(std::is_constructible_v<FeldLeser, std::string_view>);
static_assert(!std::is_constructible_v<FeldLeser, std::string&&>);
static_assert(!std::is_constructible_v<FeldLeser, std::string>);

TEST(Felder, ValuesAreSignedLittleEndian) {
    FeldSchreiber s;
    s.Wert16(-2);
    s.Wert16(0x1234);
    s.Wert32(-1);
    s.Wert32(16711680);
    s.Flag(true);
    s.Flag(false);
    const std::string erwartet = Bytes({0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                        0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00});
    ASSERT_EQ(s.Daten(), erwartet);

    FeldLeser l(erwartet);
    EXPECT_EQ(l.Wert16(), -2);
    EXPECT_EQ(l.Wert16(), 0x1234);
    EXPECT_EQ(l.Wert32(), -1);
    EXPECT_EQ(l.Wert32(), 16711680);
    EXPECT_EQ(l.Flag(), true);
    EXPECT_EQ(l.Flag(), false);
    EXPECT_FALSE(l.Abgebrochen());
    EXPECT_EQ(l.Wert16(), std::nullopt);  // past the end
}

TEST(Felder, AnyNonZeroFlagIsSet) {
    const std::string daten = Bytes({0x01, 0x00, 0x00, 0x80, 0x00, 0x00});
    FeldLeser l(daten);
    EXPECT_EQ(l.Flag(), true);
    EXPECT_EQ(l.Flag(), true);
    EXPECT_EQ(l.Flag(), false);
}

TEST(Felder, StringIsCountThenWindows1252Bytes) {
    FeldSchreiber s;
    s.Text("12,5 €");
    s.Text("");
    EXPECT_EQ(s.Daten(), Textfeld("12,5 \x80") + Bytes({0, 0, 0, 0}));

    FeldLeser l(s.Daten());
    EXPECT_EQ(l.Text(), "12,5 €");
    EXPECT_EQ(l.Text(), "");
    EXPECT_FALSE(l.Abgebrochen());
}

// A field the bytes do not fully hold ends the reading: it and every later
// field are missing, even if the later bytes would parse.
TEST(Felder, DamagedStringCountEndsTheReading) {
    struct Fall {
        const char* was;
        std::string zaehler;
    };
    const Fall faelle[] = {
        {"negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"most negative count", Bytes({0x00, 0x00, 0x00, 0x80})},
        {"largest count", Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
        {"one more than remains", Bytes({0x0B, 0x00, 0x00, 0x00})},
        {"count cut short", Bytes({0x02, 0x00})},
    };
    for (const auto& f : faelle) {
        // Ten bytes follow the count: a valid field of 6 + a 16-bit value.
        const std::string daten = f.zaehler + Textfeld("ab") + Bytes({0x07, 0x00});
        FeldLeser l(daten);
        EXPECT_EQ(l.Text(), std::nullopt) << f.was;
        EXPECT_TRUE(l.Abgebrochen()) << f.was;
        EXPECT_EQ(l.Text(), std::nullopt) << f.was;
        EXPECT_EQ(l.Wert16(), std::nullopt) << f.was;
    }
}

TEST(Felder, CountExactlyToTheEndIsRead) {
    const std::string daten = Textfeld("abc");
    FeldLeser l(daten);
    EXPECT_EQ(l.Text(), "abc");
    EXPECT_EQ(l.Text(), std::nullopt);
}

using DateiInhalt = test::Arbeitsordner;

TEST_F(DateiInhalt, ReadsRegularFilesOnly) {
    EXPECT_EQ(DateiInhaltLesen("fehlt.dat"), std::nullopt);

    Schreibe("leer.dat", "");
    EXPECT_EQ(DateiInhaltLesen("leer.dat"), "");

    Schreibe("daten.dat", std::string("a\0b", 3));
    EXPECT_EQ(DateiInhaltLesen("daten.dat"), std::string("a\0b", 3));

    std::filesystem::create_directory("ordner.dat");
    EXPECT_EQ(DateiInhaltLesen("ordner.dat"), std::nullopt);

    // A named pipe with no writer would block an ordinary open or read.
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    EXPECT_EQ(DateiInhaltLesen("pipe.dat"), std::nullopt);
}

TEST_F(DateiInhalt, ReplacingWritesExactlyTheNewBytes) {
    Schreibe("x.dat", std::string(100, 'a'));
    ASSERT_TRUE(DateiInhaltErsetzen("x.dat", "neu"));
    EXPECT_EQ(Lies("x.dat"), "neu");
    ASSERT_TRUE(DateiInhaltErsetzen("y.dat", ""));
    EXPECT_EQ(Lies("y.dat"), "");
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"x.dat", "y.dat"}));
    // The new file keeps the old one's permissions (a private file stays private).
    ASSERT_EQ(::chmod("x.dat", 0600), 0);
    ASSERT_TRUE(DateiInhaltErsetzen("x.dat", "neuer"));
    struct stat st {};
    ASSERT_EQ(::stat("x.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A named pipe without a reader is refused at once, not waited on.
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    EXPECT_FALSE(DateiInhaltErsetzen("pipe.dat", "neu"));
}

// A path into another folder: the file there replaced, no temporary file
// left in either folder; a missing folder fails and writes nothing.
TEST_F(DateiInhalt, ReplacingAFileInAnotherFolder) {
    std::filesystem::create_directory("unter");
    const std::string pfad = std::filesystem::absolute("unter/bild.png").string();
    ASSERT_TRUE(DateiInhaltErsetzen(pfad.c_str(), "PNG"));
    ASSERT_TRUE(DateiInhaltErsetzen("unter/bild.png", "neu"));
    EXPECT_EQ(Lies("unter/bild.png"), "neu");
    EXPECT_FALSE(DateiInhaltErsetzen("fehlt/bild.png", "x"));
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"unter"}));
    std::vector<std::string> darin;
    for (const auto& e : std::filesystem::directory_iterator("unter")) darin.push_back(e.path().filename().string());
    EXPECT_EQ(darin, (std::vector<std::string>{"bild.png"}));
}

}  // namespace
}  // namespace telidor::datafiles
