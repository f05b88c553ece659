// Request-target cleaning for the static handler.
#include "url_path.hpp"

namespace gh {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decodes once; no value for a malformed escape or an encoded '/' (which would change the segments).
std::optional<std::string> percentDecode(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      out.push_back(raw[i]);
      continue;
    }
    if (i + 2 >= raw.size()) return std::nullopt;
    int hi = hexValue(raw[i + 1]), lo = hexValue(raw[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    if (c == '/') return std::nullopt;
    out.push_back(c);
    i += 2;
  }
  return out;
}

bool hasDotSegment(std::string_view path) {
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

std::optional<std::string> treePathFor(std::string_view target) {
  std::string_view raw = target.substr(0, target.find('?'));
  if (raw.empty() || raw.front() != '/') return std::nullopt;
  std::optional<std::string> path = percentDecode(raw.substr(1));
  if (!path || path->size() > kMaxPathLength) return std::nullopt;
  if (path->find('\\') != std::string::npos || path->find('\0') != std::string::npos) return std::nullopt;
  if (hasDotSegment(*path)) return std::nullopt;
  if (path->empty()) return std::string("index.html");
  return path;
}

}  // namespace gh
