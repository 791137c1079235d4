// command_line.h - the orvane command's arguments, read into one plain
// struct, and the texts that describe them.
//
// The options follow the conventions of GNU getopt_long: short options,
// which may be bundled ("-te"); long options, whose value follows as the
// next argument or after "=" ("--seed 7", "--seed=7"); options and lessons
// in any order; and "--", after which every argument is a lesson ("-" alone
// is a lesson too). Long names are written out in full: a prefix that
// names one option today could name two tomorrow. Reading prints nothing:
// main prints what the result asks for.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/check_options.h"
#include "run/state.h"

namespace orvane::cli {

// The exit status of a usage error, EX_USAGE of sysexits.h: above every
// error number, so that a script can tell the two apart.
inline constexpr int kUsageErrorStatus = 64;

enum class Action {
  kBanner,      // no argument at all: the banner and the usage
  kHelp,        // --help
  kVersion,     // --version
  kRun,         // run lessons.front()
  kCheck,       // check every lesson, run nothing
  kTest,        // replay sessions: lessons.front(), sessions in `testing`
  kUsageError,  // `error` says what is wrong
};

// The options for testing lessons: --test, --record, --answers,
// --coverage and --max-statements.
struct LessonTesting {
  enum class Coverage { kNone, kSummary, kAnnotated, kJson };
  std::vector<std::string> sessions;  // kTest: what follows the lesson
  std::string record;                 // the session file to write, if any
  std::string answers;                // the file of answers, if any
  Coverage coverage = Coverage::kNone;
  std::uint64_t max_statements = 0;   // 0: the default
};

struct CommandLine {
  Action action = Action::kBanner;
  RunOptions options;
  CheckOptions check_options;        // with --check
  LessonTesting testing;
  std::vector<std::string> lessons;  // as given, ".p" not added
  std::string error;                 // one line, without the command's name
};

// Reads the arguments that follow the command's name. --help and --version
// take effect where they stand, and the first error stops the reading: what
// follows either is not looked at.
[[nodiscard]] CommandLine read_command_line(
    std::span<const std::string_view> arguments);

// The usage, every option and the exit statuses, for --help.
void print_help(std::ostream& out, std::string_view invoked_as);

// The usage error in one line, then the usage and where to find more.
void print_usage_error(std::ostream& err, std::string_view invoked_as,
                       std::string_view error);

// "orvane" and the version, for --version.
void print_version(std::ostream& out);

}  // namespace orvane::cli
