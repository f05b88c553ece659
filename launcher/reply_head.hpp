// Writes the status line and header fields of a reply.
#pragma once

#include <string>

#include "exchange.hpp"

namespace gh {

// Appends the HTTP/1.1 head of `reply` (ending in the empty line) to `out`, with "Server: Gelthaven" and the
// Connection field that says whether the connection stays open.
void formatReplyHead(const Reply& reply, bool keepAlive, std::string& out);

}  // namespace gh
