// What the connection keeps of a request's header, and that one copy serves request after request.
#include <gtest/gtest.h>

#include <boost/asio/buffer.hpp>

#include <cstring>
#include <string>

#include "request_reader.hpp"

namespace gh {
namespace {

// Parses one request header into `copy`; false when the parser refuses it or wants more.
bool parse(RequestCopy& copy, std::string_view text) {
  RequestReader reader(copy);
  boost::beast::error_code ec;
  reader.put(boost::asio::buffer(text.data(), text.size()), ec);
  return !ec && reader.is_header_done();
}

void append(boost::beast::flat_buffer& buffer, std::string_view text) {
  std::memcpy(buffer.prepare(text.size()).data(), text.data(), text.size());
  buffer.commit(text.size());
}

TEST(RequestReader, KeepsTheFieldsTheHandlersRead) {
  RequestCopy copy;
  ASSERT_TRUE(parse(copy,
                    "GET /js/a.js?v=3 HTTP/1.1\r\nHost: x\r\nIf-None-Match: \"a\"\r\nRange: bytes=1-2\r\n"
                    "if-none-match: W/\"b\", \"c\"\r\nIf-Range: \"a\"\r\nRange: bytes=5-\r\n\r\n"));
  Request r = copy.view();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.target, "/js/a.js?v=3");
  EXPECT_EQ(r.ifNoneMatch, "\"a\"");  // the first field
  EXPECT_EQ(r.ifNoneMatchAll, "\"a\", W/\"b\", \"c\"");
  EXPECT_EQ(r.range, "bytes=1-2");  // the first field
  EXPECT_EQ(r.ifRange, "\"a\"");

  // The next request on the connection starts from nothing.
  ASSERT_TRUE(parse(copy, "HEAD / HTTP/1.1\r\nHost: x\r\nIf-None-Match: \r\n\r\n"));
  r = copy.view();
  EXPECT_EQ(r.method, "HEAD");
  EXPECT_EQ(r.target, "/");
  EXPECT_EQ(r.ifNoneMatch, "");  // present, though empty
  EXPECT_FALSE(r.range.has_value());
  EXPECT_FALSE(r.ifRange.has_value());

  EXPECT_FALSE(parse(copy, "GET / HTTP/1.1\r\nBad Field\r\n\r\n"));
}

// A first line that has come whole is refused at once unless it can still be a request line; the parser alone
// waits for at least eight bytes where the version should be.
TEST(RequestReader, RefusesAWholeLineThatIsNoRequestLine) {
  struct Case {
    std::string_view received;
    HeaderState state;
  } cases[] = {
      {"GET / \r\n", HeaderState::Malformed},
      {"GET / \r\n\r\n", HeaderState::Malformed},
      {"GET / HTTP/1\r\n", HeaderState::Malformed},
      {"GET / H\n", HeaderState::Malformed},
      {"GET /\r\n", HeaderState::Malformed},
      {"\r\n", HeaderState::Malformed},
      {"GET / HTTP/1.1\n\n", HeaderState::Malformed},
      {"GET / HTTP/1.1\r\n", HeaderState::Partial},  // the fields are still to come
      {"GET / HTTP/1.1\r\nHost: x\r\n", HeaderState::Partial},
      {"GET / ", HeaderState::Partial},  // the line itself is still to come
      {"GET / HTTP/1.1\r\n\r\n", HeaderState::Complete},
  };
  for (const Case& c : cases) {
    RequestCopy copy;
    RequestReader reader(copy);
    boost::beast::flat_buffer buffer;
    append(buffer, c.received);
    EXPECT_EQ(reader.take(buffer), c.state) << c.received;
  }
}

// A line that came in pieces: the parser takes it only once the header has ended, and the check must not
// refuse it meanwhile.
TEST(RequestReader, WaitsForALineThatCameInPieces) {
  RequestCopy copy;
  RequestReader reader(copy);
  boost::beast::flat_buffer buffer;
  for (std::string_view piece : {"GET /js/a", ".js HTTP/1.1\r\n", "Host: x\r\n"}) {
    append(buffer, piece);
    EXPECT_EQ(reader.take(buffer), HeaderState::Partial) << piece;
  }
  append(buffer, "\r\n");
  EXPECT_EQ(reader.take(buffer), HeaderState::Complete);
  EXPECT_EQ(copy.view().target, "/js/a.js");
}

}  // namespace
}  // namespace gh
