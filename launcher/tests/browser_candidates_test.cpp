// The order in which browsers are looked for, on Windows and on Linux.
#include <gtest/gtest.h>

#include <map>

#include "browser_candidates.hpp"

namespace gh {
namespace {

// Checks the browser candidate lists against made-up variables and search paths, so the results
// don't depend on the machine running the tests. envOf stands in for the environment and answers
// an empty string for a missing name, just as the Windows platform's lookup does. Unset and empty
// variables therefore look alike to the code under test.
EnvLookup envOf(std::map<std::string, std::string> vars) {
  // Captures the map by value, since the lookup is used after envOf has returned.
  return [vars](const char* name) {
    auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

TEST(BrowserCandidates, WindowsRootsInOrderTimesThreeBrowsers) {
  // The map sorts LOCALAPPDATA first, so the expected order can't come from the map itself. One
  // root ends in a backslash, which must not be doubled, and one has a space, which must stay
  // unquoted.
  auto all = windowsBrowserCandidates(envOf({{"ProgramFiles(x86)", "C:\\Program Files (x86)"},
                                             {"ProgramFiles", "C:\\Program Files\\"},
                                             {"LOCALAPPDATA", "C:\\Users\\A B\\AppData\\Local"}}));
  const std::vector<std::string> expected{
      "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Program Files (x86)\\Google\\Chrome\\Application\\chrome.exe",
      "C:\\Program Files (x86)\\BraveSoftware\\Brave-Browser\\Application\\brave.exe",
      "C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
      "C:\\Program Files\\BraveSoftware\\Brave-Browser\\Application\\brave.exe",
      "C:\\Users\\A B\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Users\\A B\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe",
      "C:\\Users\\A B\\AppData\\Local\\BraveSoftware\\Brave-Browser\\Application\\brave.exe",
  };
  EXPECT_EQ(all, expected);
  // So an Edge under the 32-bit folder beats a Chrome under the 64-bit one, and a Brave under the 32-bit folder
  // beats an Edge under the local application data.
  EXPECT_LT(std::find(all.begin(), all.end(), expected[2]), std::find(all.begin(), all.end(), expected[6]));

  // An empty root and a missing one both add nothing, leaving three paths from one root, with its
  // forward slash turned into a backslash.
  auto some = windowsBrowserCandidates(envOf({{"ProgramFiles(x86)", ""}, {"LOCALAPPDATA", "D:/L"}}));
  EXPECT_EQ(some, (std::vector<std::string>{"D:\\L\\Microsoft\\Edge\\Application\\msedge.exe",
                                            "D:\\L\\Google\\Chrome\\Application\\chrome.exe",
                                            "D:\\L\\BraveSoftware\\Brave-Browser\\Application\\brave.exe"}));
  // With no roots there are no candidates, rather than paths without a root.
  EXPECT_TRUE(windowsBrowserCandidates(envOf({})).empty());
}

TEST(BrowserCandidates, LinuxNamesInOrderOnThePathThenUsualPlaces) {
  // The empty and the relative entry must be dropped, and the last entry's trailing slash must not
  // be doubled. Two folders remain, so each name takes two places from the path before its usual
  // ones.
  auto all = posixBrowserCandidates("/opt/x/bin::relative:/usr/bin/");
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(all[0], "/opt/x/bin/chromium");
  EXPECT_EQ(all[1], "/usr/bin/chromium");
  EXPECT_EQ(all[2], "/usr/bin/chromium");  // its usual place, tested again: harmless
  EXPECT_EQ(all[3], "/snap/bin/chromium");
  EXPECT_EQ(all[4], "/opt/x/bin/chromium-browser");
  for (const std::string& c : all) EXPECT_EQ(c.front(), '/') << c;  // never the current folder
  std::vector<std::string> names;
  for (const std::string& c : all) {
    std::string name = c.substr(c.rfind('/') + 1);
    // Only neighbouring repeats are merged, so a name that came back after another would appear
    // twice and fail the comparison. This proves that all places for one name come before the next
    // name.
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"chromium", "chromium-browser", "google-chrome", "google-chrome-stable",
                                             "microsoft-edge", "brave-browser"}));
}

}  // namespace
}  // namespace gh
