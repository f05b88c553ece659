// Windows paths as the launcher builds them: a root from the environment joined with a relative part.
#pragma once

#include <string>
#include <string_view>

namespace gh {

// Joins a Windows root and a relative path with one backslash and cleans the result: forward slashes become
// backslashes, doubled separators and "." parts go, and ".." removes the part before it. The root's own prefix is
// kept as it is and never climbed out of: a drive ("C:\"), or a network share ("\\server\share", whose two
// leading backslashes stay). A relative path keeps the ".." parts that have nothing left to remove.
std::string windowsJoin(std::string_view root, std::string_view relative);

}  // namespace gh
