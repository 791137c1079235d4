// The trace of a run: file lines through jumps, calls, X and long lines;
// answers; and a run whose output does not change when it is traced.
#include <gtest/gtest.h>

#include <string>

#include "support/run_text.h"

namespace orvane::testing {
namespace {

// These tests run small programs through run_text and compare the trace it returns, mostly as one
// exact string, so the order of lines counts as much as their text. A trace line starts with the
// file name and line number, followed by the statement, by "> " and an answer, or by "-> " and an
// effect; plus signs mark nesting under X. The helper turns on both trace switches, while the last
// test sets trace alone to show what then disappears. Other tests check that tracing leaves output
// and status unchanged.
RunOptions traced() {
  RunOptions options;
  options.trace = true;
  options.trace_effects = true;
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
            "lesson.p:2: -> #N = 0\n"
            "lesson.p:5: C:#N=#N+1\n"
            "lesson.p:5: -> #N = 1\n"
            "lesson.p:6: J(#N<2):*LOOP\n"
            "lesson.p:5: C:#N=#N+1\n"
            "lesson.p:5: -> #N = 2\n"
            "lesson.p:6: J(#N<2):*LOOP\n"
            "lesson.p:6: -> skipped\n"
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
            "lesson.p:1: -> $INNER = \"T:deep \"\n"
            "lesson.p:2: C:$OUTER=X:$INNER\n"
            "lesson.p:2: -> $OUTER = \"X:$INNER \"\n"
            "lesson.p:3: X:$OUTER\n"
            "lesson.p:3: + X:$INNER \n"
            "lesson.p:3: ++ T:deep \n"
            "lesson.p:4: X:   \n");
}

TEST(Trace, ShowsAnswersAndTheEndOfInput) {
  const RunResult run =
      run_text("A:$NAME\nA:#AGE\nA:\n", "Ada\n 36\n", true, traced());
  // The blank before 36 is gone from the echoed answer. The input's final newline still leaves one
  // empty answer for the third A:, which differs from the end of input.
  EXPECT_EQ(run.trace,
            "lesson.p:1: A:$NAME\n"
            "lesson.p:1: > Ada\n"
            "lesson.p:1: -> $NAME = \"Ada\"\n"
            "lesson.p:2: A:#AGE\n"
            "lesson.p:2: > 36\n"
            "lesson.p:2: -> #AGE = 36\n"
            "lesson.p:3: A:\n"
            "lesson.p:3: > \n"
            "lesson.p:3: -> $ANSWER = \"\"\n");
  // With no input at all, both reads report the end of input, store an empty string or 0, and let
  // the program go on.
  const RunResult ended = run_text("A:\nA:#N\n", {}, true, traced());
  EXPECT_EQ(ended.trace,
            "lesson.p:1: A:\n"
            "lesson.p:1: > (end of input)\n"
            "lesson.p:1: -> $ANSWER = \"\"\n"
            "lesson.p:2: A:#N\n"
            "lesson.p:2: > (end of input)\n"
            "lesson.p:2: -> #N = 0\n");
}

TEST(Trace, KeepsTheLineOfALongLineAndOfCarriageReturnLineEnds) {
  // "T:" and 126 x's make 128 characters. The text after them runs as a statement of its own but
  // keeps line number 1.
  const std::string rest = "R:rest of the long line";
  const std::string program = "T:" + std::string(126, 'x') + rest + "\r\n" +
                              "T:next\r\n";
  const RunResult run = run_text(program, {}, true, traced());
  EXPECT_EQ(run.trace, "lesson.p:1: T:" + std::string(126, 'x') + "\n" +
                           "lesson.p:1: " + rest + "\n" +
                           "lesson.p:2: T:next\n");
}

TEST(Trace, NamesTheFileLineOfTheStatementAFatalErrorStoppedAt) {
  const std::string program = "J:*SKIP\nT:#UNSET\n*SKIP\nJ:*NOWHERE\n";
  const RunResult run = run_text(program, {}, true, traced());
  EXPECT_EQ(run.status, 9);
  EXPECT_TRUE(run.trace.ends_with(
      "lesson.p:4: J:*NOWHERE\n"
      "lesson.p:4: error 9: Unknown label `NOWHERE' (reported as orvane(2))\n"))
      << run.trace;
}

// What each statement did, where nothing else shows it: a skipped
// statement, M's word, G's draw and its range, C's string, A's number.
TEST(Trace, ShowsWhatEachStatementDid) {
  struct Case {
    std::string program;
    std::string input;
    std::string effects;  // the trace's "->" lines, in order
  };
  // Matching ignores case, and Y matches the whole word y, not yes. The G ranges agree with low +
  // r % (n + 1): 1 9 gives 1 to 10, and 10 -3 divides by -2, giving 10 to 11. Arithmetic runs left
  // to right, so 2+3*4 is 20.
  const Case cases[] = {
      {"A:\nM:no yes y\nTY:right\nTN:wrong\n", "Y\n",
       "-> $ANSWER = \"Y\"|-> matched word 3 (y): #MATCHED = 1, #WHICH = 3|"
       "-> skipped|"},
      {"A:\nM:no\nTY:right\n", "yes\n",
       "-> $ANSWER = \"yes\"|-> no match: #MATCHED = 0, #WHICH = 0|-> skipped|"},
      {"G:#A 1 9\n", "", "-> #A = 9 (drawn from 1 to 10)|"},
      {"G:#A 5 -1\nG:#B 10 -3\n", "",
       "-> #A = 5 (drawn from 5 to 5)|-> #B = 10 (drawn from 10 to 11)|"},
      {"C:$S=a  b\nC:#N=2+3*4\nC(#N=1):#N=0\n", "",
       "-> $S = \"a b \"|-> #N = 20|-> skipped|"},
      {"A:#AGE\n", "42 apples\n", "-> #AGE = 42|"},
      {"X:C:#Y=7\n", "", "+ -> #Y = 7|"},
  };
  for (const Case& c : cases) {
    RunOptions options = traced();
    // A fixed seed makes the values drawn by G repeatable, so they can be expected exactly.
    options.seed = 1;
    const RunResult run = run_text(c.program, c.input, true, options);
    std::string effects;
    std::size_t from = 0;
    for (std::size_t end = run.trace.find('\n'); end != std::string::npos;
         from = end + 1, end = run.trace.find('\n', from)) {
      const std::string line = run.trace.substr(from, end - from);
      const std::size_t arrow = line.find("-> ");
      // A nested effect also contains "-> ", so this form is tested first; otherwise its plus sign
      // would be cut off. Adding 2 skips the colon and blank, leaving "+ -> #Y = 7".
      const std::size_t plus = line.find(": + -> ");
      if (plus != std::string::npos) {
        effects += line.substr(plus + 2) + "|";
      } else if (arrow != std::string::npos) {
        effects += line.substr(arrow) + "|";
      }
    }
    EXPECT_EQ(effects, c.effects) << c.program << run.trace;
  }
}

TEST(Trace, LeavesTheOutputAndStatusAsTheyAre) {
  // The second program runs its own answer through X, so the typed T:typed becomes a statement.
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
    // Without this check, the comparisons would also pass if tracing had never been switched on.
    EXPECT_FALSE(traced_run.trace.empty());
  }
}

// Without trace_effects (the page's trace), statements and answers alone.
TEST(Trace, ShowsStatementsAndAnswersAloneWithoutEffects) {
  RunOptions options;
  options.trace = true;
  const RunResult run =
      run_text("A:$NAME\nC(1=2):#X=1\nJ:*NOWHERE\n", "Ada\n", true, options);
  EXPECT_EQ(run.trace,
            "lesson.p:1: A:$NAME\n"
            "lesson.p:1: > Ada\n"
            "lesson.p:2: C(1=2):#X=1\n"
            "lesson.p:3: J:*NOWHERE\n");
}

}  // namespace
}  // namespace orvane::testing
