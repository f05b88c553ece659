// The content version: golden vectors from an independent computation, and which changes move it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_version.hpp"

namespace gh {
namespace {

// A file of the given size (at most 1024 bytes); the version never looks at its bytes.
TreeFile file(std::string_view path, std::size_t size) {
  static const char kBytes[1024] = {};
  return {path, std::span<const char>(kBytes, size)};
}

TEST(ContentVersion, GoldenVectors) {
  struct Case {
    std::vector<TreeFile> files;
    const char* version;
  } cases[] = {
      {{}, "e3b0c44298fc1c14"},
      {{file("index.html", 731)}, "051765928e0aa6e2"},
      // A folder is walked at its own place among its siblings: "a/b" before "a-b", unlike a byte sort.
      {{file("a-b", 1), file("a/b", 2)}, "c166560c176daf17"},
      {{file("js/game.js", 494), file("index.html", 731), file("fonts/f.woff2", 3), file("assets/x.webp", 10)},
       "a5cc692bbea43ed6"},
  };
  for (const Case& c : cases) EXPECT_EQ(contentVersion(c.files), c.version);
}

TEST(ContentVersion, OnlyTheLowThirtyTwoBitsOfASizeCount) {
  static const char one = 0;
  // Never read: the span only carries a size.
  TreeFile huge{"big.bin", std::span<const char>(&one, (std::size_t{1} << 32) + 5)};
  EXPECT_EQ(contentVersion({huge}), contentVersion({file("big.bin", 5)}));
  EXPECT_EQ(contentVersion({huge}), "2bffc20e31a4887f");
}

TEST(ContentVersion, MovesWithNamesAndSizesOnly) {
  const char a[3] = {1, 2, 3}, b[3] = {9, 9, 9};
  std::vector<TreeFile> base{{"index.html", {a, 3}}, {"js/x.js", {a, 2}}};
  EXPECT_EQ(contentVersion(base), contentVersion({{"index.html", {b, 3}}, {"js/x.js", {b, 2}}}));

  std::vector<std::vector<TreeFile>> changed{
      {{"index.html", {a, 3}}, {"js/y.js", {a, 2}}},                     // renamed
      {{"index.html", {a, 3}}, {"js/x.js", {a, 2}}, {"empty.txt", {}}},  // empty file added
      {{"index.html", {a, 3}}, {"js/x.js", {a, 3}}},                     // resized
      {{"index.html", {a, 3}}},                                          // removed
  };
  for (const auto& files : changed) EXPECT_NE(contentVersion(files), contentVersion(base));
}

}  // namespace
}  // namespace gh
