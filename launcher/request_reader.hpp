// Beast's HTTP parser reading one request's header into strings that a connection keeps from request to
// request, so that once they have grown a request costs no allocation. Only what the handlers read is kept.
#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>

#include <string>

#include "exchange.hpp"

namespace gh {

// The copied parts of one request, reused by every request on a connection.
class RequestCopy {
 public:
  void clear();
  // The request as the handlers see it; valid until the next clear().
  Request view() const;

 private:
  friend class RequestReader;
  std::string method_, target_, ifNoneMatchAll_, range_, ifRange_;
  std::size_t firstIfNoneMatchSize_ = 0;
  bool hasIfNoneMatch_ = false, hasRange_ = false, hasIfRange_ = false;
};

// Where reading a request's header has come to.
enum class HeaderState {
  Complete,   // the whole header is parsed
  Partial,    // more bytes are needed
  Malformed,  // no request can be read from these bytes: answer 400
};

// Parses one request header into a RequestCopy (cleared when the reader is made). A request body is not read.
class RequestReader final : public boost::beast::http::basic_parser<true> {
 public:
  explicit RequestReader(RequestCopy& copy);

  // Parses what `buffer` holds and consumes what the parser took. A first line that has arrived whole but cannot
  // be a request line is Malformed at once, though the parser alone would wait for more bytes behind a short or
  // empty version ("GET / " and the line end).
  HeaderState take(boost::beast::flat_buffer& buffer);

 private:
  using string_view = boost::beast::string_view;
  using error_code = boost::beast::error_code;
  using field = boost::beast::http::field;

  void on_request_impl(boost::beast::http::verb, string_view method, string_view target, int,
                       error_code&) override;
  void on_response_impl(int, string_view, int, error_code&) override {}
  void on_field_impl(field name, string_view, string_view value, error_code&) override;
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
  std::size_t on_body_impl(string_view body, error_code&) override { return body.size(); }
  void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override { return body.size(); }
  void on_finish_impl(error_code&) override {}

  RequestCopy& copy_;
  bool lineTaken_ = false;  // the parser has read the request line
};

}  // namespace gh
