// Tables for the rules under the static handler: request-path cleaning (including attacks), byte ranges,
// entity-tag comparison and content types.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "byte_range.hpp"
#include "etag_match.hpp"
#include "mime_types.hpp"
#include "url_path.hpp"

namespace gh {
namespace {

// Exercises the small rules the static handler rests on, by direct calls and without a server or a
// tree. A request target becomes a tree path or is refused, a Range header is resolved against a
// file size, an entity tag is compared weakly or strongly, and a path yields a content type.
// Nearly all of it is table driven: a row holds one input and the expected answer, and the input
// is printed when a check fails. The rows share no state, so a new case is just another row.
TEST(TreePath, CleansOrRefuses) {
  const std::optional<std::string> refused;
  struct Case {
    // A std::string rather than a C string, because one row carries a NUL inside the target: 11
    // characters, the NUL and an x make the 13 given there.
    std::string target;
    std::optional<std::string> path;
  } cases[] = {
      {"/", "index.html"},
      {"/?v=3", "index.html"},
      {"/js/audio.js?v=19", "js/audio.js"},
      {"/assets/chars/a%20b.webp", "assets/chars/a b.webp"},
      {"/%6As/game.js", "js/game.js"},
      {"/js/", "js/"},      // a folder: not a file of the tree, so 404 later
      {"/a//b", "a//b"},    // empty segments stay and find nothing
      {"/%252e%252e/x", "%2e%2e/x"},  // decoded once only
      // traversal, plain and encoded
      {"/../etc/passwd", refused},
      {"/js/../../etc/passwd", refused},
      {"/%2e%2e/etc/passwd", refused},
      {"/%2E%2E%2Fetc%2Fpasswd", refused},
      {"/js/%2e%2e", refused},
      {"/./index.html", refused},
      {"/js/..", refused},
      // encoded slashes, backslashes, NUL
      {"/js%2fgame.js", refused},
      {"/..%5c..%5cwindows", refused},
      {"/js\\..\\index.html", refused},
      {"/index.html%00.js", refused},
      {std::string("/index.html\0x", 13), refused},
      // malformed escapes and targets
      {"/%", refused},
      {"/%4", refused},
      {"/%zz", refused},
      {"index.html", refused},
      {"", refused},
      {"*", refused},
      {"http://127.0.0.1:47826/index.html", refused},
      // over-long
      {"/" + std::string(kMaxPathLength, 'a'), std::string(kMaxPathLength, 'a')},
      {"/" + std::string(kMaxPathLength + 1, 'a'), refused},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that a path merely appended to, or not written at all, would show up as
    // a mismatch.
    std::string path = "left from before";
    std::optional<std::string> found;
    // The path is read only after a true result; a refusal may leave anything in it, since
    // decoding writes before the later checks run.
    if (treePathFor(c.target, path)) found = path;
    EXPECT_EQ(found, c.path) << c.target;
  }
}

// Three outcomes are told apart: a usable part, a well-formed range that misses the file, and a
// header to ignore in favour of the whole file. Numbers too big for 64 bits must not wrap: as a
// last position they clamp to 99 for a 100-byte file, as a first position they are unsatisfiable.
TEST(ByteRange, ReadsOneRangeAgainstTheSize) {
  constexpr auto W = RangeKind::Whole, P = RangeKind::Part, U = RangeKind::Unsatisfiable;
  struct Case {
    const char* header;
    std::uint64_t size;
    RangeKind kind;
    // Both ends are inclusive, so 0-0 is one byte. Rows that are not a Part hold zeros here, which
    // are not compared.
    std::uint64_t first, last;
  } cases[] = {
      {"bytes=0-0", 100, P, 0, 0},
      {"bytes=10-19", 100, P, 10, 19},
      {"bytes=90-", 100, P, 90, 99},           // open
      {"bytes=-10", 100, P, 90, 99},           // suffix
      {"bytes=-1000", 100, P, 0, 99},          // suffix longer than the file
      {"bytes=50-1000", 100, P, 50, 99},       // last past the end is clamped
      {"BYTES=1-2", 100, P, 1, 2},
      {" bytes= 1 - 2 ", 100, P, 1, 2},
      {"bytes=99-99", 100, P, 99, 99},
      {"bytes=0-99999999999999999999999", 100, P, 0, 99},
      {"bytes=100-", 100, U, 0, 0},            // starts at the end
      {"bytes=100-200", 100, U, 0, 0},
      {"bytes=99999999999999999999999-", 100, U, 0, 0},
      {"bytes=-0", 100, U, 0, 0},
      {"bytes=0-", 0, U, 0, 0},                // nothing to give from an empty file
      {"bytes=-5", 0, U, 0, 0},
      {"bytes=5-4", 100, W, 0, 0},             // malformed ranges are ignored
      {"bytes=0-1,5-6", 100, W, 0, 0},         // several ranges: the whole file
      {"bytes=", 100, W, 0, 0},
      {"bytes=-", 100, W, 0, 0},
      {"bytes=a-b", 100, W, 0, 0},
      {"bytes=1-2x", 100, W, 0, 0},
      {"bytes=--1", 100, W, 0, 0},
      {"bytes=+1-2", 100, W, 0, 0},
      {"items=0-1", 100, W, 0, 0},
      {"", 100, W, 0, 0},
  };
  for (const Case& c : cases) {
    RangeAnswer a = rangeFor(c.header, c.size);
    EXPECT_EQ(a.kind, c.kind) << c.header;
    if (c.kind == P) {
      EXPECT_EQ(a.first, c.first) << c.header;
      EXPECT_EQ(a.last, c.last) << c.header;
    }
  }
}

// Weak comparison ignores a leading W/, but only in upper case, and a lone star matches whatever
// the tag is. The quotes belong to the tag, so the bare digits do not match.
TEST(EntityTags, IfNoneMatchUsesWeakComparison) {
  const std::string_view tag = "\"0123456789abcdef\"";
  struct Case {
    const char* header;
    bool hits;
  } cases[] = {
      {"\"0123456789abcdef\"", true},
      {"W/\"0123456789abcdef\"", true},
      {"\"x\", W/\"0123456789abcdef\"", true},
      {"\"x\",\"0123456789abcdef\"", true},
      {" * ", true},
      {"\"x\", \"y\"", false},
      {"0123456789abcdef", false},           // not quoted
      {"\"0123456789abcdef", false},          // unterminated
      {"\"x\", junk, \"0123456789abcdef\"", false},  // stops at the fault
      {"w/\"0123456789abcdef\"", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(noneMatchHits(c.header, tag), c.hits) << c.header;
}

// The header must equal the tag exactly: a W/ prefix, one differing last digit or an HTTP date
// each make the condition fail.
TEST(EntityTags, IfRangeUsesStrongComparisonOnly) {
  const std::string_view tag = "\"0123456789abcdef\"";
  EXPECT_TRUE(ifRangeHolds("\"0123456789abcdef\"", tag));
  EXPECT_FALSE(ifRangeHolds("W/\"0123456789abcdef\"", tag));
  EXPECT_FALSE(ifRangeHolds("\"0123456789abcdee\"", tag));
  EXPECT_FALSE(ifRangeHolds("Wed, 21 Oct 2015 07:28:00 GMT", tag));
}

// Only the extension of the last path segment counts, so dir.js/noext gets the fallback type, and
// its letter case does not matter, as a.JPG shows. An unknown or absent extension gives
// application/octet-stream.
TEST(ContentTypes, ComeFromTheTable) {
  struct Case {
    const char* path;
    const char* type;
  } cases[] = {
      {"js/audio.js", "text/javascript; charset=utf-8"},
      {"js/finale/fly.mjs", "text/javascript; charset=utf-8"},
      {"index.html", "text/html; charset=utf-8"},
      {"assets/a.webp", "image/webp"},
      {"assets/a.JPG", "image/jpeg"},
      {"assets/a.jpeg", "image/jpeg"},
      {"assets/music/t.mp3", "audio/mpeg"},
      {"assets/film/f.mp4", "video/mp4"},
      {"assets/film/f.webm", "video/webm"},
      {"fonts/r.woff2", "font/woff2"},
      {"fonts/r.woff", "font/woff"},
      {"m.glb", "model/gltf-binary"},
      {"x.m4a", "audio/mp4"},
      {"readme.txt", "text/plain; charset=utf-8"},
      {"noext", "application/octet-stream"},
      {"dir.js/noext", "application/octet-stream"},
      {"a.exe", "application/octet-stream"},
  };
  for (const Case& c : cases) EXPECT_EQ(contentTypeFor(c.path), c.type) << c.path;
}

}  // namespace
}  // namespace gh
