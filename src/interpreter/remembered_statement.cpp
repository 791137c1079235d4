// remembered_statement.cpp - a statement of the file as the line loop
// learned it, ready to run again.
#include "interpreter/remembered_statement.h"

#include "commands/operands.h"

namespace orvane {

RememberedStatement::RememberedStatement(std::string_view piece,
                                         symbols::Labels& labels)
    : text_(piece) {
  const Classified read = classify(text_);
  switch (read.kind) {
    case StatementKind::kBlank:
    case StatementKind::kLabel:
      action_ = Action::kNothing;
      return;
    case StatementKind::kContinuation:  // runs whatever command ran last
    case StatementKind::kUnknown:
      action_ = Action::kDispatch;
      return;
    case StatementKind::kCommand:
      learn_command(read, labels);
      return;
  }
}

void RememberedStatement::learn_command(const Classified& read,
                                        symbols::Labels& labels) {
  command_ = command_for(read.letter);
  action_ = Action::kCommand;
  const SplitStatement parts = split(read.statement);
  command_text_ = parts.text;
  if (!parts.conditioner.empty() && command_.gate != Gate::kNone) {
    condition_.emplace(parts.conditioner);
  }
  switch (read.letter) {
    case 'C': {
      const commands::Assignment assignment =
          commands::read_assignment(command_text_);
      if (assignment.builds_string) return;
      action_ = Action::kComputeNumber;
      value_ = expr::PreparedExpression(assignment.value);
      target_ = assignment.target;
      return;
    }
    case 'J':
    case 'U': {
      // An unknown label stays with the command, which reports it.
      const auto position =
          labels.find(symbols::label_named_by(command_text_));
      if (!position) return;
      label_position_ = *position;
      action_ = read.letter == 'J' ? Action::kJump : Action::kCall;
      return;
    }
    default:
      return;
  }
}

// A and R, whose gates are not the usual one (dispatch.h).
void RememberedStatement::run_ungated(State& state) {
  if (!open_gate(state, command_.gate)) return;
  if (condition_ && !condition_->test(state.variables)) return;
  command_.run(state, command_text_);
}

}  // namespace orvane
