// Writes the status line and header fields of a reply, and keeps the heads of whole-file replies made once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange.hpp"
#include "tree.hpp"

namespace gh {

// Appends the status line and the fields of `reply`, "Server: Gelthaven" among them, to `out`: every field of
// the head but the Connection field, which `headEnd` adds with the empty line that ends the head.
void formatReplyFields(const Reply& reply, std::string& out);

// The Connection field that says whether the connection stays open, and the empty line.
std::string_view headEnd(bool keepAlive);

// The fields of every file's whole-file reply with the caching headers (as formatReplyFields writes them), made
// once when serving starts, so such a reply, by far the most common, is sent without formatting anything.
class WholeFileHeads {
 public:
  WholeFileHeads(const Tree& tree, std::string_view etag);

  // For a reply whose `wholeFile` is set.
  std::string_view fieldsFor(const TreeFile& file) const;

 private:
  const TreeFile* first_;
  std::string text_;
  std::vector<std::uint32_t> ends_;  // where each file's fields end in text_, in the tree's order
};

}  // namespace gh
