// statement_memory.cpp - what the line loop has learned about the
// statements of the file that it runs again and again.
#include "interpreter/statement_memory.h"

namespace orvane {

// Kept out of line: the loop runs it for every line that is not found,
// and its work is the rare part.
[[gnu::noinline]] RememberedStatement* StatementMemory::learn(
    Slot& slot, std::int64_t position, std::string_view piece,
    const ProgramFile& program, symbols::Labels& labels) {
  if (slot.seen_at != position) {
    slot.seen_at = position;
    return nullptr;
  }
  slot.statement = std::make_unique<RememberedStatement>(piece, labels);
  slot.learned_at = position;
  slot.statement->note_read(program);
  return slot.statement.get();
}

}  // namespace orvane
