// Asks whatever holds the game's port whether it is this game, before a second start opens a window onto it.
#pragma once

#include <chrono>
#include <cstdint>

namespace gh {

// True when a HEAD / to 127.0.0.1:port answers within the time-out with "Server: Gelthaven" and an ETag that
// is a quoted 16-character lower-case hex version.
bool answersAsGame(std::uint16_t port, std::chrono::milliseconds timeout);

}  // namespace gh
