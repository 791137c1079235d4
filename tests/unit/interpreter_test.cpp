// Whole programs run in memory: many runs in one process, input kinds, and
// the paths that golden programs cannot reach.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "test_host.h"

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

TEST(Interpreter, RandomDrawsDifferWithinOneSecond) {
  // The clock stands still in MemoryHost, so only a per-run generator can
  // give different draws.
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

TEST(Interpreter, EndlessExecuteIsStoppedAtItsDepthLimit) {
  const RunResult result = run_text("C:$X=X:$X\nX:$X\n");
  EXPECT_EQ(result.status, 11);
  EXPECT_EQ(result.output,
            "\norvane(2): Fatal Error - Statements nested too deeply\n");
}

}  // namespace
}  // namespace orvane::testing
