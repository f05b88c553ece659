// The server on Boost.Beast and Asio: Beast parses each request's header, the caching wrapper answers, and the
// reply goes out as a formatted head plus the body straight from the tree's bytes.
#include "http_server.hpp"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "caching_wrapper.hpp"
#include "reply_head.hpp"
#include "static_handler.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr auto kHeaderTimeout = std::chrono::seconds(10);

struct Site {
  const Tree& tree;
  std::string etag;
};

std::string_view view(beast::string_view s) { return {s.data(), s.size()}; }

Request requestFrom(const http::request<http::empty_body>& req) {
  Request request;
  request.method = view(req.method_string());
  request.target = view(req.target());
  for (const auto& field : req) {
    switch (field.name()) {
      case http::field::if_none_match:
        if (!request.ifNoneMatch) request.ifNoneMatch = view(field.value());
        else request.ifNoneMatchAll.append(", ");
        request.ifNoneMatchAll.append(view(field.value()));
        break;
      case http::field::range:
        if (!request.range) request.range = view(field.value());
        break;
      case http::field::if_range:
        if (!request.ifRange) request.ifRange = view(field.value());
        break;
      default:
        break;
    }
  }
  return request;
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const Site& site) : stream_(std::move(socket)), site_(site) {}

  void readRequest() {
    parser_.emplace();
    stream_.expires_after(kHeaderTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
  }

 private:
  void onHeader(beast::error_code ec) {
    stream_.expires_never();
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return close();
    if (ec && ec.category() == http::make_error_code(http::error::bad_target).category()) {
      // A malformed request: say so and end the connection.
      Reply reply = textReply(400, "Bad request\n");
      addCachingHeaders(reply, site_.etag);
      return send(reply, false);
    }
    if (ec) return close();
    const auto& req = parser_->get();
    // A request body is never read, so a connection that sent one cannot carry another request.
    bool keepAlive = req.keep_alive() && parser_->is_done();
    send(serveWithCaching(requestFrom(req), site_.tree, site_.etag), keepAlive);
  }

  void send(const Reply& reply, bool keepAlive) {
    head_.clear();
    formatReplyHead(reply, keepAlive, head_);
    std::vector<net::const_buffer> buffers{net::buffer(head_), net::buffer(reply.body.data(), reply.body.size())};
    net::async_write(stream_, buffers,
                     [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                       if (ec || !keepAlive) return self->close();
                       self->readRequest();
                     });
  }

  // Ends the connection gracefully: our side is shut for sending, then whatever the client still sends (an
  // unread body, the rest of a malformed request) is read and dropped until it closes too, so the last reply is
  // not lost to a reset. The same 10-second allowance bounds the wait.
  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() {
    stream_.expires_after(kHeaderTimeout);
    stream_.async_read_some(net::buffer(discard_), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (!ec) return self->drain();
      beast::error_code ignored;
      self->stream_.socket().close(ignored);
    });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> parser_;
  std::string head_;
  std::array<char, 512> discard_;
  const Site& site_;
};

class BeastServer final : public HttpServer {
 public:
  BeastServer(const Tree& tree, std::string etag) : site_{tree, std::move(etag)}, acceptor_(ioc_) {}

  bool bind(std::uint16_t port) {
    beast::error_code ec;
    acceptor_.open(tcp::v4(), ec);
    if (ec) return false;
#ifdef _WIN32
    // No other socket may bind this address while the game holds it, whatever options it sets.
    BOOL exclusive = TRUE;
    if (setsockopt(acceptor_.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                   reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
      return false;
    }
#else
    // On Linux this only lets a restart bind over connections left in TIME_WAIT; a second listener on the same
    // address still fails (no SO_REUSEPORT is ever set).
    acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
    acceptor_.bind({net::ip::make_address_v4("127.0.0.1"), port}, ec);
    if (!ec) acceptor_.listen(net::socket_base::max_listen_connections, ec);
    return !ec;
  }

  std::uint16_t port() const override { return acceptor_.local_endpoint().port(); }

  void serveInBackground() override {
    accept();
    unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
      std::thread([this] { ioc_.run(); }).detach();
    }
  }

 private:
  void accept() {
    acceptor_.async_accept(net::make_strand(ioc_), [this](beast::error_code ec, tcp::socket socket) {
      if (!ec) {
        socket.set_option(tcp::no_delay(true), ec);
        std::make_shared<Session>(std::move(socket), site_)->readRequest();
      }
      accept();
    });
  }

  Site site_;
  net::io_context ioc_;
  tcp::acceptor acceptor_;
};

}  // namespace

std::unique_ptr<HttpServer> HttpServer::open(const Tree& tree, std::string etag, std::uint16_t port) {
  auto server = std::make_unique<BeastServer>(tree, std::move(etag));
  if (!server->bind(port)) return nullptr;
  return server;
}

}  // namespace gh
