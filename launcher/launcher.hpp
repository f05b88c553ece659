// The launcher: opens the game window onto the local server, or another one for a second start, with the
// default browser and a holding message box as the fall-back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform.hpp"

namespace gh {

inline constexpr std::uint16_t kGamePort = 47826;
inline constexpr const char* kGameAddress = "http://127.0.0.1:47826/";
inline constexpr std::int64_t kQuickExitNs = 8'000'000'000;
inline constexpr unsigned kInfoBox = 64;  // MB_OK with MB_ICONINFORMATION

extern const char* const kTextOpenInBrowser;
extern const char* const kTextOpen;
extern const char* const kTextOpenByHand;
extern const char* const kTextPortTaken;

// The eleven arguments that start the game's application window with its own profile.
std::vector<std::string> windowSwitches(const std::string& profile);

// The first browser candidate that exists, or an empty path.
std::string findBrowser(Platform& platform);

// The window profile folder, after trying to create it.
std::string dataDir(Platform& platform);

// Shows a message box and waits until it is dismissed.
void msg(Platform& platform, const std::string& text, unsigned type);

// First instance: the window, and a holding box when the browser process ended quickly. Never returns.
[[noreturn]] void open(Platform& platform);

// Second start: one more window onto the running server, when the port answers as this game; otherwise a box
// says that another program holds the port and nothing is opened.
void openAgain(Platform& platform, bool portAnswersAsGame);

// The default browser and a holding box. Never returns.
[[noreturn]] void plainBrowser(Platform& platform);

}  // namespace gh
