// The server on Boost.Asio: one listener, and a few serving loops (one per four cores), each an io_context run by
// a thread of its own, to which accepted connections are dealt in turn. Few loops, so that each stays busy: a loop
// that is awake takes the next request of any of its connections at once, while one that went to sleep must be
// woken for it, and on loopback the waking costs more than the serving. A loop serves far more requests than
// a browser asks, so even one is plenty for the game.
#include "http_server.hpp"

#include <boost/asio.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "connection.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// How long accepting pauses after a failed accept: the pending connection stays queued, so accepting again at once
// would fail again at once and spin a core until a descriptor is freed.
constexpr auto kAcceptBackoff = std::chrono::milliseconds(50);

constexpr unsigned kCoresPerLoop = 4;

unsigned loopCount() { return std::max(1u, std::thread::hardware_concurrency() / kCoresPerLoop); }

// One io_context and the thread that runs it; every connection dealt to it is served there from start to end.
struct Loop {
  net::io_context context{1};
  net::executor_work_guard<net::io_context::executor_type> work = net::make_work_guard(context);
  std::thread thread;
};

class BeastServer final : public HttpServer {
 public:
  BeastServer(const Tree& tree, std::string etag, const ServingLimits& limits)
      : site_(tree, std::move(etag)), limits_(limits), loops_(loopCount()),
        acceptor_(loops_.front().context), backoff_(loops_.front().context) {}

  ~BeastServer() override {
    for (Loop& loop : loops_) loop.context.stop();
    for (Loop& loop : loops_) {
      if (loop.thread.joinable()) loop.thread.join();
    }
  }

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
    for (Loop& loop : loops_) loop.thread = std::thread([&loop] { loop.context.run(); });
  }

 private:
  // Accepts the next connection onto the next loop in turn, which then serves it on its own thread.
  void accept() {
    Loop& loop = loops_[next_];
    next_ = (next_ + 1) % loops_.size();
    acceptor_.async_accept(loop.context, [this](boost::system::error_code ec, ConnectionSocket socket) {
      if (ec) {
        backoff_.expires_after(kAcceptBackoff);
        backoff_.async_wait([this](boost::system::error_code) { accept(); });
        return;
      }
      socket.set_option(tcp::no_delay(true), ec);
      serveConnection(std::move(socket), site_, limits_);
      accept();
    });
  }

  Site site_;
  const ServingLimits limits_;
  std::vector<Loop> loops_;
  tcp::acceptor acceptor_;
  net::steady_timer backoff_;
  std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<HttpServer> HttpServer::open(const Tree& tree, std::string etag, std::uint16_t port,
                                             const ServingLimits& limits) {
  auto server = std::make_unique<BeastServer>(tree, std::move(etag), limits);
  if (!server->bind(port)) return nullptr;
  return server;
}

}  // namespace gh
