// What the windows' text data files (one "Name=Wert" per line) share: sizes in
// pixels, values kept to one line, and table rows held as one line of cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace telidor::datafiles {

// Widths and sizes beyond this are no screen's.
inline constexpr int kMaxPixel = 100000;

// A whole number from 1 to kMaxPixel (a size in pixels, a column width, a
// row number); false (and `wert` unchanged) otherwise.
bool GanzLesen(std::string_view s, int& wert);

// The value itself, or empty when it would break the file's one-line-per-value form.
std::string Einzeilig(const std::string& s);

// Appends one "Name=Wert" line to a file's text; a value that would break
// the line is written empty (Einzeilig).
void WertZeile(std::string& text, std::string_view name, const std::string& wert);

// A table row as one line: cells separated by ";", a cell that holds ";" or
// '"' in quotes with its quotes doubled; a cell with a line break is left empty.
std::string ZellenZeile(const std::vector<std::string>& zellen);

// The cells of such a line.
std::vector<std::string> ZeilenZellen(std::string_view z);

}  // namespace telidor::datafiles
