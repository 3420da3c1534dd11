// Texts in the data files are Windows-1252, one byte per character; in memory
// they are UTF-8. The conversion runs through the C library's converter.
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

}  // namespace telidor::datafiles
