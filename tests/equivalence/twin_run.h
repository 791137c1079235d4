// twin_run.h - one lesson run with the line loop's memory of statements and
// without it, and the two runs compared.
//
// The memory (RunOptions::remember_statements) must change nothing a run
// shows: standard output, the trace, the exit status, the fatal error's
// line count and text, and what the run leaves behind (its line count and
// its variables). A lesson is run four times, in this process: untraced
// and traced, each without and with the memory; each pair must agree in
// every part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/state.h"

namespace orvane::equivalence {

// Line reads after which a run ends as if its file had ended, unless the
// caller chooses another budget.
inline constexpr std::uint64_t kLineReadBudget = 20'000;

// The seed of G in every run that is not given one.
inline constexpr std::uint32_t kSeed = 20'240'601;

// A lesson file and what is typed to it.
struct LessonRun {
  std::string program_path;
  std::string answers;
  bool answers_through_pipe = false;
  // The run's options; the comparison sets remember_statements and trace
  // itself, and never lets S run a command.
  RunOptions options = default_options();

  static RunOptions default_options() {
    RunOptions options;
    options.max_line_reads = kLineReadBudget;
    options.allow_commands = false;
    options.seed = kSeed;
    return options;
  }
};

// All a run shows of itself.
struct Outcome {
  std::string output;  // standard output
  std::string trace;   // standard error of a traced run, else empty
  int status = 0;      // the exit status: the fatal error's number, or 0
  long long fatal_line = 0;
  std::string fatal_info;
  int commands_requested = 0;
  // The line count and every variable with its string and number, in the
  // order they were created, when the run was over.
  std::string final_state;
  // The text of an exception other than the fatal error that ended the
  // run; empty when there was none, as there must be.
  std::string unexpected_exception;
};

Outcome run_once(const LessonRun& lesson, const RunOptions& options);

// The names of the parts in which two outcomes differ ("output", "trace",
// "status", ...), in a fixed order; empty when they agree.
std::vector<std::string> differing_parts(const Outcome& first,
                                         const Outcome& second);

// Both outcomes, part by part where they differ, each text part shown
// around its first difference. `first_name` and `second_name` say which
// run each is.
std::string describe_differences(const Outcome& first, const Outcome& second,
                                 const std::string& first_name,
                                 const std::string& second_name);

// Runs the lesson untraced and traced, each without and with the memory,
// and returns a report of every difference and of any exception other
// than the fatal error; empty when there is nothing to report.
std::string compare_memory_off_and_on(const LessonRun& lesson);

// `bytes` with control characters and bytes above 0x7e shown as escapes
// (\r, \t, \0, \xHH); line feeds stay.
std::string visible(const std::string& bytes);

}  // namespace orvane::equivalence
