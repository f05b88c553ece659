// The static-file handler: "/" is index.html, the query is ignored, folders and missing files are 404,
// other methods 405; If-None-Match (weak) gives 304, one byte range gives 206 unless If-Range disagrees.
#include "static_handler.hpp"

#include "byte_range.hpp"
#include "etag_match.hpp"
#include "mime_types.hpp"
#include "url_path.hpp"

namespace gh {
Reply textReply(unsigned status, std::string_view text) {
  Reply reply;
  reply.status = status;
  reply.contentType = "text/plain; charset=utf-8";
  reply.contentLength = text.size();
  reply.body = std::span<const char>(text.data(), text.size());
  return reply;
}

Reply serveStatic(const Request& request, const Tree& tree, std::string_view etag) {
  const bool head = request.method == "HEAD";
  if (!head && request.method != "GET") {
    Reply reply = textReply(405, "Method not allowed\n");
    reply.allow = "GET, HEAD";
    return reply;
  }
  std::optional<std::string> path = treePathFor(request.target);
  if (!path) return textReply(400, "Bad request\n");
  const TreeFile* file = tree.find(*path);
  if (!file) return textReply(404, "Not found\n");

  Reply reply;
  if (request.ifNoneMatch && noneMatchHits(request.ifNoneMatchAll, etag)) {
    reply.status = 304;
    return reply;
  }
  reply.contentType = contentTypeFor(file->path);
  reply.acceptRanges = true;
  std::span<const char> bytes = file->bytes;
  const std::uint64_t size = bytes.size();

  RangeAnswer range;
  if (request.range && (!request.ifRange || ifRangeHolds(*request.ifRange, etag))) {
    range = rangeFor(*request.range, size);
  }
  if (range.kind == RangeKind::Unsatisfiable) {
    reply = textReply(416, "Range not satisfiable\n");
    reply.contentRange = "bytes */" + std::to_string(size);
  } else if (range.kind == RangeKind::Part) {
    reply.status = 206;
    reply.contentRange = "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" +
                         std::to_string(size);
    reply.body = bytes.subspan(range.first, range.last - range.first + 1);
  } else {
    reply.body = bytes;
  }
  reply.contentLength = reply.body.size();
  if (head) reply.body = {};
  return reply;
}

}  // namespace gh
