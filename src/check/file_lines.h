// file_lines.h - the lines of a lesson file's bytes, as the checker counts
// them: the first starts after a byte-order mark, and a line's text ends
// before its line feed and a carriage return before that.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::check {

class FileLines {
 public:
  explicit FileLines(std::string_view bytes) : bytes_(bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    starts_.push_back(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') starts_.push_back(i + 1);
    }
  }

  std::size_t count() const { return starts_.size(); }

  // The offset of line `line` (from 1); `line` must be at most count().
  std::size_t start(std::int64_t line) const {
    return starts_[static_cast<std::size_t>(line - 1)];
  }

  // The text of line `line` (from 1); empty past the last line.
  std::string_view text(std::int64_t line) const {
    if (line < 1 || static_cast<std::size_t>(line) > starts_.size()) return {};
    const std::size_t begin = start(line);
    std::size_t end = static_cast<std::size_t>(line) < starts_.size()
                          ? starts_[static_cast<std::size_t>(line)] - 1
                          : bytes_.size();
    if (end > begin && bytes_[end - 1] == '\r' && end < bytes_.size()) --end;
    return bytes_.substr(begin, end - begin);
  }

 private:
  std::string_view bytes_;
  std::vector<std::size_t> starts_;
};

}  // namespace orvane::check
