// The served tree: read-only files addressed by their path below the web root ("index.html", "js/game.js").
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace gh {

struct TreeFile {
  std::string_view path;         // relative to the web root, forward slashes, no leading slash
  std::span<const char> bytes;   // the file's content, never copied
};

class Tree {
 public:
  explicit Tree(std::vector<TreeFile> files);

  // The tree carried in this executable's read-only data.
  static Tree embedded();

  // The file at exactly this path, or nullptr (folders are not files).
  const TreeFile* find(std::string_view path) const;

  // Every file, in ascending byte order of its path.
  const std::vector<TreeFile>& files() const { return files_; }

 private:
  std::vector<TreeFile> files_;
};

}  // namespace gh
