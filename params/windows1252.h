// Texts in the data files are Windows-1252, one byte per character; in memory
// they are UTF-8. Windows-1252 is Latin-1 with 27 printable characters in place
// of the C1 controls 0x80–0x9F; the conversion is that table.
//
// The mapping is one to one over all 256 bytes, so a file's text bytes always
// survive a read and a write unchanged:
// - the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
//   read as the C1 control characters of the same code (U+0081 ...), and those
//   characters are written back as the same bytes;
// - a character without a Windows-1252 code (for instance "ő" or "→") is
//   written as "?", one "?" per character; so is each byte of malformed UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace telidor::datafiles {

// Windows-1252 bytes to UTF-8. Never fails: every byte has a character.
std::string Utf8AusWindows1252(std::string_view bytes);

// UTF-8 to Windows-1252 bytes, one byte per character, "?" for characters
// that have no code.
std::string Windows1252AusUtf8(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IstUtf8(std::string_view bytes);

// Text from a source that may be written in either encoding (a spreadsheet's
// export, a terminal's arguments): the bytes as they are when they are
// well-formed UTF-8, otherwise read as Windows-1252.
std::string Utf8AusUtf8OderWindows1252(std::string_view bytes);

}  // namespace telidor::datafiles
