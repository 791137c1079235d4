// statement_memory.cpp - what the line loop has learned about the
// statements of the file that it runs again and again.
#include "interpreter/statement_memory.h"

namespace orvane {

// The second reading of the position in a row, or a statement whose text
// has changed since it was learned. Out of line, away from the loop.
[[gnu::noinline]] RememberedStatement* StatementMemory::learn(
    Slot& slot, std::int64_t position, std::string_view piece,
    const ProgramFile& program) {
  slot.seen_at = position;
  if (slot.statement) {
    held_bytes_ -= RememberedStatement::bytes_for(slot.statement->text());
    slot.statement.reset();
    slot.learned_at = -1;
  }
  const std::size_t bytes = RememberedStatement::bytes_for(piece);
  if (held_bytes_ + bytes > max_held_bytes_) return nullptr;
  held_bytes_ += bytes;
  slot.statement = std::make_unique<RememberedStatement>(piece);
  slot.learned_at = position;
  slot.statement->note_read(program);
  return slot.statement.get();
}

// Enough slots for every position up to `position`, or kMaxSlots; what the
// old table learned is dropped with it.
[[gnu::noinline]] void StatementMemory::grow_to_span(std::int64_t position) {
  std::size_t slots = slots_.size();
  while (slots <= static_cast<std::size_t>(position) && slots < kMaxSlots) {
    slots *= 2;
  }
  slots_ = std::vector<Slot>(slots);
  mask_ = slots - 1;
  held_bytes_ = 0;
}

}  // namespace orvane
