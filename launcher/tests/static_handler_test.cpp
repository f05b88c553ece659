// The caching wrapper and the static handler together, over a small in-memory tree.
#include <gtest/gtest.h>

#include <string>

#include "caching_wrapper.hpp"
#include "reply_head.hpp"

namespace gh {
namespace {

// Each test hands a request built by send() straight to serveWithCaching, with the one shared tree
// and kTag, and checks the fields of the Reply, so no socket or header parser takes part. Together
// the cases fix the order of decisions: the exact tag first, then the method, then the form of the
// target, then the file, and last its conditions and ranges. The final test ties those replies to
// the header fields that WholeFileHeads prepares in advance.
constexpr std::string_view kTag = "\"0123456789abcdef\"";
constexpr std::string_view kPage = "<!doctype html>";
constexpr std::string_view kScript = "var a=1;";
// Each byte is the digit of its own offset, so the body of a range reply shows which offsets were
// sent.
constexpr std::string_view kFilm = "0123456789";

const Tree& fixture() {
  // Built once and kept, because TreeFile only views its bytes and the last test compares
  // addresses of files in this tree: every call must return the same object.
  static const Tree tree({
      {"index.html", {kPage.data(), kPage.size()}},
      {"js/audio.js", {kScript.data(), kScript.size()}},
      {"assets/film/f.mp4", {kFilm.data(), kFilm.size()}},
      {"assets/empty.txt", {}},
  });
  return tree;
}

struct Sent {
  Reply reply;
  std::string body;
};

// A header left out is an empty optional, which is not the same as a header with empty text.
Sent send(std::string_view method, std::string_view target, std::optional<std::string_view> ifNoneMatch = {},
          std::optional<std::string_view> range = {}, std::optional<std::string_view> ifRange = {}) {
  Request request;
  request.method = method;
  request.target = target;
  request.ifNoneMatch = ifNoneMatch;
  // A single If-None-Match value is given here, so both fields get the same text.
  if (ifNoneMatch) request.ifNoneMatchAll = *ifNoneMatch;
  request.range = range;
  request.ifRange = ifRange;
  Sent sent{serveWithCaching(request, fixture(), kTag), {}};
  sent.body.assign(sent.reply.body.data(), sent.reply.body.size());
  return sent;
}

// In order, these requests are answered 200, 404, 405, 400, 304 and 416.
TEST(Serving, EveryReplyCarriesTheCachingHeaders) {
  for (const Sent& s : {send("GET", "/"), send("GET", "/missing"), send("POST", "/"), send("GET", "/../x"),
                        send("GET", "/", kTag), send("GET", "/assets/film/f.mp4", {}, "bytes=99-")}) {
    EXPECT_EQ(s.reply.cacheControl, "no-cache");
    EXPECT_EQ(s.reply.etag, kTag);
  }
}

TEST(Serving, FilesByPathWithTheirTypes) {
  Sent root = send("GET", "/");
  EXPECT_EQ(root.reply.status, 200u);
  EXPECT_EQ(root.body, kPage);
  EXPECT_EQ(root.reply.contentType, "text/html; charset=utf-8");
  EXPECT_EQ(root.reply.contentLength, kPage.size());

  Sent script = send("GET", "/js/audio.js?v=19");
  EXPECT_EQ(script.reply.status, 200u);
  EXPECT_EQ(script.body, kScript);
  EXPECT_EQ(script.reply.contentType, "text/javascript; charset=utf-8");
  EXPECT_TRUE(script.reply.acceptRanges);

  Sent head = send("HEAD", "/js/audio.js");
  EXPECT_EQ(head.reply.status, 200u);
  EXPECT_EQ(head.body, "");
  EXPECT_EQ(head.reply.contentLength, kScript.size());

  // The length must be present and zero; an absent optional would not compare equal to 0.
  Sent empty = send("GET", "/assets/empty.txt");
  EXPECT_EQ(empty.reply.status, 200u);
  EXPECT_EQ(empty.reply.contentLength, 0u);
}

// Folders and a trailing slash give 404, since lookup wants the exact path. "%2e%2e" decodes to
// ".." and "%5c" to a backslash, so both give 400. "OPTIONS *" gives 405 although "*" lacks the
// leading slash: the method is judged before the target. Method names are case-sensitive, hence
// 405 for "get".
TEST(Serving, StatusesForWhatIsNotAFile) {
  struct Case {
    const char* method;
    const char* target;
    unsigned status;
  } cases[] = {
      {"GET", "/missing.js", 404}, {"GET", "/js", 404},          {"GET", "/js/", 404},
      {"GET", "/assets/film", 404}, {"GET", "/index.html/", 404}, {"GET", "/../index.html", 400},
      {"GET", "/%2e%2e/x", 400},   {"HEAD", "/nothing", 404},     {"POST", "/", 405},
      {"PUT", "/index.html", 405}, {"DELETE", "/x", 405},         {"OPTIONS", "*", 405},
      {"get", "/", 405},            {"HEAD", "/..%5cx", 400},
  };
  for (const Case& c : cases) {
    Sent s = send(c.method, c.target);
    EXPECT_EQ(s.reply.status, c.status) << c.method << c.target;
    // A body after the head of a HEAD answer would be read as the start of the next answer.
    if (std::string_view(c.method) == "HEAD") EXPECT_EQ(s.body, "") << c.target;
  }
  EXPECT_EQ(send("POST", "/").reply.allow, "GET, HEAD");
}

// Without the tag these requests give 404, 405 and 400, so the comparison must come before any
// look at method or path.
TEST(Serving, WrapperAnswers304ForTheExactTagWhateverThePathOrMethod) {
  for (const Sent& s : {send("GET", "/missing", kTag), send("POST", "/", kTag), send("GET", "/../x", kTag)}) {
    EXPECT_EQ(s.reply.status, 304u);
    EXPECT_EQ(s.body, "");
    EXPECT_FALSE(s.reply.contentLength.has_value());
  }
}

TEST(Serving, WeakTagsAndListsAreLeftToTheHandler) {
  const std::string weak = "W/" + std::string(kTag), list = "\"old\", " + std::string(kTag);
  EXPECT_EQ(send("GET", "/", weak).reply.status, 304u);
  EXPECT_EQ(send("GET", "/", list).reply.status, 304u);
  EXPECT_EQ(send("GET", "/missing", weak).reply.status, 404u);  // the handler looks up the file first
  EXPECT_EQ(send("GET", "/", "\"other\"").reply.status, 200u);
}

// Both ends of a range are inclusive: 2-5 is 5 - 2 + 1 = 4 bytes.
TEST(Serving, ByteRanges) {
  Sent part = send("GET", "/assets/film/f.mp4", {}, "bytes=2-5");
  EXPECT_EQ(part.reply.status, 206u);
  EXPECT_EQ(part.body, "2345");
  EXPECT_EQ(part.reply.contentRange, "bytes 2-5/10");
  EXPECT_EQ(part.reply.contentLength, 4u);

  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=7-").body, "789");
  // A suffix range counts from the end: the last 2 of 10 bytes start at offset 8.
  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=-2").body, "89");

  Sent head = send("HEAD", "/assets/film/f.mp4", {}, "bytes=7-");
  EXPECT_EQ(head.reply.status, 206u);
  EXPECT_EQ(head.body, "");
  EXPECT_EQ(head.reply.contentLength, 3u);

  // The last offset is 9, so 10 is the first start that cannot be satisfied.
  Sent beyond = send("GET", "/assets/film/f.mp4", {}, "bytes=10-");
  EXPECT_EQ(beyond.reply.status, 416u);
  EXPECT_EQ(beyond.reply.contentRange, "bytes */10");

  // Several ranges in one header are answered with the whole file.
  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=0-1,4-5").reply.status, 200u);
  // An empty file has no byte 0, so even the widest range fails.
  EXPECT_EQ(send("GET", "/assets/empty.txt", {}, "bytes=0-").reply.status, 416u);
}

// A tag that does not match makes the range ignored, not refused. The weak form, enough for
// If-None-Match, does not count here.
TEST(Serving, IfRangeNeedsTheStrongTag) {
  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=2-5", kTag).reply.status, 206u);
  Sent stale = send("GET", "/assets/film/f.mp4", {}, "bytes=2-5", "\"old\"");
  EXPECT_EQ(stale.reply.status, 200u);
  EXPECT_EQ(stale.body, kFilm);
  const std::string weak = "W/" + std::string(kTag);
  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=2-5", weak).reply.status, 200u);
  // A stale If-Range also keeps an unsatisfiable range from answering 416.
  EXPECT_EQ(send("GET", "/assets/film/f.mp4", {}, "bytes=50-", "\"old\"").reply.status, 200u);
}

TEST(Serving, WholeFileHeadsMadeOnceAreTheHeadsOfTheirReplies) {
  const WholeFileHeads heads(fixture(), kTag);
  for (const TreeFile& file : fixture().files()) {
    for (const char* method : {"GET", "HEAD"}) {
      Reply reply = send(method, "/" + std::string(file.path)).reply;
      // Compares addresses, so the reply must point at the tree's own entry and not at a copy.
      ASSERT_EQ(reply.wholeFile, &file) << method << " " << file.path;
      std::string formatted;
      formatReplyFields(reply, formatted);
      EXPECT_EQ(heads.fieldsFor(file), formatted) << method << " " << file.path;
    }
  }
  // Only whole-file answers share a head.
  for (const Sent& s : {send("GET", "/", kTag), send("GET", "/", "W/" + std::string(kTag)), send("GET", "/missing"),
                        send("GET", "/assets/film/f.mp4", {}, "bytes=2-5"), send("GET", "/assets/film/f.mp4", {}, "bytes=99-")}) {
    // The statuses are 304 twice, 404, 206 and 416; a prepared whole-file head would give them the
    // wrong fields.
    EXPECT_EQ(s.reply.wholeFile, nullptr) << s.reply.status;
  }
}

}  // namespace
}  // namespace gh
