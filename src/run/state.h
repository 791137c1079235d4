// state.h - everything a running program can change, in one object.
//
// A run's state is passed by reference to every function that needs it;
// nothing lives at namespace scope, so one process can run many programs
// one after another (tests do). The fields are public, as the parts of the
// interpreter are the only code that sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/host.h"
#include "core/program_file.h"
#include "core/random.h"
#include "core/trace.h"
#include "run/watch.h"
#include "symbols/labels.h"
#include "symbols/variables.h"

namespace orvane {

// What the caller chooses for a run: the command line's options, and bounds
// such as the fuzzer's budget. The defaults are the dialect's own run.
struct RunOptions {
  // The run ends quietly, as if the file had ended, after this many line
  // reads; 0 means no bound.
  std::uint64_t max_line_reads = 0;
  // When false, S runs nothing and says nothing (the fuzzer's setting).
  bool allow_commands = true;
  // When true, S is fatal error 14 and runs nothing (--no-shell).
  bool refuse_shell = false;
  // G's first seed (--seed); without one, the host gives one that differs
  // from run to run.
  std::optional<std::uint32_t> seed;
  // Answers read from a file or a pipe are typed after their prompt (--echo).
  bool echo_answers = false;
  // Each statement and answer is traced to standard error (--trace).
  bool trace = false;
  // With `trace`: what each statement did follows it after "->", and a
  // fatal error is named once more at its file line (the console's
  // --trace; the page's trace shows statements and answers alone).
  bool trace_effects = false;
  // The line loop remembers what the statements it runs again and again
  // mean. Off, every statement is read from its text each time; the two
  // runs give the same output and status, which the tests compare.
  bool remember_statements = true;
  // The run is watched (run/watch.h) for these duties even when it is not
  // traced; a traced run is always watched.
  bool watched = false;
  Watch::Duties watch_duties;
};

struct State {
  static constexpr std::size_t kMaxReturnPositions = 20;

  explicit State(Host& output_host, RunOptions run_options = {})
      : host(output_host), options(run_options) {}

  Host& host;
  RunOptions options;

  std::string program_name;            // as opened, for reports
  std::optional<ProgramFile> program;  // open for the whole run

  // Line reads since the line loop began (during the pre-scan: lines read by
  // it). Shown in every report; jumps and X never change it.
  std::int64_t line = 0;
  std::uint64_t line_reads = 0;

  // Upper-case letter of the last dispatched command, 0 before the first;
  // continuation lines go to its command.
  char last = 0;

  symbols::Labels labels;
  symbols::Variables variables;

  // Return positions of open subroutine calls, the oldest first.
  std::vector<std::int64_t> return_stack;

  // A statements in a row that found the end of input instead of an
  // answer; an answer read sets it back to 0.
  int answers_at_end = 0;

  // Normalised name of the variable the last text-reading A filled; M
  // compares its value.
  std::string last_answer_name;

  // Text that C builds or A reads before it is stored, kept from statement
  // to statement so that its memory is reused.
  std::string scratch;

  Random random;

  // Only with RunOptions::trace.
  std::optional<Trace> trace;

  // Only with RunOptions::trace or RunOptions::watched.
  std::optional<Watch> watch;

  // How deeply X statements are nested right now.
  int execute_depth = 0;

  // Runs one statement as the dispatcher does; the interpreter sets it
  // before the run. X runs its statement through it, so that the commands
  // need not see the layer that dispatches them.
  void (*run_statement_text)(State& state, std::string_view statement) = nullptr;

  // Set by E with no open call: the run is over.
  bool ended = false;

  // Built in advance, as there may be no memory left to build it when it is
  // needed.
  FatalError out_of_memory{ErrorCode::kOutOfMemory, {}};
};

}  // namespace orvane
