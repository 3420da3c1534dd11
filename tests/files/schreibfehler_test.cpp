// A write that fails leaves the old file as it was and no temporary file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "params/calcperfpar_file.h"
#include "params/calctsrpar_file.h"
#include "params/estimatepar_file.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "params/grundpar_file.h"
#include "params/optpar_file.h"
#include "params/settings_file.h"
#include "tests/files/arbeitsordner.h"

namespace telidor::datafiles {
namespace {

// Each entry pairs a file name with a call that writes that file and reports success.
struct Schreiber {
    const char* name;
    std::function<bool()> schreibe;
};

// Every writer with content larger than 8 bytes.
std::vector<Schreiber> AlleSchreiber() {
    // The 40-character text makes every writer's content longer than 8 bytes, the file-size limit
    // set in WriteFailingHalfWayKeepsTheOldFile.
    const std::string lang(40, '7');
    return {
        {"Settings.dat", [] { return SettingsSchreiben({true, true, true, true, true, true, true}); }},
        {"GrundPar.dat", [lang] { return GrundParSchreiben({lang, "Stunde", lang, "", "", "", "", ""}); }},
        {"CalcPerfPar.dat", [lang] { return CalcPerfParSchreiben({lang}); }},
        {"CalcTSRPar.dat", [lang] { return CalcTSRParSchreiben({lang, "ASA"}); }},
        {"OptPar.dat", [lang] { return OptParSchreiben({lang, lang}); }},
        {"GrafikPar.dat", [] { return GrafikParSchreiben(GrafikParStandard()); }},
        {"GrafikOptPar.dat", [] { return GrafikOptParSchreiben(GrafikOptParStandard()); }},
        {"EstimatePar.dat", [lang] { return EstimateParSchreiben({lang, lang}); }},
    };
}

using Schreibfehler = test::Arbeitsordner;

TEST_F(Schreibfehler, EveryWriterReplacesAnOldFileCompletely) {
    for (const auto& s : AlleSchreiber()) {
        // The old file holds 500 bytes of 'a'. A new file that is shorter and has no 'a' shows
        // that no tail of the old bytes was kept.
        Schreibe(s.name, std::string(500, 'a'));
        ASSERT_TRUE(s.schreibe()) << s.name;
        const std::string neu = Lies(s.name);
        EXPECT_LT(neu.size(), 500u) << s.name;
        EXPECT_EQ(neu.find('a'), std::string::npos) << s.name;
    }
    // Eight writers leave exactly eight entries, so no temporary file is left behind.
    EXPECT_EQ(Eintraege().size(), 8u);
}

TEST_F(Schreibfehler, NameTakenByADirectory) {
    for (const auto& s : AlleSchreiber()) {
        // The directory gets an entry inside it, so it is not empty. The writer must fail, and the
        // directory with its entry must still exist afterwards.
        std::filesystem::create_directory(s.name);
        std::filesystem::create_directory(std::filesystem::path(s.name) / "inhalt");
        EXPECT_FALSE(s.schreibe()) << s.name;
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(s.name) / "inhalt")) << s.name;
    }
    EXPECT_EQ(Eintraege().size(), 8u);  // no temporary file left
}

TEST_F(Schreibfehler, ReadOnlyDirectory) {
    // The superuser may write into a read-only directory; the test
    // files_ohne_rechte runs this one again as the user nobody.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into read-only directories; see files_ohne_rechte";
    for (const auto& s : AlleSchreiber()) Schreibe(s.name, "alt");
    // With only read and execute rights, the old files can be read, but no new entry can be
    // created in the folder.
    std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    for (const auto& s : AlleSchreiber()) {
        EXPECT_FALSE(s.schreibe()) << s.name;
        EXPECT_EQ(Lies(s.name), "alt") << s.name;
    }
    EXPECT_EQ(Eintraege().size(), 8u);
}

// A file-size limit makes the write fail half way, as a full disk would.
TEST_F(Schreibfehler, WriteFailingHalfWayKeepsTheOldFile) {
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    // Ignoring SIGXFSZ turns a write past the limit into a failed write instead of a signal that
    // ends the test process. The old handler is kept so it can be restored.
    const auto vorherSignal = std::signal(SIGXFSZ, SIG_IGN);
    // The old files are written before the limit is set. At 3 bytes each they stay under it
    // anyway.
    for (const auto& s : AlleSchreiber()) Schreibe(s.name, "alt");

    rlimit eng = alt;
    // 8 bytes is below every writer's content, so each write is cut off part way.
    eng.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    std::vector<bool> ergebnisse;
    for (const auto& s : AlleSchreiber()) ergebnisse.push_back(s.schreibe());
    // The limit and the signal are restored before any check, so the reads below and later tests
    // run without them.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &alt), 0);
    std::signal(SIGXFSZ, vorherSignal);

    // The list is rebuilt only for the names. Its order matches the results collected above.
    const auto schreiber = AlleSchreiber();
    for (std::size_t i = 0; i < schreiber.size(); ++i) {
        EXPECT_FALSE(ergebnisse[i]) << schreiber[i].name;
        EXPECT_EQ(Lies(schreiber[i].name), "alt") << schreiber[i].name;
    }
    EXPECT_EQ(Eintraege().size(), 8u);
}

}  // namespace
}  // namespace telidor::datafiles
