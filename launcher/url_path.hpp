// Turns a request target into a path inside the served tree, refusing anything that could point elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace gh {

// Longest decoded path accepted, in bytes.
inline constexpr std::size_t kMaxPathLength = 1024;

// Writes into `path` (whose storage is reused) the tree path named by an origin-form target ("/js/audio.js?v=19"
// gives "js/audio.js", "/" gives "index.html"): the query is dropped and the path percent-decoded once. False
// (answer 400) for a target that does not start with '/', a malformed or encoded slash, backslash or NUL, a "."
// or ".." segment, or a path longer than kMaxPathLength.
bool treePathFor(std::string_view target, std::string& path);

}  // namespace gh
