// The launcher's window logic, written once over the platform interface.
#include "launcher.hpp"

#include <cstdlib>

namespace gh {
namespace {

// Ends the process through the platform; nothing after this runs.
[[noreturn]] void endProcess(Platform& platform) {
  platform.exitProcess();
  std::abort();
}

}  // namespace

#define GH_KEEP_OPEN "\n\nKeep this box open while you play. Click OK when you are done to close the game."
const char* const kTextOpenInBrowser = "The game is open in your web browser." GH_KEEP_OPEN;
// The browser may have handed the window to a copy of itself already running, or may have failed to show one
// at all (no display): the box says which address to open in case no window appeared.
const char* const kTextOpen =
    "The game is open.\n\nIf no game window appeared, open http://127.0.0.1:47826/ in your web browser." GH_KEEP_OPEN;
const char* const kTextOpenByHand =
    "Open http://127.0.0.1:47826/ in your web browser to play." GH_KEEP_OPEN;
#undef GH_KEEP_OPEN
const char* const kTextPortTaken =
    "The game's port 47826 is in use by another program, so the game cannot start.\n\n"
    "Close that program and start the game again.";

std::vector<std::string> windowSwitches(const std::string& profile) {
  return {
      std::string("--app=") + kGameAddress,
      "--user-data-dir=" + profile,
      "--autoplay-policy=no-user-gesture-required",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-features=Translate,msEdgeSidebarV2",
      "--start-maximized",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--hide-crash-restore-bubble",
  };
}

std::string findBrowser(Platform& platform) {
  for (const std::string& candidate : platform.browserCandidates()) {
    if (platform.exists(candidate)) return candidate;
  }
  return {};
}

std::string dataDir(Platform& platform) {
  std::string root = platform.dataRoot();
  std::string game = root.empty() ? std::string("Gelthaven") : platform.joinPath(root, "Gelthaven");
  std::string dir = platform.joinPath(game, "window");
  platform.makeFolders(dir);
  return dir;
}

void msg(Platform& platform, const std::string& text, unsigned type) { platform.messageBox(text, type); }

void open(Platform& platform) {
  std::string browser = findBrowser(platform);
  if (browser.empty()) plainBrowser(platform);
  std::optional<Child> child = platform.start(browser, windowSwitches(dataDir(platform)));
  if (!child) plainBrowser(platform);
  std::int64_t started = platform.nowNs();
  platform.wait(*child);
  if (platform.nowNs() - started < kQuickExitNs) msg(platform, kTextOpen, kInfoBox);
  endProcess(platform);
}

void openAgain(Platform& platform, bool portAnswersAsGame) {
  if (!portAnswersAsGame) {
    msg(platform, kTextPortTaken, kInfoBox);
    return;
  }
  std::string browser = findBrowser(platform);
  if (browser.empty()) {
    platform.openInDefaultBrowser(kGameAddress);
    return;
  }
  platform.start(browser, windowSwitches(dataDir(platform)));
}

void plainBrowser(Platform& platform) {
  bool opened = platform.openInDefaultBrowser(kGameAddress);
  msg(platform, opened ? kTextOpenInBrowser : kTextOpenByHand, kInfoBox);
  endProcess(platform);
}

}  // namespace gh
