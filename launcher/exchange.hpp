// One HTTP exchange as the handlers see it, apart from any network library: the request fields they read
// and the reply they fill in. The request's texts belong to the connection; the reply's body points into the tree
// or into static text; nothing is copied.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tree.hpp"

namespace gh {

struct Request {
  std::string_view method;
  std::string_view target;
  std::optional<std::string_view> ifNoneMatch;  // the first If-None-Match field
  std::string_view ifNoneMatchAll;              // every If-None-Match field, joined by ", "
  std::optional<std::string_view> range;
  std::optional<std::string_view> ifRange;
};

struct Reply {
  unsigned status = 200;
  std::string_view contentType;            // empty: no Content-Type
  std::string contentRange;                // empty: no Content-Range
  std::string_view allow;                  // empty: no Allow
  bool acceptRanges = false;
  std::optional<std::uint64_t> contentLength;  // no value: no Content-Length (304)
  std::span<const char> body;              // what is sent after the head (empty for HEAD and 304)
  std::string_view cacheControl;           // set by the caching wrapper
  std::string_view etag;                   // set by the caching wrapper
  // Set on a 200 answer with the whole file (GET or HEAD): its head is the same for every such request.
  const TreeFile* wholeFile = nullptr;
};

}  // namespace gh
