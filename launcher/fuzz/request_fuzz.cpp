// Fuzz target: a connection's requests as the server reads and answers them. The input's first byte says how
// many bytes each read brings (1 + its value mod 64), the rest is what the client sends: request after request is
// parsed as the pieces come, answered by the caching wrapper over a small tree, and its head written out. Every
// reply's body must lie inside the file or text it names and match its Content-Length.
#include <boost/beast/core/flat_buffer.hpp>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "caching_wrapper.hpp"
#include "reply_head.hpp"
#include "request_reader.hpp"

namespace {

// Files on the heap, so that a body reaching past one is caught by AddressSanitizer.
const std::vector<char> kPage(64, 'p'), kScript(10, 's'), kFilm(3000, 'f');
const std::string kTag = "\"0123456789abcdef\"";

const gh::Tree& fixture() {
  static const gh::Tree tree({{"index.html", {kPage.data(), kPage.size()}},
                              {"js/game.js", {kScript.data(), kScript.size()}},
                              {"assets/film/clip.mp4", {kFilm.data(), kFilm.size()}},
                              {"assets/empty.txt", {}}});
  return tree;
}

void check(const gh::Request& request, const gh::Reply& reply) {
  static volatile char sink;
  char sum = 0;
  for (char c : reply.body) sum = static_cast<char>(sum + c);  // reads every byte of the body
  sink = sum;
  if (request.method == "HEAD" || reply.status == 304) {
    if (!reply.body.empty()) __builtin_trap();
  } else if (!reply.contentLength || *reply.contentLength != reply.body.size()) {
    __builtin_trap();
  }
  std::string head;
  gh::formatReplyFields(reply, head);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const gh::WholeFileHeads heads(fixture(), kTag);
  const std::size_t piece = 1 + data[0] % 64;
  boost::beast::flat_buffer buffer;
  gh::RequestCopy copy;
  std::optional<gh::RequestReader> reader(std::in_place, copy);
  for (std::size_t sent = 1;;) {
    gh::HeaderState state = reader->take(buffer);
    if (state == gh::HeaderState::Malformed) break;
    if (state == gh::HeaderState::Complete) {
      gh::Request request = copy.view();
      gh::Reply reply = gh::serveWithCaching(request, fixture(), kTag);
      check(request, reply);
      if (reply.wholeFile) heads.fieldsFor(*reply.wholeFile);
      if (!reader->keep_alive() || !reader->is_done()) break;
      reader.emplace(copy);
      continue;
    }
    if (sent == size) break;
    std::size_t n = std::min(piece, size - sent);
    std::memcpy(buffer.prepare(n).data(), data + sent, n);
    buffer.commit(n);
    sent += n;
  }
  return 0;
}
