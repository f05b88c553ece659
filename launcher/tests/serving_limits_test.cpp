// The serving limits on real loopback connections, each shortened so that it shows within a second or two: the
// drain after an error reply ends on its time and on its bytes, a reply the client stopped reading is dropped
// while one read with pauses goes on, and a request line with an empty version is answered 400 at once.
#include <gtest/gtest.h>

#include <boost/asio.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "http_server.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using error_code = boost::system::error_code;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Far more than the socket buffers of both ends hold.
const std::vector<char>& bigFile() {
  static const std::vector<char> bytes(32 << 20, 'x');
  return bytes;
}

const Tree& fixture() {
  static const Tree tree({{"index.html", {"<p>hi</p>", 9}}, {"big.bin", {bigFile().data(), bigFile().size()}}});
  return tree;
}

// Limits that end no connection within a test, but for the one that the test shortens.
ServingLimits patient() {
  ServingLimits limits;
  limits.header = limits.stall = limits.drain = 60s;
  limits.drainBytes = std::uint64_t{1} << 40;
  limits.tick = 20ms;
  return limits;
}

// A server over the fixture on a free port, and one connection to it.
class Client {
 public:
  explicit Client(const ServingLimits& limits, int receiveBuffer = 0)
      : server_(HttpServer::open(fixture(), "\"0123456789abcdef\"", 0, limits)), socket_(context_) {
    server_->serveInBackground();
    socket_.open(tcp::v4());
    if (receiveBuffer) socket_.set_option(net::socket_base::receive_buffer_size(receiveBuffer));
    socket_.connect({net::ip::make_address_v4("127.0.0.1"), server_->port()});
  }

  void send(std::string_view text) { net::write(socket_, net::buffer(text.data(), text.size())); }

  struct Received {
    std::string bytes;
    bool ended = false;  // the server sent its end of the connection
  };

  // What the server sends within `limit`, up to `most` bytes.
  Received receive(Clock::duration limit, std::size_t most = SIZE_MAX) {
    Received received;
    std::vector<char> chunk(1 << 16);
    std::function<void()> next = [&] {
      std::size_t room = std::min(chunk.size(), most - received.bytes.size());
      socket_.async_read_some(net::buffer(chunk.data(), room), [&](error_code ec, std::size_t n) {
        received.bytes.append(chunk.data(), n);
        if (ec) received.ended = ec != net::error::operation_aborted;
        else if (received.bytes.size() < most) next();
      });
    };
    next();
    runFor(limit, [] {});
    return received;
  }

  // Sends `chunk` again and again, `pause` apart, until the server refuses it (it has closed the connection)
  // or `limit` passes. True when it was refused.
  bool sendUntilRefused(std::string_view chunk, Clock::duration pause, Clock::duration limit) {
    bool refused = false, over = false;
    net::steady_timer timer(context_);
    std::function<void()> next = [&] {
      net::async_write(socket_, net::buffer(chunk.data(), chunk.size()), [&](error_code ec, std::size_t) {
        if (ec) {
          refused = ec != net::error::operation_aborted;
          return;
        }
        timer.expires_after(pause);
        timer.async_wait([&](error_code ec) {
          if (!ec && !over) next();
        });
      });
    };
    next();
    runFor(limit, [&] {
      over = true;
      timer.cancel();
    });
    return refused;
  }

 private:
  // Runs the pending operations for at most `limit`, then stops them (`stop` ends what the socket does not).
  void runFor(Clock::duration limit, const std::function<void()>& stop) {
    context_.restart();
    context_.run_for(limit);
    stop();
    error_code ignored;
    socket_.cancel(ignored);
    context_.restart();
    context_.run();
  }

  std::unique_ptr<HttpServer> server_;
  net::io_context context_;
  tcp::socket socket_;
};

// The body of a whole reply, as far as it came.
std::size_t bodySize(const std::string& reply) {
  std::size_t end = reply.find("\r\n\r\n");
  return end == std::string::npos ? 0 : reply.size() - end - 4;
}

TEST(ServingLimits, TheDrainAfterAnErrorReplyEndsOnTime) {
  ServingLimits limits = patient();
  limits.drain = 500ms;
  Client client(limits);
  client.send("G\x01T / HTTP/1.1\r\n\r\n");
  Client::Received reply = client.receive(5s);
  EXPECT_TRUE(reply.ended);
  EXPECT_EQ(reply.bytes.substr(0, 12), "HTTP/1.1 400");
  // A byte every 50 ms would hold the connection for good if each one put the end of the drain off again.
  EXPECT_TRUE(client.sendUntilRefused("x", 50ms, 10s));
}

TEST(ServingLimits, TheDrainAfterAnErrorReplyEndsOnBytes) {
  ServingLimits limits = patient();
  limits.drainBytes = 256 << 10;
  Client client(limits);
  client.send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n");
  Client::Received reply = client.receive(5s);
  EXPECT_EQ(reply.bytes.substr(0, 12), "HTTP/1.1 405");
  EXPECT_TRUE(client.sendUntilRefused(std::string(64 << 10, 'x'), 0ms, 20s));
}

TEST(ServingLimits, AReplyThatMakesNoProgressIsDropped) {
  ServingLimits limits = patient();
  limits.stall = 1s;
  Client client(limits, 64 << 10);
  client.send("GET /big.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::this_thread::sleep_for(3s);  // reading nothing
  Client::Received reply = client.receive(20s);
  EXPECT_TRUE(reply.ended);
  EXPECT_LT(bodySize(reply.bytes), bigFile().size());
}

TEST(ServingLimits, AReplyReadWithPausesShorterThanTheLimitGoesOn) {
  ServingLimits limits = patient();
  limits.stall = 2s;
  Client client(limits, 64 << 10);
  client.send("GET /big.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::string reply;
  for (int pause = 0; pause < 4; ++pause) {  // pauses longer than the limit in all
    reply += client.receive(5s, 1 << 20).bytes;
    std::this_thread::sleep_for(700ms);
  }
  Client::Received rest = client.receive(20s);
  EXPECT_TRUE(rest.ended);
  EXPECT_EQ(bodySize(reply + rest.bytes), bigFile().size());
}

TEST(ServingLimits, ARequestLineWithAnEmptyVersionIsRefusedAtOnce) {
  Client client(patient());  // waiting for the whole header's allowance would show
  client.send("GET / \r\n");
  Client::Received reply = client.receive(10s);
  EXPECT_TRUE(reply.ended);
  EXPECT_EQ(reply.bytes.substr(0, 12), "HTTP/1.1 400");
}

}  // namespace
}  // namespace gh
