#include "params/calcperfpar_file.h"

#include "params/datei_felder.h"
#include "params/windows1252.h"

namespace telidor::datafiles {
namespace {

constexpr const char* kName = "CalcPerfPar.dat";

bool IstZeilenende(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string ErstesTextfeld(std::string_view b) {
    // The delimiters are all ASCII and so single bytes in Windows-1252: the
    // field is cut from the raw bytes and converted afterwards.
    std::size_t pos = 0;
    while (pos < b.size() && (b[pos] == ' ' || b[pos] == '\t')) ++pos;
    std::size_t ende = pos;
    if (pos < b.size() && b[pos] == '"') {
        ++pos;
        ende = pos;
        while (ende < b.size() && b[ende] != '"' && !IstZeilenende(b[ende])) ++ende;
    } else {
        while (ende < b.size() && b[ende] != ',' && !IstZeilenende(b[ende])) ++ende;
    }
    return Utf8AusWindows1252(b.substr(pos, ende - pos));
}

CalcPerfParDaten CalcPerfParLesen() {
    return DatensatzLesen(kName, CalcPerfParDaten{},
                          [](std::string_view bytes, CalcPerfParDaten& d) { d.txtInTSR = ErstesTextfeld(bytes); });
}

bool CalcPerfParSchreiben(const CalcPerfParDaten& d) {
    return DatensatzSchreiben(kName, [&d](std::string& bytes) {
        bytes = Windows1252AusUtf8(d.txtInTSR) + "\r\n";
        return true;
    });
}

}  // namespace telidor::datafiles
