// Fuzz target: cleaning a request target into a path of the served tree. Whatever the target, an accepted path
// has no "." or ".." segment, no backslash or NUL, and is no longer than the limit.
#include <cstdint>
#include <string>
#include <string_view>

#include "url_path.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::string path;
  if (!gh::treePathFor(std::string_view(reinterpret_cast<const char*>(data), size), path)) return 0;
  if (path.empty() || path.size() > gh::kMaxPathLength) __builtin_trap();
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) __builtin_trap();
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string_view segment = std::string_view(path).substr(start, end - start);
    if (segment == "." || segment == "..") __builtin_trap();
    start = end + 1;
  }
  return 0;
}
