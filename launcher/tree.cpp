// Lookup in the served tree by exact path.
#include "tree.hpp"

#include <algorithm>

namespace gh {

// Sorts the files by path bytes once, so that find() can use binary search; lower_bound gives the
// first path not below the wanted one, hence the equality check.
Tree::Tree(std::vector<TreeFile> files) : files_(std::move(files)) {
  std::sort(files_.begin(), files_.end(),
            [](const TreeFile& a, const TreeFile& b) { return a.path < b.path; });
}

const TreeFile* Tree::find(std::string_view path) const {
  auto it = std::lower_bound(files_.begin(), files_.end(), path,
                             [](const TreeFile& f, std::string_view p) { return f.path < p; });
  return it != files_.end() && it->path == path ? &*it : nullptr;
}

}  // namespace gh
