// CalcPerfPar.dat: any bytes give one UTF-8 field without a line end; a field
// the comma rule can carry is written and read back alike.
#include "fuzz/fuzz_umgebung.h"
#include "params/calcperfpar_file.h"

using namespace telidor::datafiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DateiAnlegen("CalcPerfPar.dat", data, size);
    const CalcPerfParDaten r = CalcPerfParLesen();
    const std::string& t = r.txtInTSR;
    FUZZ_PRUEFE(fuzz::IstUtf8(t));
    FUZZ_PRUEFE(t.find_first_of("\r\n") == std::string::npos);
    FUZZ_PRUEFE(t.size() <= 3 * size);
    FUZZ_PRUEFE(CalcPerfParSchreiben(r));
    const bool traegt = t.find(',') == std::string::npos &&
                        (t.empty() || (t[0] != ' ' && t[0] != '\t' && t[0] != '"'));
    if (traegt) FUZZ_PRUEFE(CalcPerfParLesen().txtInTSR == t);
    return 0;
}
