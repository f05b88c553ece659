// The twenty-row MIME table; it alone decides the content type, whatever the operating system would say.
#include "mime_types.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gh {
namespace {

// Maps a path to its content type by a linear search on the last extension, dot included. Both
// sides are lower-cased for the comparison, so "A.PNG" gives image/png.
constexpr std::pair<std::string_view, std::string_view> kMimeTable[] = {
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".webp", "image/webp"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".mp3", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".webm", "video/webm"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".glb", "model/gltf-binary"},
    {".wasm", "application/wasm"},
    {".txt", "text/plain; charset=utf-8"},
    {".ogg", "audio/ogg"},
    {".m4a", "audio/mp4"},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different length unequal, so ".js" does not match ".json" and
  // no read runs past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view contentTypeFor(std::string_view path) {
  std::size_t dot = path.rfind('.');
  // A slash after the last dot means the dot is in a folder name: "v1.js/readme" has no extension
  // and gets the fallback type.
  if (dot != std::string_view::npos && path.find('/', dot) == std::string_view::npos) {
    std::string_view ext = path.substr(dot);
    for (const auto& [known, type] : kMimeTable) {
      if (equalsIgnoringCase(ext, known)) return type;
    }
  }
  return "application/octet-stream";
}

}  // namespace gh
