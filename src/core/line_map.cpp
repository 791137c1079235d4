// line_map.cpp - the file's own line of a byte offset.
#include "core/line_map.h"

#include <fstream>

namespace orvane {

LineMap LineMap::of_file(const std::string& path) {
  LineMap map;
  std::ifstream file(path, std::ios::binary);
  std::int64_t offset = 0;
  std::vector<char> block(64 * 1024);
  while (file.read(block.data(), static_cast<std::streamsize>(block.size())) ||
         file.gcount() > 0) {
    const std::streamsize length = file.gcount();
    for (std::streamsize i = 0; i < length; ++i) {
      if (block[static_cast<std::size_t>(i)] == '\n') {
        map.starts_.push_back(offset + i + 1);
      }
    }
    offset += length;
  }
  map.size_ = offset;
  // A last line without a line end: the end of the file still starts the
  // line after it, so that coverage counts the arrival there.
  if (offset > map.starts_.back()) map.starts_.push_back(offset);
  return map;
}

}  // namespace orvane
