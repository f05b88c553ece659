// One short HEAD request over loopback, bounded by a time-out.
#include "game_probe.hpp"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <string_view>

#include "caching_wrapper.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Sends one HEAD request through a chain of callbacks, connect, write, then read the header, all
// run by ioc.run() on the calling thread. Each step starts the next only on success, so a refusal,
// an error or a time-out leaves isGame false. The callbacks hold references to locals, which works
// because run() returns only when no callback is left.
bool isVersionTag(std::string_view tag) {
  return tag.size() == 18 && tag.front() == '"' && tag.back() == '"' &&
         std::all_of(tag.begin() + 1, tag.end() - 1,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool answersAsGame(std::uint16_t port, std::chrono::milliseconds timeout) {
  net::io_context ioc;
  beast::tcp_stream stream(ioc);
  beast::flat_buffer buffer;
  http::request<http::empty_body> request{http::verb::head, "/", 11};
  request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  http::response_parser<http::empty_body> parser;
  parser.skip(true);  // the answer to HEAD has no body
  bool isGame = false;

  // Set once and not renewed, so the three steps share this one allowance.
  stream.expires_after(timeout);
  stream.async_connect({net::ip::make_address_v4("127.0.0.1"), port}, [&](beast::error_code ec) {
    if (ec) return;
    http::async_write(stream, request, [&](beast::error_code ec, std::size_t) {
      if (ec) return;
      http::async_read_header(stream, buffer, parser, [&](beast::error_code ec, std::size_t) {
        if (ec) return;
        const auto& response = parser.get();
        auto server = response[http::field::server];
        auto etag = response[http::field::etag];
        // A missing field reads as empty text and fails its test.
        isGame = std::string_view(server.data(), server.size()) == kServerName &&
                 isVersionTag(std::string_view(etag.data(), etag.size()));
      });
    });
  });
  ioc.run();
  return isGame;
}

}  // namespace gh
