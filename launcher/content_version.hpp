// The content version: one entity tag for the whole served tree, made from its file names and sizes only.
#pragma once

#include <string>
#include <vector>

#include "tree.hpp"

namespace gh {

// The first 16 lower-case hex characters of a SHA-256 over, per file in the order of a depth-first walk from
// the folder "game" (entries of each folder in ascending byte order of their names), the path "game/<path>"
// followed by the low 32 bits of the file's size, little-endian.
std::string contentVersion(const std::vector<TreeFile>& files);

}  // namespace gh
