// A connection's life: its request header is parsed as the bytes come, the caching wrapper answers, and the
// reply goes out in one gathered write (its head, made once per file for whole files, then the body straight from
// the tree's bytes). One read or write is pending at any time, and a timer looks at the deadline of what it waits
// for once a tick: the whole header, the next progress of a reply, the end of the drain after the last reply.
#include "connection.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <array>
#include <memory>
#include <optional>

#include "caching_wrapper.hpp"
#include "request_reader.hpp"
#include "static_handler.hpp"

namespace gh {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using error_code = boost::system::error_code;
using Clock = std::chrono::steady_clock;

// The most asked of the socket in one read, and in one write of a reply.
constexpr std::size_t kReadSize = 8192;
constexpr std::size_t kWriteSize = 1 << 16;

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(ConnectionSocket socket, const Site& site, const ServingLimits& limits)
      : socket_(std::move(socket)), timer_(socket_.get_executor()), site_(site), limits_(limits) {}

  void start() {
    // Replies are first written straight from the handler that made them: the socket must not block then.
    error_code ec;
    socket_.non_blocking(true, ec);
    watch();
    readRequest();
  }

 private:
  // Once a tick until the connection ends: past the deadline, closing the socket ends the pending operation,
  // and with it the connection.
  void watch() {
    timer_.expires_after(limits_.tick);
    timer_.async_wait([self = shared_from_this()](error_code ec) {
      if (ec || self->ended_) return;
      if (Clock::now() >= self->deadline_) {
        error_code ignored;
        self->socket_.close(ignored);
        return;
      }
      self->watch();
    });
  }

  void readRequest() {
    reader_.emplace(request_);
    deadline_ = Clock::now() + limits_.header;
    parse();
  }

  // Answers request after request while each reply goes out at once (requests sent before the last reply may be
  // here already); returns when one waits for more bytes or for the client to read.
  void parse() {
    for (;;) {
      switch (reader_->take(buffer_)) {
        case HeaderState::Partial: return readMore();
        case HeaderState::Malformed: return refuse();
        case HeaderState::Complete: break;
      }
      // A request body is never read, so a connection that sent one cannot carry another request.
      bool keepAlive = reader_->keep_alive() && reader_->is_done();
      if (!send(serveWithCaching(request_.view(), site_.tree, site_.etag), keepAlive)) return;
      if (!keepAlive) return close();
      reader_.emplace(request_);
      deadline_ = Clock::now() + limits_.header;
    }
  }

  void readMore() {
    socket_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](error_code ec, std::size_t n) {
      self->buffer_.commit(n);
      if (ec) return self->close();  // the client is gone, or ended in the middle of a header
      self->parse();
    });
  }

  void refuse() {
    Reply reply = textReply(400, "Bad request\n");
    addCachingHeaders(reply, site_.etag);
    if (send(reply, false)) close();
  }

  // Sends a reply; true when the socket took it all at once, as it takes all but big files. Otherwise the rest
  // is written as the client reads it, and then the connection goes on by itself: to its next request, or closed.
  bool send(const Reply& reply, bool keepAlive) {
    std::string_view fields;
    if (reply.wholeFile) {
      fields = site_.heads.fieldsFor(*reply.wholeFile);
    } else {
      head_.clear();
      formatReplyFields(reply, head_);
      fields = head_;
    }
    std::string_view end = headEnd(keepAlive);
    boost::beast::buffers_suffix<std::array<net::const_buffer, 3>> rest(
        std::array<net::const_buffer, 3>{net::buffer(fields.data(), fields.size()), net::buffer(end.data(), end.size()),
                                         net::buffer(reply.body.data(), reply.body.size())});
    error_code ec;
    std::size_t size = net::buffer_size(rest);
    std::size_t written = socket_.write_some(rest, ec);
    if (written == size) return true;
    if (ec && ec != net::error::would_block && ec != net::error::try_again) {
      close();
      return false;
    }
    rest.consume(written);
    // Asked before every write of the rest: each one that moved bytes puts the deadline off again.
    auto progress = [this](const error_code& ec, std::size_t) -> std::size_t {
      if (ec) return 0;
      deadline_ = Clock::now() + limits_.stall;
      return kWriteSize;
    };
    net::async_write(socket_, rest, progress, [self = shared_from_this(), keepAlive](error_code ec, std::size_t) {
      if (ec || !keepAlive) return self->close();
      self->readRequest();
    });
    return false;
  }

  // Ends the connection gracefully: our side is shut for sending, then whatever the client still sends (an
  // unread body, the rest of a malformed request) is read and dropped until it closes too, so the last reply is
  // not lost to a reset; but only for one allowance of time and of bytes.
  void close() {
    if (!socket_.is_open()) return end();
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    deadline_ = Clock::now() + limits_.drain;
    drain();
  }

  void drain() {
    socket_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](error_code ec, std::size_t n) {
      self->drained_ += n;
      if (ec || self->drained_ > self->limits_.drainBytes) return self->end();
      self->drain();
    });
  }

  void end() {
    ended_ = true;
    timer_.cancel();
    error_code ignored;
    socket_.close(ignored);
  }

  ConnectionSocket socket_;
  net::basic_waitable_timer<Clock, net::wait_traits<Clock>, LoopExecutor> timer_;
  const Site& site_;
  const ServingLimits& limits_;
  boost::beast::flat_buffer buffer_;
  RequestCopy request_;
  std::optional<RequestReader> reader_;
  std::string head_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::uint64_t drained_ = 0;
  bool ended_ = false;
};

}  // namespace

void serveConnection(ConnectionSocket socket, const Site& site, const ServingLimits& limits) {
  auto executor = socket.get_executor();
  net::post(executor, [connection = std::make_shared<Connection>(std::move(socket), site, limits)] {
    connection->start();
  });
}

}  // namespace gh
