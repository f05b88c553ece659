// One client connection of the server, from its first request to its close: requests read one after another,
// each answered in one gathered write, and a deadline for whatever it is waiting on.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <string>

#include "reply_head.hpp"
#include "serving_limits.hpp"
#include "tree.hpp"

namespace gh {

// What every connection serves: the tree, its quoted entity tag and the heads made once from them.
struct Site {
  Site(const Tree& tree, std::string etag) : tree(tree), etag(std::move(etag)), heads(tree, this->etag) {}
  const Tree& tree;
  const std::string etag;
  const WholeFileHeads heads;
};

// A connection's socket, on the serving loop that it belongs to: its handlers all run on that loop's one thread.
using LoopExecutor = boost::asio::io_context::executor_type;
using ConnectionSocket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, LoopExecutor>;

// Serves an accepted connection until it ends; it keeps itself alive meanwhile.
void serveConnection(ConnectionSocket socket, const Site& site, const ServingLimits& limits);

}  // namespace gh
