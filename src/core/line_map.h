// line_map.h - the file's own line of a byte offset.
//
// The run counts line reads, which jumps make useless for finding a line in
// an editor. The line loop knows the offset of each piece it reads; this map
// turns that offset into the line an editor shows, from a table of the
// offsets where lines start, read from the file's bytes when a run that
// needs it begins.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace orvane {

class LineMap {
 public:
  LineMap() = default;

  // The map of the file at `path`; a file that cannot be read has one line.
  static LineMap of_file(const std::string& path);

  // The line, from 1, that holds the byte at `offset`; the offset at the
  // end of the file is on the line after the last, with or without a final
  // line end, as that is where a jump to a label on the last line lands.
  std::int64_t line_of(std::int64_t offset) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::distance(starts_.begin(), after);
  }

  // The offset where line `line` (from 1) starts.
  std::int64_t start_of(std::int64_t line) const {
    return starts_[static_cast<std::size_t>(line - 1)];
  }

  // Lines counted as an editor counts them: a final line end opens no line.
  std::int64_t line_count() const {
    const auto starts = static_cast<std::int64_t>(starts_.size());
    return starts > 1 && starts_.back() == size_ ? starts - 1 : starts;
  }

 private:
  // Ascending; [0] is 0, and the last is the file's size (the start of
  // the line after the last) once the file has any bytes.
  std::vector<std::int64_t> starts_{0};
  std::int64_t size_ = 0;
};

}  // namespace orvane
