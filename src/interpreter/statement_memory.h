// statement_memory.h - what the line loop has learned about the statements
// of the file that it runs again and again.
//
// The memory is a table of kSlots slots, each for the file positions that
// fall to it (at()). A statement is learned the second time in a row that its
// slot sees its position, so a lesson read once from top to bottom learns
// nothing and pays one probe per line, and a loop larger than the table
// does not learn and forget on every pass. A remembered statement is used
// only when the piece just read is the very text it was learned from, or
// when the program's buffer has not been read since that piece was (see
// ProgramFile::generation), so whatever changes the file (an S, another
// program) changes nothing here but which statements are found.
//
// The memory holds at most kSlots statements of at most one piece each,
// each with room for only the operands its text can hold, so it stays
// bounded however large the lesson, and small enough for the processor's
// caches to hold much of it: a statement found in memory far away costs
// more than reading and parsing it again from the read buffer. It also
// counts the readings it cannot answer: a lesson whose statements come
// back too seldom for the memory to find them (a loop over far more lines
// than it has slots) makes it useless(), and the line loop then does
// without it for a while.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/program_file.h"
#include "interpreter/remembered_statement.h"

namespace orvane {

class StatementMemory {
  struct Slot;

 public:
  static constexpr std::size_t kSlotBits = 13;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

  // The memory is useless when it could not answer a third of the line
  // reads of a trial (kMissesPerTrial unanswered readings): an answer
  // saves the reading and the parse, but a statement learned in place of
  // another costs about as much as one answer saves, so a memory that
  // answers less than that only churns. Only what is not answered is
  // counted, so that answers cost nothing more.
  static constexpr std::int64_t kMissesPerTrial = 1 << 12;

  StatementMemory() : slots_(kSlots) {}

  bool useless() const { return useless_; }

  // Where the memory keeps what it knows of the piece at `position`; the
  // line loop asks it once per line, before and after reading.
  class Place {
   public:
    // Before the piece is read: the statement remembered for it when the
    // program's buffer has not been read since the piece was last read, so
    // that reading it again would give the same piece and end at the same
    // place; nullptr otherwise, and the piece is to be read.
    RememberedStatement* unread(std::uint64_t generation) const {
      if (slot_.learned_at == position_ &&
          slot_.statement->can_skip_reading(generation)) {
        return slot_.statement.get();
      }
      return nullptr;
    }

    // After `piece` has been read from `program`: the statement remembered
    // for it, or nullptr when it is not (yet), and the line loop runs the
    // piece from its text. The first reading of a position in its slot
    // only marks it as seen. `line` is the run's count of line reads.
    RememberedStatement* read(std::string_view piece, const ProgramFile& program,
                              std::int64_t line) {
      if (slot_.learned_at == position_) {
        if (slot_.statement->is_learned_from(piece)) {
          slot_.statement->note_read(program);
          return slot_.statement.get();
        }
      } else if (slot_.seen_at != position_) {
        // A slot that held nothing yet is the memory filling, not failing.
        if (slot_.seen_at >= 0) memory_.count_miss(line);
        slot_.seen_at = position_;
        return nullptr;
      }
      // Learning into a slot that held no statement yet is the memory
      // filling too; displacing one is not.
      if (slot_.learned_at >= 0) memory_.count_miss(line);
      return learn(slot_, position_, piece, program).statement.get();
    }

   private:
    friend class StatementMemory;
    Place(StatementMemory& memory, Slot& slot, std::int64_t position)
        : memory_(memory), slot_(slot), position_(position) {}
    StatementMemory& memory_;
    Slot& slot_;
    std::int64_t position_;
  };

  // A position's slot is the position itself modulo the table's size: no
  // two lines within kSlots bytes of each other share a slot, and a lesson
  // read from top to bottom walks the table in order, which the processor
  // reads ahead of it.
  Place at(std::int64_t position) {
    const auto index = static_cast<std::size_t>(position) & (kSlots - 1);
    return {*this, slots_[index], position};
  }

 private:
  struct Slot {
    std::int64_t learned_at = -1;  // the position of `statement`
    std::int64_t seen_at = -1;     // the last position read but not learned
    std::unique_ptr<RememberedStatement> statement;
  };

  // A trial runs from the line read before its first miss to its last.
  void count_miss(std::int64_t line) {
    if (misses_ == 0) trial_start_ = line - 1;
    if (++misses_ < kMissesPerTrial) return;
    useless_ = (line - trial_start_) * 2 < kMissesPerTrial * 3;
    misses_ = 0;
  }

  static Slot& learn(Slot& slot, std::int64_t position, std::string_view piece,
                     const ProgramFile& program);

  std::vector<Slot> slots_;
  std::int64_t trial_start_ = 0;  // the line count before the trial
  std::int64_t misses_ = 0;       // in this trial
  bool useless_ = false;
};

}  // namespace orvane
