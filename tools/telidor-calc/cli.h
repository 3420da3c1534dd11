// telidor-calc: the calculations of the desktop program from the command line,
// for planners who script them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace telidor::tool {

// Runs one command; returns the exit code: 0 done, 1 usage error, 2 an input
// refused (its message went to `err` as "Title: text").
int TelidorCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace telidor::tool
