// lesson.cpp - a lesson as the checker reads it.
#include "check/lesson.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/program_file.h"

namespace orvane::check {
namespace {

// The offset of the first byte of every line, and each line's length
// without its line end (a line feed, or a carriage return and a line feed).
// The first line starts after a byte-order mark, as the run reads it: its
// columns count the bytes after the mark, as editors that hide the mark
// show them.
struct LineTable {
  std::vector<std::int64_t> starts;
  std::vector<std::int64_t> lengths;

  std::size_t index_of(std::int64_t offset) const {
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return static_cast<std::size_t>(after - starts.begin()) - 1;
  }
};

std::optional<LineTable> read_line_table(const std::string& path,
                                         std::int64_t text_start) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  LineTable table;
  table.starts.push_back(text_start);
  std::int64_t offset = 0;
  bool carriage_return = false;
  char buffer[64 * 1024];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    const auto got = static_cast<std::size_t>(file.gcount());
    for (std::size_t i = 0; i < got; ++i, ++offset) {
      if (buffer[i] == '\n') {
        const std::int64_t end = carriage_return ? offset - 1 : offset;
        table.lengths.push_back(end - table.starts.back());
        table.starts.push_back(offset + 1);
      }
      carriage_return = buffer[i] == '\r';
    }
  }
  table.lengths.push_back(offset - table.starts.back());
  return table;
}

}  // namespace

std::optional<Lesson> Lesson::read(const std::string& path) {
  std::optional<ProgramFile> program = ProgramFile::open(path);
  if (!program) return std::nullopt;
  const std::optional<LineTable> lines =
      read_line_table(path, program->text_start());
  if (!lines) return std::nullopt;
  Lesson lesson;
  lesson.pieces_.reserve(lines->starts.size());  // a piece a line, mostly
  std::size_t previous_line = static_cast<std::size_t>(-1);
  do {
    const std::int64_t offset = program->position();
    const std::optional<std::string_view> text = program->read_piece();
    if (!text) return std::nullopt;
    const std::size_t line = lines->index_of(offset);
    Piece piece;
    piece.text.assign(*text);
    piece.place = {static_cast<std::int64_t>(line) + 1,
                   offset - lines->starts[line] + 1};
    piece.line_length = lines->lengths[line];
    piece.starts_line = line != previous_line;
    previous_line = line;
    lesson.pieces_.push_back(std::move(piece));
  } while (!program->at_end());
  return lesson;
}

}  // namespace orvane::check
