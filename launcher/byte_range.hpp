// Reading a Range header against a file's size: one byte range, open or suffix, or none at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace gh {

enum class RangeKind {
  Whole,           // no usable Range: send the whole file (also for several ranges or a malformed header)
  Part,            // send bytes first..last (inclusive) with 206
  Unsatisfiable,   // answer 416 with "Content-Range: bytes */size"
};

struct RangeAnswer {
  RangeKind kind = RangeKind::Whole;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

RangeAnswer rangeFor(std::string_view header, std::uint64_t size);

}  // namespace gh
