// document.h - a lesson as the editor holds it: its text, changed in whole
// or in part as the author types, and the translation between the
// protocol's positions and the checker's places.
//
// The protocol counts lines from 0 and columns in UTF-16 code units; the
// checker counts lines from 1 and columns in bytes from 1, on the first
// line after a byte-order mark. Lines end at a line feed, as the run reads
// them; a carriage return right before it is not part of the line. (A
// carriage return alone ends no line of a lesson, and none here either.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf16.h"

namespace orvane::lsp {

struct Position {
  std::size_t line = 0;       // from 0
  std::size_t character = 0;  // UTF-16 units from 0
};

struct Range {
  Position start;
  Position end;
};

// A place as the checker gives it.
struct CheckerPlace {
  std::int64_t line = 0;    // from 1
  std::int64_t column = 0;  // from 1, in bytes, after a byte-order mark
};

class Document {
 public:
  Document(std::string text, std::int64_t version);

  const std::string& text() const { return text_; }
  std::int64_t version() const { return version_; }
  std::size_t line_count() const { return starts_.size(); }

  // The text of line `index` (from 0) without its line end; empty past the
  // last line.
  std::string_view line(std::size_t index) const;

  // The byte offset of `position` in the text: a column past the end of
  // its line is taken as the line's end, a line past the last as the end
  // of the text (as the protocol asks of edits).
  std::size_t offset_of(Position position) const;

  // Where the checker places `position`; nothing when its line is past the
  // last one. A column past the end of the line is taken as its end.
  std::optional<CheckerPlace> place_of(Position position) const;

  // The position of the checker's place (byte columns past the end of the
  // line are taken as its end).
  Position position_of(std::int64_t line, std::int64_t column) const;
  Range range_of(std::int64_t line, std::int64_t column, std::int64_t end_column) const {
    return {position_of(line, column), position_of(line, end_column)};
  }

  // Replaces the text between the two positions (clamped as offset_of
  // does; reversed ones are put in order), or the whole text.
  void replace(Range range, std::string_view text, std::int64_t version);
  void replace_all(std::string text, std::int64_t version);

 private:
  void index_lines();
  // The bytes before the checker's first column on line `index`.
  std::size_t mark_length(std::size_t index) const {
    return index == 0 ? bom_length_ : 0;
  }

  std::string text_;
  std::int64_t version_ = 0;
  std::vector<std::size_t> starts_;  // offset of each line's first byte
  std::size_t bom_length_ = 0;

  // position_of() counts a line's units on from the place it was asked
  // for last.
  mutable text::Utf16Counter counter_;
};

}  // namespace orvane::lsp
