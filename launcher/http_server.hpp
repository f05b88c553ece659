// The HTTP/1.1 server over the loopback listener: every connection served concurrently on one of a few event
// loops, keep-alive, every request answered by the caching wrapper, each connection held to the serving limits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "serving_limits.hpp"
#include "tree.hpp"

namespace gh {

class HttpServer {
 public:
  // Binds 127.0.0.1:port exclusively (port 0 picks a free one). Null when the address cannot be had: that is
  // how a second start recognises the first. `tree` must outlive the server.
  static std::unique_ptr<HttpServer> open(const Tree& tree, std::string etag, std::uint16_t port,
                                          const ServingLimits& limits = {});

  // Stops serving: the threads end, and every open connection is dropped.
  virtual ~HttpServer() = default;
  virtual std::uint16_t port() const = 0;
  // Starts the server's threads and returns at once; they serve until the server is destroyed or the process
  // ends. When a connection cannot be accepted (no descriptors left, say), accepting pauses briefly while the
  // open connections are served on.
  virtual void serveInBackground() = 0;
};

}  // namespace gh
