// The content types of the served files, by extension.
#pragma once

#include <string_view>

namespace gh {

// The content type for a path's extension (compared case-insensitively), or "application/octet-stream"
// for an extension outside the table.
std::string_view contentTypeFor(std::string_view path);

}  // namespace gh
