// One event loop of the server: an Asio io_context run by one thread of its own, serving the connections handed
// to it from start to end, with nothing shared between loops but the read-only site. The server runs one per core.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <string>

#include "reply_head.hpp"
#include "tree.hpp"

namespace gh {

// What every loop serves: the tree, its quoted entity tag and the heads made once from them.
struct Site {
  Site(const Tree& tree, std::string etag) : tree(tree), etag(std::move(etag)), heads(tree, this->etag) {}
  const Tree& tree;
  const std::string etag;
  const WholeFileHeads heads;
};

class Session;

class ServingLoop {
 public:
  explicit ServingLoop(const Site& site);
  ~ServingLoop();

  boost::asio::io_context& context() { return context_; }

  // Serves a connection accepted onto this loop's context until it ends. Call on the loop's own thread.
  void serve(boost::asio::ip::tcp::socket socket);

  // Runs the loop on the calling thread, for the rest of the process's life.
  void run();

 private:
  friend class Session;
  void link(Session& session);
  void unlink(Session& session);
  void sweepAfterASecond();

  const Site& site_;
  boost::asio::io_context context_;
  // Once a second while connections are open, ends those whose deadline has passed: one timer for them all
  // instead of one per request.
  boost::asio::steady_timer sweeper_;
  bool sweeping_ = false;
  Session* sessions_ = nullptr;  // a list through Session::prev_ and next_
};

}  // namespace gh
