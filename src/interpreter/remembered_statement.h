// remembered_statement.h - a statement of the file as the line loop learned
// it, ready to run again.
//
// The statement's text, copied, and its parse (syntax/statement.h), which
// points into the copy and keeps what its runs looked up: a variable's
// record in each operand, C's target, J's or U's label. Running it is
// running the parse, as for any other statement.
//
// It keeps room for as many operands as its text can hold, not for as many
// as any statement can, so that the memory holds many statements in
// little space. It neither copies nor moves, as its parse points into its
// own text and room.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/program_file.h"
#include "syntax/expression.h"
#include "syntax/statement.h"

namespace orvane {

class RememberedStatement {
 public:
  explicit RememberedStatement(std::string_view piece)
      : text_(piece),
        room_(new syntax::Operand[syntax::operand_room(text_.size())]) {
    syntax::parse_head(text_, statement_);
    statement_.operands = {
        room_.get(), 0,
        static_cast<std::uint8_t>(syntax::operand_room(text_.size()))};
  }
  RememberedStatement(const RememberedStatement&) = delete;
  RememberedStatement& operator=(const RememberedStatement&) = delete;

  // True when `piece` is the text this statement was learned from.
  bool is_learned_from(std::string_view piece) const { return piece == text_; }

  // Notes where the reading of the statement's piece has left `program`:
  // while the program's buffer has not been read again since, reading the
  // piece again would end at the same place, so the line loop may go there
  // without reading it (when the read did not meet the end of the file).
  void note_read(const ProgramFile& program) {
    end_position_ = program.position();
    read_to_end_ = program.at_end();
    generation_ = program.generation();
  }
  bool can_skip_reading(std::uint64_t generation) const {
    return generation == generation_ && !read_to_end_;
  }
  std::int64_t end_position() const { return end_position_; }

  std::string_view text() const { return text_; }
  syntax::Statement& statement() { return statement_; }

 private:
  // The parse, with the operands in room_.
  struct Kept : syntax::Statement {};

  const std::string text_;
  const std::unique_ptr<syntax::Operand[]> room_;
  Kept statement_;
  // Where the last reading of the piece ended (note_read).
  std::int64_t end_position_ = 0;
  std::uint64_t generation_ = 0;
  bool read_to_end_ = true;
};

}  // namespace orvane
