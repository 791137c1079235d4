// document.cpp - a lesson as the editor holds it.
#include "lsp/document.h"

#include <algorithm>
#include <utility>

#include "text/utf16.h"

namespace orvane::lsp {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Document::Document(std::string text, std::int64_t version)
    : text_(std::move(text)), version_(version) {
  // The line table is built from text_, so it must follow every change of the text; both replace
  // functions end the same way.
  index_lines();
}

void Document::index_lines() {
  starts_.assign(1, 0);
  for (std::size_t i = text_.find('\n'); i != std::string::npos;
       i = text_.find('\n', i + 1)) {
    starts_.push_back(i + 1);
  }
  bom_length_ = std::string_view(text_).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  counter_.forget();  // the lines' bytes may have changed in place
}

std::string_view Document::line(std::size_t index) const {
  if (index >= starts_.size()) return {};
  const std::size_t begin = starts_[index];
  const bool last = index + 1 == starts_.size();
  std::size_t end = last ? text_.size() : starts_[index + 1] - 1;
  // A carriage return is dropped only before a line feed, so one at the very end of the text stays
  // in the last line. The test end > begin keeps an empty line from looking at the byte before it.
  if (!last && end > begin && text_[end - 1] == '\r') --end;
  return std::string_view(text_).substr(begin, end - begin);
}

std::size_t Document::offset_of(Position position) const {
  if (position.line >= starts_.size()) return text_.size();
  return starts_[position.line] + text::byte_offset(line(position.line), position.character);
}

std::optional<CheckerPlace> Document::place_of(Position position) const {
  if (position.line >= starts_.size()) return std::nullopt;
  const std::size_t byte = text::byte_offset(line(position.line), position.character);
  const std::size_t mark = mark_length(position.line);
  // A cursor before or inside the byte-order mark lands on column 1 instead of wrapping below
  // zero. With a 3-byte mark, byte 5 of the first line is column 3.
  return CheckerPlace{static_cast<std::int64_t>(position.line) + 1,
                      static_cast<std::int64_t>(byte > mark ? byte - mark : 0) + 1};
}

Position Document::position_of(std::int64_t line_number, std::int64_t column) const {
  if (line_number < 1) return {};
  const auto index = static_cast<std::size_t>(line_number - 1);
  if (index >= starts_.size()) {
    // Past the last line the answer is the end of the text; the size of the whole text serves as a
    // byte count that no line exceeds.
    return {starts_.size() - 1, text::utf16_units(line(starts_.size() - 1), text_.size())};
  }
  const std::size_t bytes =
      mark_length(index) + static_cast<std::size_t>(std::max<std::int64_t>(column - 1, 0));
  return {index, counter_.units(line(index), bytes)};
}

void Document::replace(Range range, std::string_view text, std::int64_t version) {
  // Both offsets are taken before the text changes, since they rest on the line table of the old
  // text.
  std::size_t begin = offset_of(range.start);
  std::size_t end = offset_of(range.end);
  if (end < begin) std::swap(begin, end);
  text_.replace(begin, end - begin, text);
  version_ = version;
  index_lines();
}

void Document::replace_all(std::string text, std::int64_t version) {
  text_ = std::move(text);
  version_ = version;
  index_lines();
}

}  // namespace orvane::lsp
