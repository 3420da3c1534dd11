// CalcPerfPar.dat: the TSR count box of the performance window, the one data
// file kept as text. One line, the text followed by CR LF, in Windows-1252.
//
// Reading takes the first field of the first line: leading blanks (spaces and
// tabs) are skipped; the field ends at the first comma or at the line end
// (CR or LF). A field that begins with a double quote runs to the next double
// quote, without the quotes; a quote that is never closed ends with the line.
// So "12,5" reads back as "12", and a text the rule cannot carry (a leading
// blank, a comma, a leading quote) does not survive a write and read intact.
#pragma once

#include <string>
#include <string_view>

namespace telidor::datafiles {

struct CalcPerfParDaten {
    std::string txtInTSR;  // the TSR count box, e.g. "12", "beliebig" or empty
};

// Reads CalcPerfPar.dat from the current directory; a missing or empty file
// gives the empty text.
CalcPerfParDaten CalcPerfParLesen();

// Writes CalcPerfPar.dat; false when it could not be written (old file kept).
[[nodiscard]] bool CalcPerfParSchreiben(const CalcPerfParDaten& daten);

// The first field of a text file's bytes as the reader sees it, in UTF-8.
std::string ErstesTextfeld(std::string_view bytes);

}  // namespace telidor::datafiles
