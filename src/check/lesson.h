// lesson.h - a lesson as the checker reads it: the run's pieces, each with
// its place in the file.
//
// The pieces come from the run's own reader (ProgramFile), so that a line
// longer than a piece is cut where the run cuts it, and line ends, NUL bytes
// and the end of the file are read as the run reads them. The file's line
// starts are found separately, from its bytes, to give each piece the line
// and column an editor shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::check {

struct Place {
  std::int64_t line = 0;    // from 1
  std::int64_t column = 0;  // from 1, in bytes
  std::int64_t length = 0;  // the bytes it covers on its line; 0 for a point
};

struct Piece {
  std::string text;  // as the run reads it, line end removed
  Place place;       // of its first byte
  // The physical line's length in bytes, line end not counted, and whether
  // this piece is the first of its line.
  std::int64_t line_length = 0;
  bool starts_line = true;
};

class Lesson {
 public:
  // Reads the lesson at `path`; nothing when it cannot be opened or read.
  [[nodiscard]] static std::optional<Lesson> read(const std::string& path);

  const std::vector<Piece>& pieces() const { return pieces_; }

  // The place of the byte at `at` in the text of `piece`. `at` must point
  // into that text (or one past its end).
  static Place place_in(const Piece& piece, const char* at) {
    return {piece.place.line,
            piece.place.column + (at - piece.text.data()), 0};
  }

 private:
  std::vector<Piece> pieces_;
};

}  // namespace orvane::check
