// How a message shows a cell of the planner's input: the forecasts, shift
// rules, requirements and staff lists are read from files a planner may have
// typed, pasted or exported; a message quotes a cell so that no control
// character reaches the terminal and no long cell floods it.
#pragma once

#include <string>

namespace telidor::texte {

// The text with control characters escaped ("\t", "\r", "\n", "\x1b"), cut
// after 60 characters (a multi-byte UTF-8 character counts as one) with "…".
std::string Echo(const std::string& text);

// The same in double quotes: "Mo 08:00", "12x".
std::string Zitat(const std::string& text);

}  // namespace telidor::texte
