// Reads the tree that the build assembled into this executable (see cmake/embed_tree.cmake): the index gives,
// per file, four 64-bit words: data offset, size, name offset, name length.
#include <cstdint>

#include "tree.hpp"

extern "C" {
extern const char gh_tree_data[];
extern const std::uint64_t gh_tree_index[];
extern const std::uint64_t gh_tree_count;
extern const char gh_tree_names[];
}

namespace gh {

Tree Tree::embedded() {
  std::vector<TreeFile> files;
  files.reserve(gh_tree_count);
  for (std::uint64_t i = 0; i < gh_tree_count; ++i) {
    const std::uint64_t* row = gh_tree_index + 4 * i;
    files.push_back({std::string_view(gh_tree_names + row[2], row[3]),
                     std::span<const char>(gh_tree_data + row[0], row[1])});
  }
  return Tree(std::move(files));
}

}  // namespace gh
