// What the launcher needs from the operating system, so its logic is written once (platform_posix.cpp,
// platform_win.cpp) and can be driven by a fake in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gh {

struct Child {
  std::intptr_t id = 0;  // a process id or handle
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The browsers to try, best first.
  virtual std::vector<std::string> browserCandidates() = 0;
  // Whether a status query on the path succeeds (it exists, whatever its kind).
  virtual bool exists(const std::string& path) = 0;
  // The folder under which the game keeps its window profile; may be empty (then the profile is relative).
  virtual std::string dataRoot() = 0;
  // Joins two path parts with the platform's separator.
  virtual std::string joinPath(const std::string& a, const std::string& b) = 0;
  // Creates the folder and its missing parents with permission bits 0755; errors are ignored.
  virtual void makeFolders(const std::string& path) = 0;
  // Starts a program with these arguments (each one argument, whatever it holds), standard streams detached.
  virtual std::optional<Child> start(const std::string& program, const std::vector<std::string>& args) = 0;
  // Waits for a started child to end; an error counts as its end.
  virtual void wait(Child child) = 0;
  // Hands the address to the user's default browser; false when the helper could not be started.
  virtual bool openInDefaultBrowser(const std::string& url) = 0;
  // A monotonic clock in nanoseconds.
  virtual std::int64_t nowNs() = 0;
  // Shows a message box (caption "Gelthaven") and returns when the player dismisses it.
  virtual void messageBox(const std::string& text, unsigned type) = 0;
  // Ends the process with exit code 0.
  virtual void exitProcess() = 0;
  // Blocks the calling thread for the rest of the process's life.
  virtual void blockForever() = 0;
};

// The layer for the system this executable was built for.
std::unique_ptr<Platform> makePlatform();

}  // namespace gh
