// Comparing entity tags from conditional request headers with the tree's own tag (quoted, strong).
#pragma once

#include <string_view>

namespace gh {

// If-None-Match: "*", or a comma-separated list of tags of which one equals ours by weak comparison
// (a "W/" prefix is ignored). A malformed list matches nothing from the fault on.
bool noneMatchHits(std::string_view header, std::string_view etag);

// If-Range: holds only for a strong tag byte-equal to ours; a weak tag or a date never holds.
bool ifRangeHolds(std::string_view header, std::string_view etag);

}  // namespace gh
