// dispatch.h - running a parsed statement: its gate, then its command.
//
// Every statement of a command passes its gate before its command runs
// (syntax/command_table.h): the conditioner is tested, except that A drops
// input left over from an earlier answer first, even when its conditioner
// then skips it, and R is a remark that does not even test its
// conditioner. The conditioner and the operands are parsed only when the
// run reaches them, and only once for a statement run again.
#pragma once

#include "commands/commands.h"
#include "core/hot_path.h"
#include "expr/condition.h"
#include "interpreter/interpreter.h"
#include "run/state.h"
#include "syntax/command_table.h"
#include "syntax/statement.h"

namespace orvane {

// The one place that pairs each command letter with its function.
ORVANE_HOT void run_command(State& state, char letter,
                                               syntax::Statement& statement) {
  switch (letter) {
    case 'A': commands::accept(state, statement); return;
    case 'C': commands::compute(state, statement); return;
    case 'D': commands::dump(state, statement); return;
    case 'E': commands::end_or_return(state, statement); return;
    case 'G': commands::draw_random(state, statement); return;
    case 'J': commands::jump(state, statement); return;
    case 'M': commands::match(state, statement); return;
    case 'N': commands::no(state, statement); return;
    case 'R': commands::remark(state, statement); return;
    case 'S': commands::shell(state, statement); return;
    case 'T': commands::type(state, statement); return;
    case 'U': commands::use(state, statement); return;
    case 'X': commands::execute(state, statement); return;
    case 'Y': commands::yes(state, statement); return;
    default: return;  // the parse gives no other letter
  }
}

// What a command's gate does before its conditioner is tested: false for a
// remark, which tests nothing and does nothing; A drops pending input here.
inline bool open_gate(State& state, syntax::Gate gate) {
  if (gate == syntax::Gate::kNone) return false;
  if (gate == syntax::Gate::kDropInputThenTest) {
    state.host.discard_pending_input();
  }
  return true;
}

// What a plain run tells about its statements: nothing. The watched run
// (run/watch.h) takes the same steps with a Watch in its place, so the
// plain run is compiled without a single call or test for it.
struct Unwatched {
  static void taken(State&, const syntax::Statement&) {}
  static void skipped(State&, const syntax::Statement&) {}
  static void ran(State&, const syntax::Statement&, char) {}
  ORVANE_HOT static void command(State& state, char letter,
                                 syntax::Statement& statement) {
    run_command(state, letter, statement);
  }
};

// Runs `statement`, parsed at least to its head: nothing for a blank line
// or a label (the pre-scan collected the labels), a report for an unknown
// command, else its command, or for a continuation the command run last.
// `last` is set before the gate, whether the command then runs or not.
// `watch` hears of the conditioner's outcome and runs the command.
template <class Watcher>
ORVANE_HOT void run_statement_watched_by(State& state,
                                         syntax::Statement& statement,
                                         Watcher& watch) {
  char letter = statement.letter;
  switch (statement.kind) {
    case syntax::Kind::kBlank:
    case syntax::Kind::kLabel:
      return;
    case syntax::Kind::kUnknown:
      report_error(state, ErrorCode::kUnknownCommand,
                   statement.view(statement.written));
      return;
    case syntax::Kind::kContinuation:
      if (state.last == 0) return;  // nothing to continue yet
      letter = state.last;
      break;
    case syntax::Kind::kCommand:
      state.last = letter;
      break;
  }
  if (!open_gate(state, syntax::command_info(letter).gate)) return;
  if (!statement.conditioner.empty()) {
    if (!statement.conditioner_read) syntax::parse_conditioner(statement);
    if (!expr::test(state.variables, statement)) {
      watch.skipped(state, statement);
      return;
    }
    watch.taken(state, statement);
  }
  if (statement.operands_for != letter) syntax::parse_operands(statement, letter);
  watch.command(state, letter, statement);
  watch.ran(state, statement, letter);
}

// The plain run of a statement.
ORVANE_HOT void run_statement(State& state, syntax::Statement& statement) {
  Unwatched nobody;
  run_statement_watched_by(state, statement, nobody);
}

// The watched run of a statement (watched_dispatch.cpp): the same steps,
// each told to the watch. It is compiled apart from the line loop, whose
// inlining depends on the size of the unit it is compiled in.
void run_watched_statement(State& state, syntax::Statement& statement,
                           Watch& watch);

}  // namespace orvane
