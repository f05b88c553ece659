// Serves the embedded fixture tree on a free loopback port (printed as the first line of standard output) until
// standard input closes: the server under test for malformed requests, built with the sanitizers.
#include <cstdio>
#include <iostream>
#include <string>

#include "content_version.hpp"
#include "http_server.hpp"

int main() {
  static const gh::Tree tree = gh::Tree::embedded();
  auto server = gh::HttpServer::open(tree, "\"" + gh::contentVersion(tree.files()) + "\"", 0);
  if (!server) return 1;
  server->serveInBackground();
  std::cout << server->port() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  std::fflush(nullptr);
  std::_Exit(0);  // the server threads are still running; no orderly shutdown
}
