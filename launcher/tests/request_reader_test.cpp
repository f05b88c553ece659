// What the connection keeps of a request's header, and that one copy serves request after request.
#include <gtest/gtest.h>

#include <boost/asio/buffer.hpp>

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

}  // namespace
}  // namespace gh
