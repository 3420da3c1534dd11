// CalcTSRPar.dat: any bytes give a UTF-8 target and one of the six kinds;
// what was read is written and read back alike.
#include "fuzz/fuzz_umgebung.h"
#include "params/calctsrpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("CalcTSRPar.dat", data, size);
    const CalcTSRParDaten r = CalcTSRParLesen();
    bool bekannt = false;
    for (std::string_view art : kZielArten) bekannt = bekannt || r.cmbZielSLLC == art;
    FUZZ_PRUEFE(bekannt);
    FUZZ_PRUEFE(fuzz::IstUtf8(r.txtInZielSLLC));
    FUZZ_PRUEFE(CalcTSRParSchreiben(r));
    const CalcTSRParDaten z = CalcTSRParLesen();
    FUZZ_PRUEFE(z.txtInZielSLLC == r.txtInZielSLLC && z.cmbZielSLLC == r.cmbZielSLLC);
    return 0;
}
