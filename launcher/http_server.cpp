// The server on Boost.Asio: one listener, and one serving loop per core, each on a thread of its own, to which
// accepted connections are dealt in turn.
#include "http_server.hpp"

#include <boost/asio.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "serving_loop.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// How long accepting pauses after a failed accept: the pending connection stays queued, so accepting again at once
// would fail again at once and spin a core until a descriptor is freed.
constexpr auto kAcceptBackoff = std::chrono::milliseconds(50);

std::vector<std::unique_ptr<ServingLoop>> loopsFor(const Site& site) {
  std::vector<std::unique_ptr<ServingLoop>> loops;
  unsigned count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < count; ++i) loops.push_back(std::make_unique<ServingLoop>(site));
  return loops;
}

class BeastServer final : public HttpServer {
 public:
  BeastServer(const Tree& tree, std::string etag)
      : site_(tree, std::move(etag)),
        loops_(loopsFor(site_)),
        acceptor_(loops_.front()->context()),
        backoff_(loops_.front()->context()) {}

  bool bind(std::uint16_t port) {
    boost::system::error_code ec;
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
    for (auto& loop : loops_) {
      std::thread([&loop = *loop] { loop.run(); }).detach();
    }
  }

 private:
  // Accepts the next connection onto the next loop in turn, which then serves it on its own thread.
  void accept() {
    ServingLoop& loop = *loops_[next_];
    next_ = (next_ + 1) % loops_.size();
    acceptor_.async_accept(loop.context(), [this, &loop](boost::system::error_code ec, tcp::socket socket) {
      if (ec) {
        backoff_.expires_after(kAcceptBackoff);
        backoff_.async_wait([this](boost::system::error_code) { accept(); });
        return;
      }
      socket.set_option(tcp::no_delay(true), ec);
      net::post(loop.context(), [&loop, socket = std::move(socket)]() mutable { loop.serve(std::move(socket)); });
      accept();
    });
  }

  Site site_;
  std::vector<std::unique_ptr<ServingLoop>> loops_;
  tcp::acceptor acceptor_;
  net::steady_timer backoff_;
  std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<HttpServer> HttpServer::open(const Tree& tree, std::string etag, std::uint16_t port) {
  auto server = std::make_unique<BeastServer>(tree, std::move(etag));
  if (!server->bind(port)) return nullptr;
  return server;
}

}  // namespace gh
