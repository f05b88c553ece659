// How long and how much the server gives each connection: the figures the game ships with, which tests shorten.
#pragma once

#include <chrono>
#include <cstdint>

namespace gh {

struct ServingLimits {
  // From the start of waiting for a request to its whole header, however the bytes trickle in.
  std::chrono::steady_clock::duration header = std::chrono::seconds(10);
  // A reply that has made no progress for this long is dropped. Media elements stop reading a film or a song
  // for as long as they have enough of it buffered, so this is generous.
  std::chrono::steady_clock::duration stall = std::chrono::seconds(60);
  // After our last reply, what the client still sends is read and dropped (so that reply is not lost to a
  // reset) for this long in all, and up to this many bytes; then the connection is closed.
  std::chrono::steady_clock::duration drain = std::chrono::seconds(5);
  std::uint64_t drainBytes = 1 << 20;
  // How often a connection looks at its deadline.
  std::chrono::steady_clock::duration tick = std::chrono::seconds(1);
};

}  // namespace gh
