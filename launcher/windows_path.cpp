// Joining and cleaning Windows paths.
#include "windows_path.hpp"

#include <vector>

namespace gh {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Moves `at` past the next part of `path` (up to a separator) and returns that part.
std::string_view nextPart(std::string_view path, std::size_t& at) {
  std::size_t start = at;
  while (at < path.size() && !isSeparator(path[at])) ++at;
  return path.substr(start, at - start);
}

}  // namespace

std::string windowsJoin(std::string_view root, std::string_view relative) {
  std::string whole(root);
  if (!whole.empty()) whole.push_back('\\');
  whole.append(relative);
  const std::string_view path = whole;

  // The prefix that cleaning never touches, and whether what follows it starts at a root folder.
  std::string prefix;
  bool rooted = false;
  std::size_t at = 0;
  if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2])) {
    at = 2;
    std::string_view server = nextPart(path, at);
    while (at < path.size() && isSeparator(path[at])) ++at;
    std::string_view share = nextPart(path, at);
    prefix.append("\\\\").append(server);
    if (!share.empty()) prefix.append("\\").append(share);
    rooted = true;
  } else if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':') {
    prefix = {path[0], ':'};
    at = 2;
    rooted = at < path.size() && isSeparator(path[at]);
  } else {
    rooted = !path.empty() && isSeparator(path[0]);
  }

  std::vector<std::string_view> parts;
  while (at < path.size()) {
    if (isSeparator(path[at])) {
      ++at;
      continue;
    }
    std::string_view part = nextPart(path, at);
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!rooted) parts.push_back(part);
      continue;
    }
    parts.push_back(part);
  }

  std::string joined = prefix;
  if (rooted) joined.push_back('\\');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined.push_back('\\');
    joined.append(parts[i]);
  }
  return joined.empty() ? "." : joined;
}

}  // namespace gh
