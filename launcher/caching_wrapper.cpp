// One entity tag for the whole tree: every reply tells the browser to revalidate against it.
#include "caching_wrapper.hpp"

#include "static_handler.hpp"

namespace gh {

void addCachingHeaders(Reply& reply, std::string_view etag) {
  reply.cacheControl = "no-cache";
  reply.etag = etag;
}

Reply serveWithCaching(const Request& request, const Tree& tree, std::string_view etag) {
  Reply reply;
  if (request.ifNoneMatch && *request.ifNoneMatch == etag) {
    reply.status = 304;
  } else {
    reply = serveStatic(request, tree, etag);
  }
  addCachingHeaders(reply, etag);
  return reply;
}

}  // namespace gh
