// A connection's life on its loop: Beast reads each request's header, the caching wrapper answers, and the
// reply goes out in one gathered write (its head, made once per file for whole files, then the body straight from
// the tree's bytes). A connection has one operation pending at any time and ends itself when it completes with
// nothing more to do; the loop's sweep closes a connection that waited past its deadline.
#include "serving_loop.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>

#include <array>
#include <chrono>
#include <optional>

#include "caching_wrapper.hpp"
#include "request_reader.hpp"
#include "static_handler.hpp"

namespace gh {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {
// The time allowed to receive a request's header, and to drain what a client still sends after our last reply.
constexpr auto kHeaderTimeout = std::chrono::seconds(10);
constexpr auto kSweepEvery = std::chrono::seconds(1);
}  // namespace

class Session {
 public:
  Session(ServingLoop& loop, tcp::socket socket) : loop_(loop), socket_(std::move(socket)) { loop_.link(*this); }
  ~Session() { loop_.unlink(*this); }

  void readRequest() {
    reader_.emplace(request_);
    deadline_ = Clock::now() + kHeaderTimeout;
    http::async_read_header(socket_, buffer_, *reader_, [this](beast::error_code ec, std::size_t) { onHeader(ec); });
  }

  // Closes the connection if its deadline has passed; its pending operation then ends it.
  void closeIfLate(Clock::time_point now) {
    if (now < deadline_) return;
    beast::error_code ignored;
    socket_.close(ignored);
  }

 private:
  friend class ServingLoop;

  void onHeader(beast::error_code ec) {
    deadline_ = Clock::time_point::max();
    if (!socket_.is_open()) return end();
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return close();
    if (ec && ec.category() == http::make_error_code(http::error::bad_target).category()) {
      // A malformed request: say so and end the connection.
      Reply reply = textReply(400, "Bad request\n");
      addCachingHeaders(reply, loop_.site_.etag);
      return send(reply, false);
    }
    if (ec) return close();
    // A request body is never read, so a connection that sent one cannot carry another request.
    bool keepAlive = reader_->keep_alive() && reader_->is_done();
    send(serveWithCaching(request_.view(), loop_.site_.tree, loop_.site_.etag), keepAlive);
  }

  void send(const Reply& reply, bool keepAlive) {
    std::string_view fields;
    if (reply.wholeFile) {
      fields = loop_.site_.heads.fieldsFor(*reply.wholeFile);
    } else {
      head_.clear();
      formatReplyFields(reply, head_);
      fields = head_;
    }
    std::string_view end = headEnd(keepAlive);
    std::array<net::const_buffer, 3> buffers{net::buffer(fields.data(), fields.size()),
                                             net::buffer(end.data(), end.size()),
                                             net::buffer(reply.body.data(), reply.body.size())};
    net::async_write(socket_, buffers, [this, keepAlive](beast::error_code ec, std::size_t) {
      if (ec || !keepAlive) return close();
      readRequest();
    });
  }

  // Ends the connection gracefully: our side is shut for sending, then whatever the client still sends (an
  // unread body, the rest of a malformed request) is read and dropped until it closes too, so the last reply is
  // not lost to a reset. The same 10-second allowance bounds the wait.
  void close() {
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() {
    deadline_ = Clock::now() + kHeaderTimeout;
    socket_.async_read_some(net::buffer(discard_), [this](beast::error_code ec, std::size_t) {
      if (!ec) return drain();
      end();
    });
  }

  void end() { delete this; }

  ServingLoop& loop_;
  tcp::socket socket_;
  beast::flat_buffer buffer_;
  RequestCopy request_;
  std::optional<RequestReader> reader_;
  std::string head_;
  std::array<char, 512> discard_;
  Clock::time_point deadline_ = Clock::time_point::max();
  Session* prev_ = nullptr;
  Session* next_ = nullptr;
};

ServingLoop::ServingLoop(const Site& site) : site_(site), context_(1), sweeper_(context_) {}

ServingLoop::~ServingLoop() {
  while (sessions_) delete sessions_;
}

void ServingLoop::serve(tcp::socket socket) { (new Session(*this, std::move(socket)))->readRequest(); }

void ServingLoop::run() {
  auto work = net::make_work_guard(context_);
  context_.run();
}

void ServingLoop::link(Session& session) {
  session.next_ = sessions_;
  if (sessions_) sessions_->prev_ = &session;
  sessions_ = &session;
  if (!sweeping_) sweepAfterASecond();
}

void ServingLoop::unlink(Session& session) {
  if (session.prev_) session.prev_->next_ = session.next_;
  else sessions_ = session.next_;
  if (session.next_) session.next_->prev_ = session.prev_;
}

void ServingLoop::sweepAfterASecond() {
  sweeping_ = true;
  sweeper_.expires_after(kSweepEvery);
  sweeper_.async_wait([this](beast::error_code) {
    Clock::time_point now = Clock::now();
    for (Session* s = sessions_; s; s = s->next_) s->closeIfLate(now);
    sweeping_ = false;
    if (sessions_) sweepAfterASecond();
  });
}

}  // namespace gh
