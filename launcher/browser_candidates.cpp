// Candidate browser paths for Windows and Linux.
#include "browser_candidates.hpp"

#include "windows_path.hpp"

namespace gh {

// Both functions only list paths in order of preference; nothing here checks that one exists, and
// findBrowser takes the first that does, so the order decides which browser opens. The Windows
// list goes root by root, so Chrome under the first root comes before Edge under the second. The
// Linux list goes browser by browser, so an earlier browser wins wherever it is installed.
std::vector<std::string> windowsBrowserCandidates(const EnvLookup& env) {
  static constexpr const char* kRoots[] = {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"};
  static constexpr const char* kPrograms[] = {
      "Microsoft\\Edge\\Application\\msedge.exe",
      "Google\\Chrome\\Application\\chrome.exe",
      "BraveSoftware\\Brave-Browser\\Application\\brave.exe",
  };
  std::vector<std::string> candidates;
  for (const char* name : kRoots) {
    std::string root = env(name);
    if (root.empty()) continue;
    for (const char* program : kPrograms) candidates.push_back(windowsJoin(root, program));
  }
  return candidates;
}

std::vector<std::string> posixBrowserCandidates(std::string_view searchPath) {
  struct Browser {
    const char* name;
    std::vector<const char*> usualPlaces;
  };
  static const Browser kBrowsers[] = {
      {"chromium", {"/usr/bin/chromium", "/snap/bin/chromium"}},
      {"chromium-browser", {"/usr/bin/chromium-browser"}},
      {"google-chrome", {"/usr/bin/google-chrome", "/opt/google/chrome/google-chrome"}},
      {"google-chrome-stable", {"/usr/bin/google-chrome-stable"}},
      {"microsoft-edge", {"/usr/bin/microsoft-edge", "/opt/microsoft/msedge/microsoft-edge"}},
      {"brave-browser", {"/usr/bin/brave-browser", "/opt/brave.com/brave/brave-browser"}},
  };
  std::vector<std::string_view> folders;
  // The `<=` lets the last entry be read when no colon follows it. "/usr/bin:/bin" has 13
  // characters: start goes 0, 9, 14 and the loop ends. An empty search path gives one empty entry,
  // which the filter drops.
  for (std::size_t start = 0; start <= searchPath.size();) {
    std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
    std::string_view folder = searchPath.substr(start, end - start);
    // Empty and relative entries would mean the current folder: never look for a browser there.
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder);
    start = end + 1;
  }
  std::vector<std::string> candidates;
  for (const Browser& browser : kBrowsers) {
    for (std::string_view folder : folders) {
      // back() needs a non-empty folder, which the filter above ensures.
      candidates.push_back(std::string(folder) + (folder.back() == '/' ? "" : "/") + browser.name);
    }
    for (const char* place : browser.usualPlaces) candidates.emplace_back(place);
  }
  return candidates;
}

}  // namespace gh
