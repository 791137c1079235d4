// The command line: options, lessons and usage errors, one row per case.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace orvane::cli {
namespace {

// `flags` names the run options that are on: t (trace), e (echo), n (no
// shell).
struct Case {
  // Views of string literals, which live as long as the program, so a row can be kept without
  // copying the text.
  std::vector<std::string_view> arguments;
  Action action;
  std::vector<std::string> lessons;
  std::string_view flags = {};
  // Optional, to tell a seed of 0 from no seed at all: "--seed=0" expects 0U, and rows without the
  // option expect no value.
  std::optional<std::uint32_t> seed = {};
  std::string_view error = {};  // the one-line message of a usage error
};

// The letters come out in the fixed order t, e, n, whatever the order on the command line. That is
// why "-et" is expected as "te", and why an option given twice shows once.
std::string flags_of(const RunOptions& options) {
  std::string flags;
  if (options.trace) flags += 't';
  if (options.echo_answers) flags += 'e';
  if (options.refuse_shell) flags += 'n';
  return flags;
}

TEST(CommandLine, ReadsOptionsAndLessons) {
  // Arguments are read from left to right. An option that ends the reading keeps what came before
  // it: "a.p --help" still lists a.p, while "--help --bogus" never gets to the unknown option.
  // Where --seed is repeated the last one counts, so 1 and then 2 gives 2.
  const Case cases[] = {
      {{}, Action::kBanner, {}},
      {{"a.p"}, Action::kRun, {"a.p"}},
      {{"a"}, Action::kRun, {"a"}},
      {{"-h"}, Action::kHelp, {}},
      {{"--help"}, Action::kHelp, {}},
      {{"-V"}, Action::kVersion, {}},
      {{"--version"}, Action::kVersion, {}},
      {{"a.p", "--help"}, Action::kHelp, {"a.p"}},
      // The first of --help, --version and an error decides.
      {{"--help", "--bogus"}, Action::kHelp, {}},
      {{"--version", "--help"}, Action::kVersion, {}},
      {{"--bogus", "--help"}, Action::kUsageError, {}, "", {},
       "unknown option '--bogus'"},
      {{"-t", "a.p"}, Action::kRun, {"a.p"}, "t"},
      {{"--trace", "a.p"}, Action::kRun, {"a.p"}, "t"},
      {{"a.p", "-e"}, Action::kRun, {"a.p"}, "e"},
      {{"-te", "a.p"}, Action::kRun, {"a.p"}, "te"},
      {{"-et", "--echo", "a.p"}, Action::kRun, {"a.p"}, "te"},
      {{"--no-shell", "a.p"}, Action::kRun, {"a.p"}, "n"},
      {{"--seed", "42", "a.p"}, Action::kRun, {"a.p"}, "", 42U},
      {{"--seed=42", "a.p"}, Action::kRun, {"a.p"}, "", 42U},
      {{"--seed=0", "a.p"}, Action::kRun, {"a.p"}, "", 0U},
      {{"--seed=007", "a.p"}, Action::kRun, {"a.p"}, "", 7U},
      {{"--seed=4294967295", "a.p"}, Action::kRun, {"a.p"}, "", 4294967295U},
      {{"--seed=1", "--seed=2", "a.p"}, Action::kRun, {"a.p"}, "", 2U},
      // The value of --seed is the next argument, whatever it looks like.
      {{"--seed", "--help"}, Action::kUsageError, {}, "", {},
       "invalid seed '--help': give a whole number from 0 to 4294967295"},
      {{"-c", "a.p", "b.p"}, Action::kCheck, {"a.p", "b.p"}},
      {{"a.p", "--check", "b"}, Action::kCheck, {"a.p", "b"}},
      {{"--check", "-t", "a.p"}, Action::kCheck, {"a.p"}, "t"},
      // After "--" everything is a lesson; "-" alone is a lesson anyway.
      {{"--", "-t"}, Action::kRun, {"-t"}},
      {{"-t", "--", "--help"}, Action::kRun, {"--help"}, "t"},
      {{"-"}, Action::kRun, {"-"}},
      {{"-c", "--", "-a", "--"}, Action::kCheck, {"-a", "--"}},
  };
  for (const Case& c : cases) {
    const CommandLine line = read_command_line(c.arguments);
    // The arguments are joined to label a failure, because the rows have no names of their own.
    std::string shown;
    for (const std::string_view argument : c.arguments) {
      shown += " ";
      shown += argument;
    }
    EXPECT_EQ(line.action, c.action) << shown << ": " << line.error;
    EXPECT_EQ(line.lessons, c.lessons) << shown;
    EXPECT_EQ(flags_of(line.options), c.flags) << shown;
    EXPECT_EQ(line.options.seed, c.seed) << shown;
    // Rows that succeed leave `error` at its empty default, so this also checks that no message is
    // set without a usage error.
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

TEST(CommandLine, UsageErrors) {
  struct ErrorCase {
    std::vector<std::string_view> arguments;
    std::string_view error;
  };
  // The seeds stand at the edges of 32 bits: 4294967295 is accepted in the test above, and
  // 4294967296, one more, is refused here. The value with 23 digits would overflow 64 bits as
  // well, so it has to be refused and not wrapped round. A sign, a blank or a trailing letter
  // makes a number invalid too. In "-tx" the letters are read one by one, so the message names -x
  // alone.
  const ErrorCase cases[] = {
      {{"--bogus", "a.p"}, "unknown option '--bogus'"},
      {{"-x", "a.p"}, "unknown option '-x'"},
      {{"-tx", "a.p"}, "unknown option '-x'"},
      {{"--=1", "a.p"}, "unknown option '--=1'"},
      {{"---help"}, "unknown option '---help'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"--vers"}, "unknown option '--vers'"},  // names are written in full
      {{"--no", "a.p"}, "unknown option '--no'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--trace=1", "a.p"}, "option '--trace' takes no value"},
      {{"a.p", "--seed"}, "option '--seed' needs a value: --seed N"},
      {{"--seed=", "a.p"},
       "invalid seed '': give a whole number from 0 to 4294967295"},
      {{"--seed=-1", "a.p"},
       "invalid seed '-1': give a whole number from 0 to 4294967295"},
      {{"--seed=+1", "a.p"},
       "invalid seed '+1': give a whole number from 0 to 4294967295"},
      {{"--seed= 1", "a.p"},
       "invalid seed ' 1': give a whole number from 0 to 4294967295"},
      {{"--seed=1x", "a.p"},
       "invalid seed '1x': give a whole number from 0 to 4294967295"},
      {{"--seed=4294967296", "a.p"},
       "invalid seed '4294967296': give a whole number from 0 to 4294967295"},
      {{"--seed=99999999999999999999999", "a.p"},
       "invalid seed '99999999999999999999999': give a whole number from 0 "
       "to 4294967295"},
      {{"-t"}, "no lesson given"},
      {{"--"}, "no lesson given"},
      {{"a.p", "b.p"}, "one lesson is run at a time; 'b.p' is one too many"},
      {{"a.p", "--", "b.p"},
       "one lesson is run at a time; 'b.p' is one too many"},
      {{"-c"}, "--check needs at least one lesson"},
      {{"--check", "--"}, "--check needs at least one lesson"},
  };
  for (const ErrorCase& c : cases) {
    const CommandLine line = read_command_line(c.arguments);
    // The message labels the failure, as it differs enough from row to row to find the case.
    EXPECT_EQ(line.action, Action::kUsageError) << c.error;
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(CommandLine, UsageErrorTextEndsWithTheUsage) {
  std::ostringstream err;
  print_usage_error(err, "orvane", "unknown option '--bogus'");
  // The whole text is compared, line ends included, so a change to the usage lines has to be made
  // here too.
  EXPECT_EQ(err.str(),
            "orvane: unknown option '--bogus'\n"
            "Usage: orvane [OPTION]... LESSON[.p]\n"
            "       orvane --check LESSON[.p]...\n"
            "       orvane --test LESSON[.p] SESSION...\n"
            "Try 'orvane --help' for more information.\n");
}

// The options for testing lessons, and the ones they do not go with.
TEST(CommandLine, ReadsTheOptionsForTestingLessons) {
  using Coverage = LessonTesting::Coverage;
  // The defaults are what an option leaves behind when it is not given, so a row spells out only
  // the fields up to the last one it cares about.
  struct Row {
    std::vector<std::string_view> arguments;
    Action action;
    std::vector<std::string> sessions = {};
    std::string_view record = {};
    std::string_view answers = {};
    Coverage coverage = Coverage::kNone;
    // 0 stands for an option that was not given, and "--max-statements=0" is refused below, so the
    // two cannot be confused.
    std::uint64_t max_statements = 0;
    std::string_view error = {};
  };
  // With --test the first plain argument is the lesson and the rest are sessions, wherever the
  // option itself stands. --coverage takes a value only after "=", so in "--coverage a.p" the a.p
  // stays the lesson and the form is the summary. --record does take the next argument, which is
  // why "--record a.p" ends with no lesson given.
  const Row rows[] = {
      {{"--test", "a.p", "s1", "dir"}, Action::kTest, {"s1", "dir"}},
      {{"a.p", "--test", "s1", "--max-statements", "9"}, Action::kTest, {"s1"},
       {}, {}, Coverage::kNone, 9},
      {{"--test", "--coverage", "a.p", "s"}, Action::kTest, {"s"}, {}, {},
       Coverage::kSummary},
      {{"--coverage=json", "a.p"}, Action::kRun, {}, {}, {}, Coverage::kJson},
      {{"--coverage=annotated", "a.p"}, Action::kRun, {}, {}, {},
       Coverage::kAnnotated},
      {{"--record", "s", "--answers=f", "a.p"}, Action::kRun, {}, "s", "f"},
      {{"--coverage=html", "a.p"}, Action::kUsageError, {}, {}, {},
       Coverage::kNone, 0,
       "invalid coverage form 'html': give summary, annotated or json"},
      {{"--test", "a.p"}, Action::kUsageError, {}, {}, {}, Coverage::kNone, 0,
       "--test needs at least one session after the lesson"},
      {{"--test"}, Action::kUsageError, {}, {}, {}, Coverage::kNone, 0,
       "--test needs a lesson and its sessions"},
      {{"--test", "--record=s", "a.p", "t"}, Action::kUsageError, {}, {}, {},
       Coverage::kNone, 0,
       "--test takes its answers from the sessions: no --record or --answers "
       "beside it"},
      {{"--max-statements=5", "a.p"}, Action::kUsageError, {}, {}, {},
       Coverage::kNone, 0, "--max-statements bounds the runs of --test only"},
      {{"--test", "--max-statements=0", "a.p", "s"}, Action::kUsageError, {},
       {}, {}, Coverage::kNone, 0,
       "invalid statement count '0': give a whole number from 1 to 4294967295"},
      {{"--check", "--coverage", "a.p"}, Action::kUsageError, {}, {}, {},
       Coverage::kNone, 0, "--check runs nothing: it takes no option that runs"},
      {{"--record", "a.p"}, Action::kUsageError, {}, {}, {}, Coverage::kNone, 0,
       "no lesson given"},
  };
  for (const Row& row : rows) {
    const CommandLine line = read_command_line(row.arguments);
    std::string shown;
    for (const std::string_view argument : row.arguments) {
      shown += std::string(argument) + " ";
    }
    // The message is added to the label, so an unexpected usage error explains itself.
    EXPECT_EQ(line.action, row.action) << shown << line.error;
    EXPECT_EQ(line.error, row.error) << shown;
    // After a usage error only the action and the message are compared; the rows say nothing about
    // what the other fields hold by then.
    if (line.action == Action::kUsageError) continue;
    EXPECT_EQ(line.testing.sessions, row.sessions) << shown;
    EXPECT_EQ(line.testing.record, row.record) << shown;
    EXPECT_EQ(line.testing.answers, row.answers) << shown;
    EXPECT_EQ(line.testing.coverage, row.coverage) << shown;
    EXPECT_EQ(line.testing.max_statements, row.max_statements) << shown;
    // Holds for each row that gets this far, and proves that sessions are not counted among the
    // lessons.
    EXPECT_EQ(line.lessons, std::vector<std::string>{"a.p"}) << shown;
  }
}

}  // namespace
}  // namespace orvane::cli
