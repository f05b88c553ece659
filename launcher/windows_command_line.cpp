// Windows command-line quoting.
#include "windows_command_line.hpp"

namespace gh {
namespace {

void appendQuoted(const std::string& arg, std::string& out) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
    out += arg;
    return;
  }
  out += '"';
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // The held run is written once its follower is known: one backslash before a quote becomes 2 *
    // 1 + 1 = 3, before a letter it stays one.
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  // Undoubled, a trailing backslash would escape the closing quote.
  out.append(2 * backslashes, '\\');
  out += '"';
}

}  // namespace

std::string windowsCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& arg : arguments) {
    if (!line.empty()) line += ' ';
    appendQuoted(arg, line);
  }
  return line;
}

}  // namespace gh
