// Windows command-line quoting: what the program's own argument parser would read back.
#include <gtest/gtest.h>

#include "windows_command_line.hpp"

namespace gh {
namespace {

TEST(WindowsCommandLine, EachArgumentStaysOne) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {{"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe", "--no-first-run"},
       "\"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe\" --no-first-run"},
      {{"--user-data-dir=C:\\Users\\Family Name\\AppData\\Local\\Gelthaven\\window"},
       "\"--user-data-dir=C:\\Users\\Family Name\\AppData\\Local\\Gelthaven\\window\""},
      {{"--disable-features=Translate,msEdgeSidebarV2"}, "--disable-features=Translate,msEdgeSidebarV2"},
      {{"a\\b\\"}, "a\\b\\"},               // no quoting: backslashes as they are
      {{"a b\\"}, "\"a b\\\\\""},           // a trailing backslash before the closing quote is doubled
      {{"say \"hi\""}, "\"say \\\"hi\\\"\""},
      {{"x\\\"y"}, "\"x\\\\\\\"y\""},       // backslash then quote
      {{""}, "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(windowsCommandLine(c.args), c.line) << c.line;
}

}  // namespace
}  // namespace gh
