// The wrapper around every request: revalidation headers on every reply, and 304 for a matching tag.
#pragma once

#include <string_view>

#include "exchange.hpp"
#include "tree.hpp"

namespace gh {

// The header that marks every reply as this game's (the second start checks it before opening a window).
inline constexpr std::string_view kServerName = "Gelthaven";

// Puts "Cache-Control: no-cache" and the ETag on a reply.
void addCachingHeaders(Reply& reply, std::string_view etag);

// Answers 304 when the first If-None-Match is byte-equal to `etag` (whatever the path or method), else asks
// the static handler; either way the reply carries "Cache-Control: no-cache" and the ETag.
Reply serveWithCaching(const Request& request, const Tree& tree, std::string_view etag);

}  // namespace gh
