// statement_memory.h - what the line loop has learned about the statements
// of the file that it runs again and again.
//
// The memory is a table of kSlots slots, each for the file positions that
// hash to it. A statement is learned the second time in a row that its
// slot sees its position, so a lesson read once from top to bottom learns
// nothing and pays one probe per line, and a loop larger than the table
// does not learn and forget on every pass. A remembered statement is used
// only when the piece just read is the very text it was learned from, or
// when the program's buffer has not been read since that piece was (see
// ProgramFile::generation), so whatever changes the file (an S, another
// program) changes nothing here but which statements are found.
//
// The memory holds at most kSlots statements of at most one piece each, so
// it stays bounded however large the lesson.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "interpreter/remembered_statement.h"
#include "symbols/labels.h"

namespace orvane {

class StatementMemory {
 public:
  static constexpr std::size_t kSlotBits = 13;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

  StatementMemory() : slots_(kSlots) {}

  // Before the piece at `position` is read: the statement remembered for
  // it when the program's buffer has not been read since the piece was
  // last read, so that reading it again would give the same piece and end
  // at the same place; nullptr otherwise, and the piece is to be read.
  RememberedStatement* recall_unread(std::int64_t position,
                                     std::uint64_t generation) {
    Slot& slot = slot_of(position);
    if (slot.learned_at == position &&
        slot.statement->can_skip_reading(generation)) {
      return slot.statement.get();
    }
    return nullptr;
  }

  // After `piece` has been read at `position` from `program`: the
  // statement remembered for it, or nullptr when it is not (yet)
  // remembered, and the line loop runs the piece from its text.
  RememberedStatement* recall(std::int64_t position, std::string_view piece,
                              const ProgramFile& program,
                              symbols::Labels& labels) {
    Slot& slot = slot_of(position);
    if (slot.learned_at == position && slot.statement->is_learned_from(piece)) {
      slot.statement->note_read(program);
      return slot.statement.get();
    }
    return learn(slot, position, piece, program, labels);
  }

 private:
  struct Slot {
    std::int64_t learned_at = -1;  // the position of `statement`
    std::int64_t seen_at = -1;     // the last position not found here
    std::unique_ptr<RememberedStatement> statement;
  };

  Slot& slot_of(std::int64_t position) {
    const std::uint64_t hash =
        static_cast<std::uint64_t>(position) * 0x9E3779B97F4A7C15ULL;
    return slots_[hash >> (64 - kSlotBits)];
  }

  RememberedStatement* learn(Slot& slot, std::int64_t position,
                             std::string_view piece, const ProgramFile& program,
                             symbols::Labels& labels);

  std::vector<Slot> slots_;
};

}  // namespace orvane
