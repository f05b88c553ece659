// Joining a root from the environment with a relative path, Windows style: what is kept and what is cleaned.
#include <gtest/gtest.h>

#include <string>

#include "windows_path.hpp"

namespace gh {
namespace {

TEST(WindowsPath, JoinsAndCleans) {
  struct Case {
    std::string root, relative, joined;
  } cases[] = {
      {"C:\\Users\\A B\\AppData\\Local", "Gelthaven\\window", "C:\\Users\\A B\\AppData\\Local\\Gelthaven\\window"},
      {"C:\\Program Files\\", "Google\\Chrome", "C:\\Program Files\\Google\\Chrome"},
      {"D:/L//x/", "a/b", "D:\\L\\x\\a\\b"},
      // a network share keeps its two leading backslashes and is never climbed out of
      {"\\\\server\\share\\Users\\a", "Gelthaven", "\\\\server\\share\\Users\\a\\Gelthaven"},
      {"//server/share/a", "b", "\\\\server\\share\\a\\b"},
      {"\\\\server\\share\\a\\..\\..\\..", "b", "\\\\server\\share\\b"},
      {"\\\\server\\share", "Gelthaven", "\\\\server\\share\\Gelthaven"},
      // "." and ".." parts
      {"C:\\Users\\.\\A\\..\\B\\", "Gelthaven", "C:\\Users\\B\\Gelthaven"},
      {"C:\\..\\..\\x", "y", "C:\\x\\y"},
      {"C:\\a\\b", "..\\..\\..\\c", "C:\\c"},
      {"\\a\\..\\..\\b", "c", "\\b\\c"},
      // relative roots stay relative, keeping the ".." they cannot remove
      {"", "Gelthaven\\window", "Gelthaven\\window"},
      {"a\\..\\..", "b", "..\\b"},
      {"C:a\\.\\b", "c", "C:a\\b\\c"},
      {"\\\\\\a", "b", "\\a\\b"},  // three backslashes name no share
  };
  for (const Case& c : cases) EXPECT_EQ(windowsJoin(c.root, c.relative), c.joined) << c.root << " + " << c.relative;
}

}  // namespace
}  // namespace gh
