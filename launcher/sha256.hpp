// SHA-256 from the platform's own digest (libcrypto on Linux, CNG on Windows).
#pragma once

#include <array>
#include <string_view>

namespace gh {

std::array<unsigned char, 32> sha256(std::string_view data);

}  // namespace gh
