// The server on Boost.Asio: one listener and one io_context, run by as many threads as there are cores. A
// connection belongs to no thread: whichever is free runs its next step, so a light load is served by one thread
// that stays awake and a heavy one by as many as it keeps busy, rather than every request waking a thread of its
// own. Each connection's steps go through a strand of its own, so they never overlap.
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

unsigned threadCount() { return std::max(1u, std::thread::hardware_concurrency()); }

class BeastServer final : public HttpServer {
 public:
  BeastServer(const Tree& tree, std::string etag, const ServingLimits& limits)
      : site_(tree, std::move(etag)),
        limits_(limits),
        context_(static_cast<int>(threadCount())),
        work_(net::make_work_guard(context_)),
        acceptor_(context_),
        backoff_(context_) {}

  ~BeastServer() override {
    context_.stop();
    for (std::thread& thread : threads_) thread.join();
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
    for (unsigned i = threadCount(); i > 0; --i) threads_.emplace_back([this] { context_.run(); });
  }

 private:
  // Accepts the next connection onto a strand of its own. The accepting handler runs on one thread at a time,
  // since only one accept is ever pending.
  void accept() {
    acceptor_.async_accept(net::make_strand(context_), [this](boost::system::error_code ec, ConnectionSocket socket) {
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
  net::io_context context_;
  net::executor_work_guard<net::io_context::executor_type> work_;
  tcp::acceptor acceptor_;
  net::steady_timer backoff_;
  std::vector<std::thread> threads_;
};

}  // namespace

std::unique_ptr<HttpServer> HttpServer::open(const Tree& tree, std::string etag, std::uint16_t port,
                                             const ServingLimits& limits) {
  auto server = std::make_unique<BeastServer>(tree, std::move(etag), limits);
  if (!server->bind(port)) return nullptr;
  return server;
}

}  // namespace gh
