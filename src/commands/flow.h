// flow.h - J and U, inline as the line loop runs them on every pass of a
// loop. E is in flow.cpp.
//
// None of them reads the program: they only move the program file's read
// position, and the line loop reads on from there.
#pragma once

#include <string_view>

#include "core/hot_path.h"
#include "run/state.h"
#include "syntax/statement.h"

namespace orvane::commands {

// Fatal error 9, naming the label as it is compared.
[[noreturn, gnu::cold]] void fail_unknown_label(std::string_view name);

// Moves to the label that the statement names: "*LOOP", "LOOP" and
// " * loop " all name the label LOOP. An unknown label is fatal error 9.
// The label's position is kept in the statement, as labels never move.
ORVANE_HOT void go_to_label(State& state, syntax::Statement& statement) {
  if (statement.label_position < 0) [[unlikely]] {
    const std::string_view name = statement.view(statement.label);
    const auto position = state.labels.find(name);
    if (!position) fail_unknown_label(name);
    statement.label_position = *position;
  }
  state.program->seek(statement.label_position);
}

ORVANE_HOT void jump(State& state, syntax::Statement& statement) {
  go_to_label(state, statement);
}

// Records the position after the U for its E. A call beyond the 20th open
// one is not recorded, and nothing is said: its E returns behind the 20th
// call instead. Lessons that call a menu with U and never end it with E
// rely on the stack never overflowing.
ORVANE_HOT void use(State& state, syntax::Statement& statement) {
  if (state.return_stack.size() < State::kMaxReturnPositions) {
    state.return_stack.push_back(state.program->position());
  }
  go_to_label(state, statement);
}

}  // namespace orvane::commands
