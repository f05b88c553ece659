// The launcher and the start-up sequence over a fake platform that records what the game asked of it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "launcher.hpp"
#include "start_up.hpp"
#include "windows_path.hpp"

namespace gh {
namespace {

// Drives the launcher and the start-up sequence against a fake platform, so no process, window or
// real clock is involved. A test sets what the fake system holds, calls open, openAgain, dataDir
// or startUp, then reads back the recorded starts, folders, addresses, boxes and waits. The two
// platform calls that end the normal flow throw marker types instead, which hands control back to
// the test. Time moves only while the fake browser runs, so the limit for a quick exit can be
// tested to the nanosecond.
struct Exited {};
// Kept apart from Exited so that StartUpRun can tell serving without a window from a finished
// game.
struct BlockedForever {};

// Settings come first and records after them; the records only grow, so a test that reuses one
// platform must look at the newest entry or expect the sum.
class FakePlatform : public Platform {
 public:
  // What the fake system holds and how it behaves.
  std::vector<std::string> candidates{"/b/edge", "/b/chrome"};
  // Empty by default, so a test that names no browser here takes the path to the default browser.
  std::set<std::string> existing;
  std::string root = "C:\\Users\\Family Name\\AppData\\Local";
  bool browserStarts = true;
  bool defaultBrowserStarts = true;
  // 60 s, well above the 8 s limit, so tests that do not set it see no box after the browser
  // closes.
  std::int64_t browserRunsNs = 60'000'000'000;

  // What the launcher did.
  struct Start {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Start> starts;
  std::vector<std::string> madeFolders;
  std::vector<std::string> defaultBrowserUrls;
  std::vector<std::pair<std::string, unsigned>> boxes;
  int waits = 0;

  std::vector<std::string> browserCandidates() override { return candidates; }
  bool exists(const std::string& path) override { return existing.count(path) > 0; }
  std::string dataRoot() override { return root; }
  // Uses the real windowsJoin, so the expected profile paths depend on its cleaning as well.
  std::string joinPath(const std::string& a, const std::string& b) override { return windowsJoin(a, b); }
  void makeFolders(const std::string& path) override { madeFolders.push_back(path); }
  std::optional<Child> start(const std::string& program, const std::vector<std::string>& args) override {
    // Recorded before the outcome is decided, so a failed start also leaves an entry.
    starts.push_back({program, args});
    if (!browserStarts) return std::nullopt;
    return Child{42};
  }
  void wait(Child child) override {
    EXPECT_EQ(child.id, 42);
    ++waits;
    // Stands in for the time the browser was open: a launcher reading nowNs() before and after the
    // wait sees exactly browserRunsNs go by.
    clock += browserRunsNs;
  }
  bool openInDefaultBrowser(const std::string& url) override {
    defaultBrowserUrls.push_back(url);
    return defaultBrowserStarts;
  }
  std::int64_t nowNs() override { return clock; }
  void messageBox(const std::string& text, unsigned type) override { boxes.emplace_back(text, type); }
  // Throwing keeps code after the call from running, as a real process exit would, without ending
  // the test program.
  void exitProcess() override { throw Exited{}; }
  void blockForever() override { throw BlockedForever{}; }

