// Serves files of the tree: GET and HEAD, byte ranges, conditional requests against the tree's entity tag.
#pragma once

#include <string_view>

#include "exchange.hpp"
#include "tree.hpp"

namespace gh {

// A short plain-text reply (errors).
Reply textReply(unsigned status, std::string_view text);

// The 200 answer with the whole file, before the caching headers.
Reply wholeFileReply(const TreeFile& file);

// `etag` is the quoted content version that the caching wrapper has put on the reply.
Reply serveStatic(const Request& request, const Tree& tree, std::string_view etag);

}  // namespace gh
