// A text of the calculation layer (UTF-8 in a std::string) as a Qt string, for
// the windows that show what calc/ returns.
#pragma once

#include <QString>
#include <string_view>

namespace telidor::platform {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace telidor::platform
