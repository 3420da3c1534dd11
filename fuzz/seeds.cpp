// Writes a start corpus for the fuzz targets: for each target a few files as
// the program itself writes them, into DIR/fuzz_<name>/.
//   fuzz_seeds DIR
#include <unistd.h>

#include <cstdio>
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

using namespace telidor;
using namespace telidor::datafiles;
namespace fs = std::filesystem;

namespace {

// Each writer puts its file under its own name; the corpus keeps it as
// seed-<n>, so that several examples of one file can sit side by side.
bool Ablegen(const fs::path& ordner, const std::string& ziel, const char* datei, int n,
             const std::function<bool()>& schreibe) {
    // Each target's seeds go into its own folder below DIR, as fuzz_settings, fuzz_grundpar and so
    // on.
    const fs::path dir = ordner / ("fuzz_" + ziel);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The writers put their file in the current directory, so Ablegen moves into the target's
    // folder first. The check below sees only the error of that move; a folder that already exists
    // is fine.
    fs::current_path(dir, ec);
    if (ec || !schreibe()) return false;
    // Renaming frees the file's own name, so the next example of the same file is written fresh
    // and kept beside it as seed-2.
    fs::rename(datei, "seed-" + std::to_string(n), ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count prints the usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    // Made absolute because every Ablegen changes the current directory; a relative DIR would
    // otherwise resolve inside the previous target's folder.
    const fs::path ordner = fs::absolute(argv[1]);
    bool ok = true;
    // The results are joined with &=, so a failed seed does not stop the others; any failure makes
    // the exit code 1.
    ok &= Ablegen(ordner, "settings", "Settings.dat", 1,
                  [] { return SettingsSchreiben({true, false, true, false, true, false, true}); });
    ok &= Ablegen(ordner, "grundpar", "GrundPar.dat", 1, [] {
        return GrundParSchreiben({"100", "Stunde", "180", "0", "20", "10", "60", "30"});
    });
    ok &= Ablegen(ordner, "grundpar", "GrundPar.dat", 2, [] {
        // A second GrundPar example uses empty texts, an interval name outside the four the fuzz
        // target accepts after reading, decimal and thousands separators, and non-ASCII UTF-8.
        return GrundParSchreiben({"", "Hour", "180,5", "", "1.000", "12,5", "€", "ÄÖü"});
    });
    ok &= Ablegen(ordner, "calcperfpar", "CalcPerfPar.dat", 1,
                  [] { return CalcPerfParSchreiben({"12"}); });
    ok &= Ablegen(ordner, "calcperfpar", "CalcPerfPar.dat", 2,
                  [] { return CalcPerfParSchreiben({"\"12,5\", beliebig"}); });
    ok &= Ablegen(ordner, "calctsrpar", "CalcTSRPar.dat", 1,
                  [] { return CalcTSRParSchreiben({"80", "Service Level"}); });
    ok &= Ablegen(ordner, "calctsrpar", "CalcTSRPar.dat", 2,
                  [] { return CalcTSRParSchreiben({"20", "P(0)"}); });
    ok &= Ablegen(ordner, "optpar", "OptPar.dat", 1,
                  [] { return OptParSchreiben({"2,50", "25"}); });
    ok &= Ablegen(ordner, "estimatepar", "EstimatePar.dat", 1,
                  [] { return EstimateParSchreiben({"12", "45,5"}); });
    ok &= Ablegen(ordner, "grafikpar", "GrafikPar.dat", 1,
                  [] { return GrafikParSchreiben(GrafikParStandard()); });
    ok &= Ablegen(ordner, "grafikoptpar", "GrafikOptPar.dat", 1,
                  [] { return GrafikOptParSchreiben(GrafikOptParStandard()); });
    return ok ? 0 : 1;
}
