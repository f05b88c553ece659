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

Reply wholeFileReply(const TreeFile& file) {
  Reply reply;
  reply.contentType = contentTypeFor(file.path);
  reply.acceptRanges = true;
  reply.contentLength = file.bytes.size();
  reply.body = file.bytes;
  reply.wholeFile = &file;
  return reply;
}

namespace {

// The answer to GET, or to HEAD but for dropping the body.
Reply answerFor(const Request& request, const Tree& tree, std::string_view etag) {
  if (request.method != "HEAD" && request.method != "GET") {
    Reply reply = textReply(405, "Method not allowed\n");
    reply.allow = "GET, HEAD";
    return reply;
  }
  // One path buffer per serving thread, so that once it has grown a request costs no allocation.
  thread_local std::string path;
  if (!treePathFor(request.target, path)) return textReply(400, "Bad request\n");
  const TreeFile* file = tree.find(path);
  if (!file) return textReply(404, "Not found\n");

  if (request.ifNoneMatch && noneMatchHits(request.ifNoneMatchAll, etag)) {
    Reply reply;
    reply.status = 304;
    return reply;
  }
  const std::uint64_t size = file->bytes.size();
  RangeAnswer range;
  if (request.range && (!request.ifRange || ifRangeHolds(*request.ifRange, etag))) {
    range = rangeFor(*request.range, size);
  }
  Reply reply;
  if (range.kind == RangeKind::Unsatisfiable) {
    reply = textReply(416, "Range not satisfiable\n");
    reply.contentRange = "bytes */" + std::to_string(size);
  } else if (range.kind == RangeKind::Part) {
    reply.status = 206;
    reply.contentType = contentTypeFor(file->path);
    reply.acceptRanges = true;
    reply.contentRange = "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" +
                         std::to_string(size);
    reply.body = file->bytes.subspan(range.first, range.last - range.first + 1);
    reply.contentLength = reply.body.size();
  } else {
    reply = wholeFileReply(*file);
  }
  return reply;
}

}  // namespace

Reply serveStatic(const Request& request, const Tree& tree, std::string_view etag) {
  Reply reply = answerFor(request, tree, etag);
  if (request.method == "HEAD") reply.body = {};  // whatever the status: the head alone, Content-Length and all
  return reply;
}

}  // namespace gh
