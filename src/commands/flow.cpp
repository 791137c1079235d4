// flow.cpp - J, U and E: jumps, subroutine calls and returns.
//
// None of them reads the program: they only move the program file's read
// position, and the line loop reads on from there.
#include <string>

#include "commands/commands.h"
#include "commands/flow.h"
#include "core/errors.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::commands {
namespace {

// Moves to the label that `text` names: "*LOOP", "LOOP" and " * loop " all
// name the label LOOP. An unknown label is fatal error 9.
void go_to_label(State& state, std::string_view text) {
  const std::string_view name = symbols::label_named_by(text);
  const auto position = state.labels.find(name);
  if (!position) {
    std::string normalised;
    text::normalise_name(name, normalised);
    fail(ErrorCode::kUnknownLabel, normalised);
  }
  state.program->seek(*position);
}

}  // namespace

void jump(State& state, std::string_view text) {
  go_to_label(state, text);
}

void use(State& state, std::string_view text) {
  push_return_position(state);
  go_to_label(state, text);
}

void end_or_return(State& state, std::string_view) {
  if (state.return_stack.empty()) {
    state.ended = true;
    return;
  }
  state.program->seek(state.return_stack.back());
  state.return_stack.pop_back();
}

}  // namespace orvane::commands