 private:
  std::int64_t clock = 1'000'000'000'000;
};

// Has to agree with the default root in FakePlatform followed by Gelthaven\window; change the two
// together.
const std::string kProfile = "C:\\Users\\Family Name\\AppData\\Local\\Gelthaven\\window";

TEST(Launcher, StartsTheFirstExistingCandidateWithTheElevenSwitches) {
  // Edge is listed first but does not exist here, so the launcher must pass over it and take
  // Chrome.
  FakePlatform p;
  p.existing = {"/b/chrome"};
  EXPECT_THROW(open(p), Exited);
  ASSERT_EQ(p.starts.size(), 1u);
  EXPECT_EQ(p.starts[0].program, "/b/chrome");
  const std::vector<std::string> expected{
      "--app=http://127.0.0.1:47826/",
      "--user-data-dir=" + kProfile,  // spaces and all, one argument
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
  EXPECT_EQ(p.starts[0].args, expected);
  EXPECT_EQ(p.madeFolders, std::vector<std::string>{kProfile});
  EXPECT_EQ(p.waits, 1);
  EXPECT_TRUE(p.boxes.empty());

  // With both present the order of the candidates decides, not the order of the set. The first
  // start is still recorded, hence back().
  p.existing = {"/b/edge", "/b/chrome"};
  EXPECT_THROW(open(p), Exited);
  EXPECT_EQ(p.starts.back().program, "/b/edge");
}

// dataDir both returns the profile path and creates it, so the two are compared with the same
// value. In the last row the ".." removes A, and the "." and the trailing backslash disappear.
TEST(Launcher, ProfileUnderTheRootAsItIsWrittenOrRelativeWithoutOne) {
  struct Case {
    std::string root, profile;
  } cases[] = {
      {"", "Gelthaven\\window"},
      {"\\\\server\\share\\Users\\A\\AppData\\Local", "\\\\server\\share\\Users\\A\\AppData\\Local\\Gelthaven\\window"},
      {"C:\\Users\\A\\..\\B\\.\\AppData\\Local\\", "C:\\Users\\B\\AppData\\Local\\Gelthaven\\window"},
  };
  for (const Case& c : cases) {
    FakePlatform p;
    p.root = c.root;
    EXPECT_EQ(dataDir(p), c.profile);
    EXPECT_EQ(p.madeFolders, std::vector<std::string>{c.profile});
  }
}

// A browser that ends within 8 s may have passed its window on to a process already running, so
// the box keeps the server alive until the player clicks OK. One nanosecond short of 8 s still
// shows it; 8 s exactly does not.
TEST(Launcher, QuickExitOfTheBrowserHoldsTheServerWithABox) {
  struct Case {
    std::int64_t runsNs;
    bool box;
  } cases[] = {
      {0, true},
      {7'900'000'000, true},
      {7'999'999'999, true},
      {8'000'000'000, false},  // exactly 8 s no longer counts
      {8'100'000'000, false},
  };
  for (const Case& c : cases) {
    FakePlatform p;
    p.existing = {"/b/edge"};
    p.browserRunsNs = c.runsNs;
    EXPECT_THROW(open(p), Exited);
    if (c.box) {
      ASSERT_EQ(p.boxes.size(), 1u) << c.runsNs;
      EXPECT_EQ(p.boxes[0].first,
                "The game is open.\n\nIf no game window appeared, open http://127.0.0.1:47826/ in your web browser."
                "\n\nKeep this box open while you play. Click OK when you are done to close the game.");
      EXPECT_EQ(p.boxes[0].second, 64u);
    } else {
      EXPECT_TRUE(p.boxes.empty()) << c.runsNs;
    }
  }
}

// Whether no candidate exists or the one found fails to start, the address goes to the default
// browser exactly once. There is no child process to wait for then, so the box alone holds the
// game open.
TEST(Launcher, FallsBackToTheDefaultBrowser) {
  const std::string inBrowser =
      "The game is open in your web browser.\n\n"
      "Keep this box open while you play. Click OK when you are done to close the game.";
  struct Case {
    const char* what;
    bool browserExists, browserStarts, helperStarts;
    std::string box;
  } cases[] = {
      {"no browser", false, true, true, inBrowser},
      {"browser fails to start", true, false, true, inBrowser},
      // The helper did not start, so nothing is open: the box gives the address to open by hand.
      {"helper fails too", false, true, false, kTextOpenByHand},
  };
  for (const Case& c : cases) {
    FakePlatform p;
    if (c.browserExists) p.existing = {"/b/edge"};
    p.browserStarts = c.browserStarts;
    p.defaultBrowserStarts = c.helperStarts;
    EXPECT_THROW(open(p), Exited) << c.what;
    EXPECT_EQ(p.defaultBrowserUrls, std::vector<std::string>{"http://127.0.0.1:47826/"}) << c.what;
    ASSERT_EQ(p.boxes.size(), 1u) << c.what;
    EXPECT_EQ(p.boxes[0].first, c.box) << c.what;
    EXPECT_EQ(p.boxes[0].second, 64u);
    EXPECT_EQ(p.waits, 0) << c.what;
  }
  // The row above compares the box with the constant itself, so this checks separately that the
  // text contains the address.
  EXPECT_NE(std::string(kTextOpenByHand).find("http://127.0.0.1:47826/"), std::string::npos);
}

// The server belongs to the first start, so this one neither waits for its browser nor shows a
// box. It must pass the same switches and profile as a first start.
TEST(Launcher, SecondStartOpensOneMoreWindowWithoutWaiting) {
  FakePlatform p;
  p.existing = {"/b/chrome"};
  openAgain(p, true);
  ASSERT_EQ(p.starts.size(), 1u);
  EXPECT_EQ(p.starts[0].program, "/b/chrome");
  EXPECT_EQ(p.starts[0].args, windowSwitches(kProfile));
  EXPECT_EQ(p.waits, 0);
  EXPECT_TRUE(p.boxes.empty());

  FakePlatform none;
  none.defaultBrowserStarts = false;  // ignored: nothing is shown
  openAgain(none, true);
  EXPECT_EQ(none.defaultBrowserUrls, std::vector<std::string>{"http://127.0.0.1:47826/"});
  EXPECT_TRUE(none.boxes.empty());
}

// With false as the second argument a browser is available but must stay unused, and the box about
// the taken port is all that happens.
TEST(Launcher, SecondStartOpensNothingOntoAPortHeldByAnotherProgram) {
  FakePlatform p;
  p.existing = {"/b/chrome"};
  openAgain(p, false);
  EXPECT_TRUE(p.starts.empty());
  EXPECT_TRUE(p.defaultBrowserUrls.empty());
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].first, kTextPortTaken);
}

// Runs startUp with counting steps and turns its three ways of ending into a word the tests can
// compare. Listening succeeds unless a test clears the flag.
struct StartUpRun {
  FakePlatform platform;
  bool listens = true;
  int served = 0, probed = 0;

  // Runs the start-up; says how it ended.
  std::string run(std::vector<std::string_view> args) {
    platform.existing = {"/b/edge"};
    // The probe answers true, so a failed listen leads to one more window instead of the box about
    // the taken port.
    StartUpSteps steps{[this] { return listens; }, [this] { ++served; }, [this] { ++probed; return true; }};
    try {
      startUp(platform, args, steps);
      return "returned";
    } catch (Exited&) {
      return "exited";
    } catch (BlockedForever&) {
      return "serving only";
    }
  }
};

// The switch counts only in first place and letter for letter; a trailing space or a single dash
// makes it an ordinary argument. Each of these runs serves once and never probes, because
// listening succeeded.
TEST(StartUp, ServeOnlyOnlyAsTheExactFirstArgument) {
  struct Case {
    std::vector<std::string_view> args;
    const char* end;
    std::size_t windows;
  } cases[] = {
      {{"--serve-only"}, "serving only", 0},
      {{"--serve-only", "x"}, "serving only", 0},
      {{}, "exited", 1},
      {{"x", "--serve-only"}, "exited", 1},
      {{"--Serve-Only"}, "exited", 1},
      {{"--serve-only "}, "exited", 1},
      {{"-serve-only"}, "exited", 1},
  };
  for (const Case& c : cases) {
    StartUpRun r;
    EXPECT_EQ(r.run(c.args), c.end);
    EXPECT_EQ(r.served, 1);
    EXPECT_EQ(r.probed, 0);
    EXPECT_EQ(r.platform.starts.size(), c.windows);
  }
}

// Listening is tried before the switch takes effect: nothing is served, the port is probed once,
// and a window opens despite the switch. startUp returns normally here, without exiting or
// blocking.
TEST(StartUp, AFailedListenIsASecondStartEvenWithServeOnly) {
  StartUpRun r;
  r.listens = false;
  EXPECT_EQ(r.run({"--serve-only"}), "returned");
  EXPECT_EQ(r.served, 0);
  EXPECT_EQ(r.probed, 1);
  ASSERT_EQ(r.platform.starts.size(), 1u);
  EXPECT_EQ(r.platform.waits, 0);
}

}  // namespace
}  // namespace gh
