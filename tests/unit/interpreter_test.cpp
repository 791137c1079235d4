// Whole programs run in memory: many runs in one process, input kinds, and
// the paths that golden programs cannot reach.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "support/memory_host.h"
#include "support/run_text.h"

namespace orvane::testing {
namespace {

TEST(Interpreter, ManyRunsInOneProcessShareNothing) {
  for (int i = 0; i < 3; ++i) {
    const RunResult first = run_text("C:#N=#N+1\n");
    EXPECT_EQ(first.status, 6);
    EXPECT_EQ(first.output, "\norvane(1): Fatal Error - Unknown variable `#N'\n");
    const RunResult second = run_text("C:#N=41\nC:#N=#N+1\nT:#N\n");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.output, "\n42\n");
  }
}

TEST(Interpreter, NumericAnswerThenTextAnswerFromFileAndFromPipe) {
  const char* program = "A:#N\nA:$S\nT:#N |$S |\n";
  const RunResult file = run_text(program, "42 apples\nyes\n", true);
  EXPECT_EQ(file.output, "\n> > 42 | apples |\n");
  const RunResult pipe = run_text(program, "42 apples\nyes\n", false);
  EXPECT_EQ(pipe.output, "\n> > 42 |yes |\n");
}

TEST(Interpreter, ShellCommandsGoThroughTheHost) {
  const RunResult result = run_text("C:$C=echo hi\nS:$C\nS:  ls -l  \nS:\n");
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> expected = {"echo hi ", "ls -l", ""};
  EXPECT_EQ(result.commands, expected);
}

TEST(Interpreter, RandomDrawsDifferWithinOneRun) {
  // The seed is always the same in MemoryHost, so only a generator that
  // moves on from draw to draw can give different draws.
  std::string program;
  for (int i = 0; i < 20; ++i) program += "G:#D 1 5\nT:#D\n";
  const RunResult result = run_text(program);
  ASSERT_EQ(result.status, 0);
  std::set<std::string> seen;
  std::size_t from = 1;
  while (from < result.output.size()) {
    const std::size_t end = result.output.find('\n', from);
    const std::string value = result.output.substr(from, end - from);
    const int n = std::stoi(value);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 6);
    seen.insert(value);
    from = end + 1;
  }
  EXPECT_GT(seen.size(), 2U);
}

TEST(Interpreter, TheRunsSeedDecidesTheDraws) {
  const std::string program = "G:#A 0 32767\nG:#B 0 32767\nT:#A #B\n";
  const auto draws = [&](std::optional<std::uint32_t> seed) {
    RunOptions options;
    options.seed = seed;
    return run_text(program, {}, true, options).output;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
  EXPECT_EQ(draws(std::nullopt), draws(MemoryHost().seed));  // the host's
}

TEST(Interpreter, RefusedShellReachesNoHostCommand) {
  RunOptions options;
  options.refuse_shell = true;
  for (const char* program : {"S:echo hi\nT:after\n", "X:S:echo hi\n",
                              "C:$C=S:echo\nX:$C\n"}) {
    const RunResult result = run_text(program, {}, true, options);
    EXPECT_EQ(result.status, 14) << program;
    EXPECT_TRUE(result.commands.empty()) << program;
    EXPECT_TRUE(result.output.ends_with(
        "): Fatal Error - Shell commands are disabled\n"))
        << program;
  }
}

TEST(Interpreter, AnswersAreEchoedWhereNoConsoleShowsThem) {
  struct Case {
    bool input_is_file;
    bool console;
    bool echo;
    std::string_view output;
  };
  const std::string program = "A:$S\nA:#N\nA:$T\nT:[$S |#N |$T ]\n";
  const std::string input = "one two\r\n -12 rest\n";
  const Case cases[] = {
      {true, false, true, "\n> one two\n> -12\n>  rest\n[one two |-12 | rest ]\n"},
      {false, false, true, "\n> one two\n> -12\n> [one two |-12 | ]\n"},
      {false, true, true, "\n> > > [one two |-12 | ]\n"},
      {true, false, false, "\n> > > [one two |-12 | rest ]\n"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.echo_answers = c.echo;
    const RunResult result =
        run_text(program, input, c.input_is_file, options, c.console);
    EXPECT_EQ(result.output, c.output)
        << c.input_is_file << c.console << c.echo;
  }
}

TEST(Interpreter, EndlessExecuteIsStoppedAtItsDepthLimit) {
  const RunResult result = run_text("C:$X=X:$X\nX:$X\n");
  EXPECT_EQ(result.status, 11);
  EXPECT_EQ(result.output,
            "\norvane(2): Fatal Error - Statements nested too deeply\n");
}

// A loop over far more of the file than the memory of statements spans: the
// memory proves useless part way through and is dropped, while the
// statement it has just answered with is running, and the run goes on
// without it. The pages are visited in a fixed cycle, so the sum is known.
TEST(Interpreter, RunGoesOnWhenTheMemoryOfStatementsIsDropped) {
  constexpr int kPages = 4000;
  constexpr int kStride = 1529;
  constexpr int kJumps = 100000;
  std::string program = "R:far jumps\nC:#I=0\nC:#S=0\nJ:*PAGE0\n";
  for (int k = 0; k < kPages; ++k) {
    program += "*PAGE" + std::to_string(k) + "\nC:#S=#S+" + std::to_string(k) +
               "%1000003\nC:#I=#I+1\nJ(#I>=" + std::to_string(kJumps) +
               "):*DONE\nJ:*PAGE" + std::to_string((k + kStride) % kPages) +
               "\n";
  }
  program += "*DONE\nT:#S #I\n";
  std::int64_t sum = 0;
  for (int visit = 0, k = 0; visit < kJumps; ++visit, k = (k + kStride) % kPages) {
    sum = (sum + k) % 1000003;
  }
  const std::string expected =
      "\n" + std::to_string(sum) + " " + std::to_string(kJumps) + "\n";
  RunOptions without_memory;
  without_memory.remember_statements = false;
  EXPECT_EQ(run_text(program).output, expected);
  EXPECT_EQ(run_text(program, {}, true, without_memory).output, expected);
}

}  // namespace
}  // namespace orvane::testing
