// The head of a reply as bytes on the wire.
#include "reply_head.hpp"

#include "caching_wrapper.hpp"

namespace gh {
namespace {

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
  if (value.empty()) return;
  out.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

void formatReplyHead(const Reply& reply, bool keepAlive, std::string& out) {
  out.append("HTTP/1.1 ").append(std::to_string(reply.status)).append(" ").append(reasonFor(reply.status));
  out.append("\r\n");
  field(out, "Server", kServerName);
  field(out, "Cache-Control", reply.cacheControl);
  field(out, "ETag", reply.etag);
  field(out, "Content-Type", reply.contentType);
  field(out, "Content-Range", reply.contentRange);
  field(out, "Allow", reply.allow);
  if (reply.acceptRanges) field(out, "Accept-Ranges", "bytes");
  if (reply.contentLength) field(out, "Content-Length", std::to_string(*reply.contentLength));
  field(out, "Connection", keepAlive ? "keep-alive" : "close");
  out.append("\r\n");
}

}  // namespace gh
