// Listen, serve, then open the window (or only serve, or hand over to the instance already running).
#include "start_up.hpp"

#include "launcher.hpp"

namespace gh {

void startUp(Platform& platform, const std::vector<std::string_view>& args, const StartUpSteps& steps) {
  if (!steps.listen()) {
    openAgain(platform, steps.portAnswersAsGame());
    return;
  }
  steps.serveInBackground();
  if (!args.empty() && args.front() == "--serve-only") platform.blockForever();
  open(platform);
}

}  // namespace gh
