// The head of a reply as bytes on the wire.
#include "reply_head.hpp"

#include "caching_wrapper.hpp"
#include "static_handler.hpp"

namespace gh {
namespace {

// Turns a Reply into the text of an HTTP/1.1 head. WholeFileHeads runs the same formatting once
// over each file of the tree, packs the results into one string and later hands out slices of it.
// The Connection field stays out of those slices because it depends on the connection, not on the
// file.
std::string_view reasonFor(unsigned status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 416: return "Range Not Satisfiable";
    default: return "Unknown";
  }
}

void field(std::string& out, std::string_view name, std::string_view value) {
  // An empty value means the reply has no such field, so callers needn't test each one.
  if (value.empty()) return;
  out.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

void formatReplyFields(const Reply& reply, std::string& out) {
  out.append("HTTP/1.1 ").append(std::to_string(reply.status)).append(" ").append(reasonFor(reply.status));
  out.append("\r\n");
  field(out, "Server", kServerName);
  field(out, "Cache-Control", reply.cacheControl);
  field(out, "ETag", reply.etag);
  field(out, "Content-Type", reply.contentType);
  field(out, "Content-Range", reply.contentRange);
  field(out, "Allow", reply.allow);
  if (reply.acceptRanges) field(out, "Accept-Ranges", "bytes");
  // Tested for presence, not for zero: an empty file still sends "Content-Length: 0".
  if (reply.contentLength) field(out, "Content-Length", std::to_string(*reply.contentLength));
}

std::string_view headEnd(bool keepAlive) {
  return keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
}

WholeFileHeads::WholeFileHeads(const Tree& tree, std::string_view etag) : first_(tree.files().data()) {
  ends_.reserve(tree.files().size());
  for (const TreeFile& file : tree.files()) {
    Reply reply = wholeFileReply(file);
    addCachingHeaders(reply, etag);
    formatReplyFields(reply, text_);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  }
  text_.shrink_to_fit();
}

std::string_view WholeFileHeads::fieldsFor(const TreeFile& file) const {
  // The index comes from the address, so `file` must be the tree's own element, not a copy. With
  // ends_ = {120, 250}, file 1 gets the 130 bytes from 120 on.
  std::size_t i = static_cast<std::size_t>(&file - first_);
  std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

}  // namespace gh
