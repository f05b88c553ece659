// Gelthaven's entry point: the content version of the embedded tree, then the start-up sequence with the real
// server and the platform of this system.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_version.hpp"
#include "game_probe.hpp"
#include "http_server.hpp"
#include "launcher.hpp"
#include "start_up.hpp"
#include "tree.hpp"

int main(int argc, char** argv) {
  static const gh::Tree tree = gh::Tree::embedded();
  const std::string etag = "\"" + gh::contentVersion(tree.files()) + "\"";
  std::unique_ptr<gh::Platform> platform = gh::makePlatform();
  std::unique_ptr<gh::HttpServer> server;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);

  gh::startUp(*platform, args,
              {
                  .listen = [&] { return (server = gh::HttpServer::open(tree, etag, gh::kGamePort)) != nullptr; },
                  .serveInBackground = [&] { server->serveInBackground(); },
                  .portAnswersAsGame = [] { return gh::answersAsGame(gh::kGamePort, std::chrono::seconds(2)); },
              });
  return 0;
}
