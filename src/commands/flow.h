// flow.h - what U does to the return stack, for the line loop's memory of
// statements, which runs a U to a known label without its text.
#pragma once

#include "run/state.h"

namespace orvane::commands {

// Records the position after the U for its E. A call beyond the 20th open
// one is not recorded, and nothing is said: its E returns behind the 20th
// call instead. Lessons that call a menu with U and never end it with E
// rely on the stack never overflowing.
inline void push_return_position(State& state) {
  if (state.return_stack.size() < State::kMaxReturnPositions) {
    state.return_stack.push_back(state.program->position());
  }
}

}  // namespace orvane::commands
