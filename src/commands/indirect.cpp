// indirect.cpp - X, S and D: statements held in variables, host commands
// and the dump of labels and variables; and R, the remark.
#include <string>

#include "commands/commands.h"
#include "commands/indirect_text.h"
#include "core/errors.h"
#include "core/output.h"
#include "symbols/variables.h"
#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::commands {
namespace {

constexpr std::string_view kRule =
    "=============================================================================="
    "\n";

void dump_labels(State& state) {
  Host& out = state.host;
  out.write("Label Dump:\n");
  const auto labels = state.labels.in_definition_order();
  for (std::size_t index = 0; index < labels.size(); ++index) {
    out.write(labels[index].name);
    out.write(" : ");
    write_number(out, state.labels.position_at(index));
    out.write("\n");
  }
}

void dump_variables(State& state) {
  Host& out = state.host;
  out.write("Variable Dump:\n");
  const symbols::Variables& variables = state.variables;
  for (std::size_t index = 0; index < variables.size(); ++index) {
    const symbols::Variable& variable = variables.at(index);
    out.write(variable.name);
    out.write(" : ");
    if (!variable.name.empty() && variable.name.front() == '$') {
      out.write(variable.text);
    } else {
      write_number(out, state.variables.number_at(index));
    }
    out.write("\n");
  }
}

// Keeps the X nesting count right however the executed statement ends.
class ExecuteLevel {
 public:
  explicit ExecuteLevel(State& state) : state_(state) {
    if (state_.execute_depth >= syntax::kMaxExecuteDepth) {
      fail(ErrorCode::kNestedTooDeeply);
    }
    ++state_.execute_depth;
  }
  ~ExecuteLevel() { --state_.execute_depth; }
  ExecuteLevel(const ExecuteLevel&) = delete;
  ExecuteLevel& operator=(const ExecuteLevel&) = delete;

 private:
  State& state_;
};

}  // namespace

// The statement runs as if it were a line of the program: it sets `last`,
// and its errors report the line count of the X.
void execute(State& state, syntax::Statement& statement) {
  const std::string executed = resolve_indirect_text(state.variables, statement);
  const ExecuteLevel level(state);
  state.run_statement_text(state, executed);
}

void shell(State& state, syntax::Statement& statement) {
  if (state.options.refuse_shell) fail(ErrorCode::kShellDisabled);
  const std::string command = resolve_indirect_text(state.variables, statement);
  if (!state.options.allow_commands) return;
  state.host.run_command(command);
  // The command may have changed the program file itself.
  state.program->drop_blocks();
}

// Each L of the text (either case) dumps the labels, each V the variables,
// in the order the letters stand; other characters do nothing.
void dump(State& state, syntax::Statement& statement) {
  state.host.write(kRule);
  for (const char c : statement.view(statement.body)) {
    const char letter = text::to_upper(c);
    if (letter == 'L') dump_labels(state);
    if (letter == 'V') dump_variables(state);
  }
  state.host.write(kRule);
}

void remark(State&, syntax::Statement&) {}

}  // namespace orvane::commands
