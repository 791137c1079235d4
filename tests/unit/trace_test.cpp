// The trace of a run: file lines through jumps, calls, X and long lines;
// answers; and a run whose output does not change when it is traced.
#include <gtest/gtest.h>

#include <string>

#include "support/run_text.h"

namespace orvane::testing {
namespace {

RunOptions traced() {
  RunOptions options;
  options.trace = true;
  return options;
}

TEST(Trace, ShowsEachStatementWithItsFileLineThroughJumpsAndCalls) {
  const std::string program =
      "R:count\n"          // 1
      "C:#N=0\n"           // 2
      "*LOOP\n"            // 3
      "\n"                 // 4
      "  C:#N=#N+1\n"      // 5
      "J(#N<2):*LOOP\n"    // 6
      "U:*SUB\n"           // 7
      "E:\n"               // 8
      "*SUB\n"             // 9
      "T:#N\n"             // 10
      "E:\n";              // 11
  const RunResult run = run_text(program, {}, true, traced());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "\n2\n");
  EXPECT_EQ(run.trace,
            "lesson.p:1: R:count\n"
            "lesson.p:2: C:#N=0\n"
            "lesson.p:5: C:#N=#N+1\n"
            "lesson.p:6: J(#N<2):*LOOP\n"
            "lesson.p:5: C:#N=#N+1\n"
            "lesson.p:6: J(#N<2):*LOOP\n"
            "lesson.p:7: U:*SUB\n"
            "lesson.p:10: T:#N\n"
            "lesson.p:11: E:\n"
            "lesson.p:8: E:\n");
}

TEST(Trace, MarksStatementsRunByXWithTheirLevel) {
  const std::string program =
      "C:$INNER=T:deep\n"
      "C:$OUTER=X:$INNER\n"
      "X:$OUTER\n"
      "X:   \n";
  const RunResult run = run_text(program, {}, true, traced());
  // C builds a string word by word, each followed by a blank.
  EXPECT_EQ(run.output, "\ndeep \n");
  EXPECT_EQ(run.trace,
            "lesson.p:1: C:$INNER=T:deep\n"
            "lesson.p:2: C:$OUTER=X:$INNER\n"
            "lesson.p:3: X:$OUTER\n"
            "lesson.p:3: + X:$INNER \n"
            "lesson.p:3: ++ T:deep \n"
            "lesson.p:4: X:   \n");
}

TEST(Trace, ShowsAnswersAndTheEndOfInput) {
  // The blank before 36 is not shown. After the last line feed the third A still gets an empty
  // answer, while input without a byte gives the end at once.
  const RunResult run =
      run_text("A:$NAME\nA:#AGE\nA:\n", "Ada\n 36\n", true, traced());
  EXPECT_EQ(run.trace,
            "lesson.p:1: A:$NAME\n"
            "lesson.p:1: > Ada\n"
            "lesson.p:2: A:#AGE\n"
            "lesson.p:2: > 36\n"
            "lesson.p:3: A:\n"
            "lesson.p:3: > \n");
  const RunResult ended = run_text("A:\nA:#N\n", {}, true, traced());
  EXPECT_EQ(ended.trace,
            "lesson.p:1: A:\n"
            "lesson.p:1: > (end of input)\n"
            "lesson.p:2: A:#N\n"
            "lesson.p:2: > (end of input)\n");
}

TEST(Trace, KeepsTheLineOfALongLineAndOfCarriageReturnLineEnds) {
  const std::string rest = "R:rest of the long line";
  // The first statement ends at 128 characters, "T:" and 126 x's; what follows on the same line is
  // traced as a second statement, still numbered 1. The carriage returns appear in no trace line.
  const std::string program = "T:" + std::string(126, 'x') + rest + "\r\n" +
                              "T:next\r\n";
  const RunResult run = run_text(program, {}, true, traced());
  EXPECT_EQ(run.trace, "lesson.p:1: T:" + std::string(126, 'x') + "\n" +
                           "lesson.p:1: " + rest + "\n" +
                           "lesson.p:2: T:next\n");
}

TEST(Trace, LastLineNamesTheStatementAFatalErrorStoppedAt) {
  const std::string program = "J:*SKIP\nT:#UNSET\n*SKIP\nJ:*NOWHERE\n";
  const RunResult run = run_text(program, {}, true, traced());
  EXPECT_EQ(run.status, 9);
  EXPECT_TRUE(run.trace.ends_with("lesson.p:4: J:*NOWHERE\n")) << run.trace;
}

TEST(Trace, LeavesTheOutputAndStatusAsTheyAre) {
  const std::string programs[] = {
      "C:#N=0\n*L\nC:#N=#N+1\nT:#N\nJ(#N<3):*L\n",
      "A:$X\nM:yes no\nTY:#WHICH\nX:$X\n",
      "T:a\nT:#NOPE\n",
  };
  for (const std::string& program : programs) {
    const RunResult plain = run_text(program, "T:typed\n");
    const RunResult traced_run = run_text(program, "T:typed\n", true, traced());
    EXPECT_EQ(plain.output, traced_run.output) << program;
    EXPECT_EQ(plain.status, traced_run.status) << program;
    // Without this, a run in which tracing was never switched on would pass the comparisons above.
    EXPECT_FALSE(traced_run.trace.empty());
  }
}

}  // namespace
}  // namespace orvane::testing
