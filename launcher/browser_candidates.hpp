// Where the game looks for a Chromium-family browser, best first, on each platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

using EnvLookup = std::function<std::string(const char* name)>;

// Windows: under "ProgramFiles(x86)", "ProgramFiles" and "LOCALAPPDATA" in that order (a root that is unset or
// empty gives nothing), the Edge, Chrome and Brave programs in that order: up to nine paths.
std::vector<std::string> windowsBrowserCandidates(const EnvLookup& env);

// Linux: chromium, chromium-browser, google-chrome, google-chrome-stable, microsoft-edge, brave-browser in that
// order, each in every absolute folder of the search path and then at its usual install places.
std::vector<std::string> posixBrowserCandidates(std::string_view searchPath);

}  // namespace gh
