// The platform layer for Windows: browsers under the program folders and the local application data, the
// profile under %LOCALAPPDATA%, processes started with CreateProcessW, MessageBoxW of user32 loaded on first
// use, and the default browser through rundll32 started by its full path in the system folder.
#include <windows.h>

#include <chrono>

#include "browser_candidates.hpp"
#include "platform.hpp"
#include "windows_command_line.hpp"
#include "windows_path.hpp"

namespace gh {
namespace {

// Carries out the Platform interface with Win32 calls. Text is UTF-8 in the interface and turns
// into UTF-16 just before a wide call, through wide, with utf8 for the way back. Browsers and the
// default-browser helper both start through startProcess, which hands its caller an open process
// handle to close. For a browser that handle travels inside Child as an integer until wait closes
// it.
std::wstring wide(const std::string& text) {
  if (text.empty()) return {};
  // The length is passed in, so n counts no terminating zero: "é" is two bytes of UTF-8 and gives
  // n = 1.
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
  return out;
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string env(const char* name) {
  std::wstring wname = wide(name);
  // Without a buffer the call returns the size with the terminating zero, and with one the length
  // without it, so the resize drops the zero: for "C:\Me" n is 6, then 5. An unset variable ends
  // here as an empty string.
  DWORD n = GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
  if (n == 0) return {};
  std::wstring value(n, L'\0');
  n = GetEnvironmentVariableW(wname.c_str(), value.data(), n);
  value.resize(n);
  return utf8(value);
}

// Starts the program at this full path (never searched for), the child inheriting environment and folder.
std::optional<HANDLE> startProcess(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  // CreateProcessW may write into the command line, so it needs this string's own mutable buffer.
  // The line repeats the program as its first word because the child reads that word as argv[0].
  std::wstring line = wide(windowsCommandLine(all));
  std::wstring path = wide(program);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return std::nullopt;
  }
  // Closing the thread handle doesn't affect the running child. The process handle now belongs to
  // the caller.
  CloseHandle(process.hThread);
  return process.hProcess;
}

class WindowsPlatform final : public Platform {
 public:
  std::vector<std::string> browserCandidates() override { return windowsBrowserCandidates(env); }

  bool exists(const std::string& path) override {
    // True for a folder as well as for a file.
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  std::string dataRoot() override { return env("LOCALAPPDATA"); }

  std::string joinPath(const std::string& a, const std::string& b) override { return windowsJoin(a, b); }

  void makeFolders(const std::string& path) override {
    std::wstring w = wide(path);
    // Creates each parent before its child: "C:\a\b" tries "C:", "C:\a", then the whole path after
    // the loop. Results are ignored because a folder that is already there makes the call fail
    // too.
    for (std::size_t at = w.find(L'\\', 1); at != std::wstring::npos; at = w.find(L'\\', at + 1)) {
      CreateDirectoryW(w.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(w.c_str(), nullptr);
  }

  std::optional<Child> start(const std::string& program, const std::vector<std::string>& args) override {
    std::optional<HANDLE> process = startProcess(program, args);
    if (!process) return std::nullopt;
    return Child{reinterpret_cast<std::intptr_t>(*process)};
  }

  void wait(Child child) override {
    HANDLE process = reinterpret_cast<HANDLE>(child.id);
    // Blocks until the child exits, however long that takes. The handle is closed afterwards, so a
    // Child can be waited for only once.
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
  }

  bool openInDefaultBrowser(const std::string& url) override {
    // By its full path: a rundll32.exe planted beside the game or in the current folder is never run.
    wchar_t system[MAX_PATH];
    UINT n = GetSystemDirectoryW(system, MAX_PATH);
    // Zero means failure, and a value of MAX_PATH or more is the size needed, with no path to use.
    // Otherwise n is the length without the terminating zero.
    if (n == 0 || n >= MAX_PATH) return false;
    std::string rundll32 = windowsJoin(utf8(std::wstring(system, n)), "rundll32.exe");
    std::optional<HANDLE> process = startProcess(rundll32, {"url.dll,FileProtocolHandler", url});
    if (!process) return false;
    CloseHandle(*process);
    // True says that rundll32 was started, not that a browser opened.
    return true;
  }

  std::int64_t nowNs() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  void messageBox(const std::string& text, unsigned type) override {
    using MessageBoxWFn = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
    // Looked up once, on the first call. The library is never released, so the pointer stays
    // valid; if loading or lookup fails it stays null and later calls show nothing.
    static MessageBoxWFn messageBoxW = [] {
      HMODULE user32 = LoadLibraryW(L"user32.dll");
      return user32 ? reinterpret_cast<MessageBoxWFn>(GetProcAddress(user32, "MessageBoxW")) : nullptr;
    }();
    if (messageBoxW) messageBoxW(nullptr, wide(text).c_str(), L"Gelthaven", type);
  }

  void exitProcess() override { ExitProcess(0); }

  void blockForever() override {
    for (;;) Sleep(INFINITE);
  }
};

}  // namespace

std::unique_ptr<Platform> makePlatform() { return std::make_unique<WindowsPlatform>(); }

}  // namespace gh
