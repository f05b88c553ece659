// The platform layer for Linux: browsers on the search path, the profile under the XDG data folder, the
// default browser through xdg-open, and a message box from zenity, kdialog or xmessage when a display is
// there (otherwise the text goes to standard error and the box "stays open" until the process is interrupted).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "browser_candidates.hpp"
#include "platform.hpp"

extern char** environ;

namespace gh {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Starts a program (searched on PATH when `search` is set) with its standard streams on /dev/null.
std::optional<pid_t> spawn(const std::string& program, const std::vector<std::string>& args, bool search) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t pid = 0;
  int failed = search ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                      : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return std::nullopt;
  return pid;
}

void waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Writes the text and waits for SIGINT, SIGTERM or SIGHUP, which count as dismissing the box. Every path that
// shows a box ends the process with code 0 right after it, so the signal ends the process with 0 at once (from
// whichever thread the signal reaches).
void holdOnStandardError(const std::string& text) {
  std::fprintf(stderr, "Gelthaven\n\n%s\n\n(Press Ctrl+C to close the game.)\n", text.c_str());
  std::fflush(stderr);
  struct sigaction dismiss {};
  dismiss.sa_handler = [](int) { _exit(0); };
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &dismiss, nullptr);
  for (;;) pause();
}

class PosixPlatform final : public Platform {
 public:
  std::vector<std::string> browserCandidates() override { return posixBrowserCandidates(env("PATH")); }

  bool exists(const std::string& path) override {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
  }

  std::string dataRoot() override {
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    std::string home = env("HOME");
    return home.empty() ? "" : home + "/.local/share";
  }

  std::string joinPath(const std::string& a, const std::string& b) override {
    return a.empty() || a.back() == '/' ? a + b : a + "/" + b;
  }

  void makeFolders(const std::string& path) override {
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
      mkdir(path.substr(0, at).c_str(), 0755);
    }
    mkdir(path.c_str(), 0755);
  }

  std::optional<Child> start(const std::string& program, const std::vector<std::string>& args) override {
    std::optional<pid_t> pid = spawn(program, args, false);
    if (!pid) return std::nullopt;
    return Child{*pid};
  }

  void wait(Child child) override { waitFor(static_cast<pid_t>(child.id)); }

  bool openInDefaultBrowser(const std::string& url) override {
    return spawn("xdg-open", {url}, true).has_value();
  }

  std::int64_t nowNs() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  void messageBox(const std::string& text, unsigned) override {
    if (!env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty()) {
      const std::vector<std::pair<std::string, std::vector<std::string>>> boxes = {
          {"zenity", {"--info", "--no-markup", "--title=Gelthaven", "--text=" + text}},
          {"kdialog", {"--title", "Gelthaven", "--msgbox", text}},
          {"xmessage", {"-title", "Gelthaven", "-center", "-buttons", "OK", text}},
      };
      for (const auto& [program, args] : boxes) {
        if (std::optional<pid_t> pid = spawn(program, args, true)) return waitFor(*pid);
      }
    }
    holdOnStandardError(text);
  }

  void exitProcess() override {
    std::fflush(nullptr);
    std::_Exit(0);
  }

  void blockForever() override {
    for (;;) pause();
  }
};

}  // namespace

std::unique_ptr<Platform> makePlatform() { return std::make_unique<PosixPlatform>(); }

}  // namespace gh
