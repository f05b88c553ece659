// Request-target cleaning for the static handler.
#include "url_path.hpp"

namespace gh {
namespace {

// Turns a request target into a path below the web root, or refuses it. treePathFor cuts off the
// query, decodes the rest once and only then checks length, characters and segments, so escaped
// forms meet the same checks as plain ones.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decodes once into `out`; false for a malformed escape or an encoded '/' (which would change the
// segments).
bool percentDecode(std::string_view raw, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      out.push_back(raw[i]);
      continue;
    }
    // Two digits must follow: in "%4" 0 + 2 reaches the size 2 and is refused, while "%41" has
    // size 3 and passes.
    if (i + 2 >= raw.size()) return false;
    int hi = hexValue(raw[i + 1]), lo = hexValue(raw[i + 2]);
    if (hi < 0 || lo < 0) return false;
    char c = static_cast<char>(hi * 16 + lo);
    if (c == '/') return false;
    out.push_back(c);
    i += 2;
  }
  return true;
}

bool hasDotSegment(std::string_view path) {
  // With <= the empty segment after a trailing slash is visited too, and the loop still ends.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool treePathFor(std::string_view target, std::string& path) {
  std::string_view raw = target.substr(0, target.find('?'));
  if (raw.empty() || raw.front() != '/') return false;
  if (!percentDecode(raw.substr(1), path) || path.size() > kMaxPathLength) return false;
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  if (hasDotSegment(path)) return false;
  // Only "/" with or without a query gets here empty.
  if (path.empty()) path = "index.html";
  return true;
}

}  // namespace gh
