// Turns a request target into a path inside the served tree, refusing anything that could point elsewhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gh {

// Longest decoded path accepted, in bytes.
inline constexpr std::size_t kMaxPathLength = 1024;

// The tree path named by an origin-form target ("/js/audio.js?v=19" gives "js/audio.js", "/" gives
// "index.html"): the query is dropped and the path percent-decoded once. No value (answer 400) for a target
// that does not start with '/', a malformed or encoded slash, backslash or NUL, a "." or ".." segment, or a
// path longer than kMaxPathLength.
std::optional<std::string> treePathFor(std::string_view target);

}  // namespace gh
