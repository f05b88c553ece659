// Builds a Windows command line so that the program's argument parser gives back exactly the arguments given.
#pragma once

#include <string>
#include <vector>

namespace gh {

// Each argument quoted by the usual rules when it is empty or holds a space, tab or quote: backslashes before a
// quote (or the closing quote) are doubled and the quote escaped; other backslashes stay as they are.
std::string windowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace gh
