// Weak and strong entity-tag comparison for If-None-Match and If-Range.
#include "etag_match.hpp"

namespace gh {
namespace {

// noneMatchHits walks the list from left to right and compares each tag with its quotes, while
// ifRangeHolds compares the whole trimmed header, so a list or a "W/" prefix fails there.
bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool noneMatchHits(std::string_view header, std::string_view etag) {
  std::string_view rest = trim(header);
  if (rest == "*") return true;
  while (!rest.empty()) {
    while (!rest.empty() && (isSpace(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
    if (rest.empty()) break;
    if (rest.substr(0, 2) == "W/") rest.remove_prefix(2);
    if (rest.empty() || rest.front() != '"') return false;
    // Searching from 1 skips the opening quote; a comma before the closing one belongs to the tag.
    std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return false;
    if (rest.substr(0, close + 1) == etag) return true;
    rest.remove_prefix(close + 1);
  }
  return false;
}

bool ifRangeHolds(std::string_view header, std::string_view etag) { return trim(header) == etag; }

}  // namespace gh
