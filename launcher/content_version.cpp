// Computes the content version from the tree's index; never reads a file's bytes.
#include "content_version.hpp"

#include <algorithm>
#include <cstdint>

#include "sha256.hpp"

namespace gh {
namespace {

// Walk order: compares path segment by segment, so "a/b" (inside folder "a") comes before the file "a-b",
// although '-' sorts before '/' as a byte.
bool walksBefore(std::string_view a, std::string_view b) {
  for (;;) {
    std::size_t ea = a.find('/'), eb = b.find('/');
    std::string_view sa = a.substr(0, ea), sb = b.substr(0, eb);
    if (sa != sb) return sa < sb;
    if (ea == std::string_view::npos || eb == std::string_view::npos) return ea == std::string_view::npos && eb != ea;
    a.remove_prefix(ea + 1);
    b.remove_prefix(eb + 1);
  }
}

}  // namespace

std::string contentVersion(const std::vector<TreeFile>& files) {
  std::vector<const TreeFile*> order;
  order.reserve(files.size());
  for (const TreeFile& f : files) order.push_back(&f);
  std::sort(order.begin(), order.end(),
            [](const TreeFile* a, const TreeFile* b) { return walksBefore(a->path, b->path); });

  std::string fed;
  for (const TreeFile* f : order) {
    fed.append("game/").append(f->path);
    auto size = static_cast<std::uint32_t>(f->bytes.size());
    for (int i = 0; i < 4; ++i) fed.push_back(static_cast<char>((size >> (8 * i)) & 0xff));
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string version;
  for (unsigned char byte : sha256(fed)) {
    if (version.size() == 16) break;
    version.push_back(kHex[byte >> 4]);
    version.push_back(kHex[byte & 15]);
  }
  return version;
}

}  // namespace gh
