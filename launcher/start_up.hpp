// The executable's start-up sequence, apart from the real server and platform so tests can drive it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform.hpp"

namespace gh {

struct StartUpSteps {
  std::function<bool()> listen;              // opens the listener; false when the address is taken
  std::function<void()> serveInBackground;   // starts serving on the open listener
  std::function<bool()> portAnswersAsGame;   // whether the taken port answers as this game
};

// Listens, serves and opens the window; a failed listen makes this a second start. Only an exact first
// argument "--serve-only" keeps the window closed. Returns (exit code 0) only after a second start.
void startUp(Platform& platform, const std::vector<std::string_view>& args, const StartUpSteps& steps);

}  // namespace gh
