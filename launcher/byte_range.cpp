// Range header parsing: "bytes=first-last", "bytes=first-" and "bytes=-suffix"; anything else is ignored.
#include "byte_range.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace gh {
namespace {

// Turns a Range header into an inclusive first and last byte that lie within the file. rangeFor
// strips the unit, splits at the first dash and reads both sides with number(). A header it cannot
// read returns the default answer, the whole file, while a well-formed range that selects no byte
// is Unsatisfiable.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A run of digits; values too large to hold saturate at the maximum (they are beyond any file anyway).
std::optional<std::uint64_t> number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    unsigned digit = static_cast<unsigned>(c - '0');
    // The test comes before the multiplication because unsigned overflow would wrap to a small,
    // plausible number. Once value is kMax, each further digit keeps it there.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

bool startsWithBytesUnit(std::string_view s) {
  constexpr std::string_view unit = "bytes=";
  return s.size() >= unit.size() &&
         std::equal(unit.begin(), unit.end(), s.begin(),
                    [](char u, char c) { return u == std::tolower(static_cast<unsigned char>(c)); });
}

}  // namespace

RangeAnswer rangeFor(std::string_view header, std::uint64_t size) {
  header = trim(header);
  if (!startsWithBytesUnit(header)) return {};
  std::string_view spec = trim(header.substr(6));
  std::size_t dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return {};
  std::string_view left = trim(spec.substr(0, dash)), right = trim(spec.substr(dash + 1));

  if (left.empty()) {  // suffix: the last N bytes
    std::optional<std::uint64_t> count = number(right);
    if (!count) return {};
    if (*count == 0 || size == 0) return {RangeKind::Unsatisfiable};
    // With size 1000, "-200" gives 800 to 999, and "-5000" is cut to the whole file, 0 to 999.
    return {RangeKind::Part, size - std::min(*count, size), size - 1};
  }
  std::optional<std::uint64_t> first = number(left);
  std::optional<std::uint64_t> last = right.empty() ? std::optional<std::uint64_t>(kMax) : number(right);
  if (!first || !last || *last < *first) return {};
  // This also catches size 0, so size - 1 below cannot wrap. An open end, held as kMax, is cut to
  // the last byte there.
  if (*first >= size) return {RangeKind::Unsatisfiable};
  return {RangeKind::Part, *first, std::min(*last, size - 1)};
}

}  // namespace gh
