// flow.cpp - E, and what J and U do when their label is unknown.
#include <string>

#include "commands/commands.h"
#include "commands/flow.h"
#include "core/errors.h"
#include "text/letter_case.h"

namespace orvane::commands {

void fail_unknown_label(std::string_view name) {
  std::string normalised;
  text::normalise_name(name, normalised);
  fail(ErrorCode::kUnknownLabel, normalised);
}

void end_or_return(State& state, syntax::Statement&) {
  if (state.return_stack.empty()) {
    state.ended = true;
    return;
  }
  state.program->seek(state.return_stack.back());
  state.return_stack.pop_back();
}

}  // namespace orvane::commands
