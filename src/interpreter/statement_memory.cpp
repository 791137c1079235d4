// statement_memory.cpp - what the line loop has learned about the
// statements of the file that it runs again and again.
#include "interpreter/statement_memory.h"

namespace orvane {

// The second reading of the position in a row, or a statement whose text
// has changed since it was learned. Out of line, away from the loop.
[[gnu::noinline]] StatementMemory::Slot& StatementMemory::learn(
    Slot& slot, std::int64_t position, std::string_view piece,
    const ProgramFile& program) {
  slot.seen_at = position;
  slot.statement = std::make_unique<RememberedStatement>(piece);
  slot.learned_at = position;
  slot.statement->note_read(program);
  return slot;
}

}  // namespace orvane
