// Fuzz target: the byte-range parser. The input is a file size in decimal digits, a line feed, then the Range
// header; a range it accepts must lie inside the file.
#include <cstdint>
#include <limits>
#include <string_view>

#include "byte_range.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t lf = input.find('\n');
  if (lf == std::string_view::npos) return 0;
  std::uint64_t fileSize = 0;
  for (char c : input.substr(0, lf)) {
    if (c < '0' || c > '9') return 0;
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (fileSize > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return 0;
    fileSize = fileSize * 10 + digit;
  }
  gh::RangeAnswer answer = gh::rangeFor(input.substr(lf + 1), fileSize);
  if (answer.kind == gh::RangeKind::Part && (answer.first > answer.last || answer.last >= fileSize)) {
    __builtin_trap();
  }
  return 0;
}
