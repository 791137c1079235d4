// Coverage counts of small lessons, each checked against a table counted
// by hand: loops, subroutines, X, continuations, conditioners both ways,
// M's words; and the reports made of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "author/coverage_report.h"
#include "run/coverage.h"
#include "support/run_text.h"
#include "support/temporary_file.h"

namespace orvane::testing {
namespace {

// The counts expected at one line.
struct Expected {
  // The expected numbers for one source line. `taken` and `skipped` are the two outcomes of its
  // conditioner, `matched` has one count for each word of an M, `missed` counts the times no word
  // matched, and `through_x` the statements an X ran on that line. The zeros let a row stop at its
  // last interesting number.
  std::int64_t line;
  std::uint64_t reached;
  std::uint64_t taken = 0;
  std::uint64_t skipped = 0;
  std::vector<std::uint64_t> matched = {};
  std::uint64_t missed = 0;
  std::uint64_t through_x = 0;
};

struct Case {
  std::string name;
  std::string lesson;
  std::vector<std::string> answers;  // one run for each
  std::vector<Expected> lines;       // every line not listed: nothing
};

// Runs the lesson once for each input and adds the counts up in one object. An empty list of
// answers would give no run at all, so lessons that ask nothing are given one empty input.
Coverage covered(const std::string& lesson,
                 const std::vector<std::string>& answers) {
  Coverage coverage;
  for (const std::string& input : answers) {
    RunOptions options;
    options.watched = true;
    // The run writes into `coverage` through this pointer, so the object is declared outside the
    // loop and outlives each run.
    options.watch_duties.coverage = &coverage;
    run_text(lesson, input, false, options, true);
    // The run does not count itself; the reports take their number of runs from here.
    ++coverage.runs;
  }
  return coverage;
}

TEST(Coverage, CountsAsCountedByHand) {
  const Case cases[] = {
      {"loop with a conditioner both ways",
       "C:#N=0\n*LOOP\nC:#N=#N+1\nT(#N=2):two\nJ(#N<3):*LOOP\nE:\n",
       {""},
       {{1, 1}, {3, 3}, {4, 3, 1, 2}, {5, 3, 2, 1}, {6, 1}}},
      {"subroutines and a line never run",
       "U:*SUB\nU:*SUB\nE:\nT:never\n*SUB\nT:in\nE:\n",
       {""},
       {{1, 1}, {2, 1}, {3, 1}, {6, 2}, {7, 2}}},
      {"M's words over two runs, Y and N, a continuation",
       "A:\nM:yes y\nTY:right\n:still\nTN:wrong\n",
       {"y\n", "no\n"},
       {{1, 2}, {2, 2, 0, 0, {0, 1}, 1}, {3, 2, 1, 1}, {4, 2}, {5, 2, 1, 1}}},
      {"a continuation runs after a skipped statement",
       "C:#A=1\nT(#A=2):no\n:yes\nR(#A=1):a remark tests nothing\n",
       {""},
       {{1, 1}, {2, 1, 0, 1}, {3, 1}, {4, 1}}},
      {"X counts at its own line, its M too",
       "C:$S=M:a b\nA:\nX:$S\nX:T:hi\nX(#MATCHED=0):T:no\n",
       {"b\n"},
       {{1, 1}, {2, 1}, {3, 1, 0, 0, {0, 1}, 0, 1}, {4, 1, 0, 0, {}, 0, 1},
        {5, 1, 0, 1}}},
      {"a jump over lines, a label and a long line",
       "J:*END\nT:skipped\n*END\nT:" + std::string(130, 'z') + "\nE:\n",
       {""},
       {{1, 1}, {4, 1}, {5, 1}}},
      {"a long line counts once, its later pieces with its first",
       "C:#A=1\nT:" + std::string(126, 'z') + "T(#A=1):again\nE:\n",
       {""},
       {{1, 1}, {2, 1}, {3, 1}}},
      {"a conditioner that stopped one run of two",
       "A:#N\nC(#N=1):#Z=0\nT(#Z=0):zero\n",
       {"1\n", "2\n"},
       {{1, 2}, {2, 2, 1, 1}, {3, 2, 1, 0}}},
  };
  for (const Case& c : cases) {
    const Coverage coverage = covered(c.lesson, c.answers);
    // The longest lesson above has 7 lines, so 8 covers them all and one line past the end. A
    // longer lesson needs a higher bound, or its last lines go unchecked.
    for (std::int64_t line = 1; line <= 8; ++line) {
      // Starts as a line with no counts and is replaced when the row lists that line, which makes
      // a count on an unlisted line a failure.
      Expected expected{line, 0};
      for (const Expected& row : c.lines) {
        if (row.line == line) expected = row;
      }
      // find gives null for a line without counts. `none`, with its zeros, then takes its place,
      // and as both are named objects the reference below binds without a copy.
      const LineCoverage* counts = coverage.find(line);
      const LineCoverage none;
      const LineCoverage& actual = counts != nullptr ? *counts : none;
      // Adds the case and the line to any failure among the six comparisons below.
      SCOPED_TRACE(c.name + ", line " + std::to_string(line));
      EXPECT_EQ(actual.reached, expected.reached);
      EXPECT_EQ(actual.taken, expected.taken);
      EXPECT_EQ(actual.skipped, expected.skipped);
      EXPECT_EQ(actual.matched, expected.matched);
      EXPECT_EQ(actual.missed, expected.missed);
      EXPECT_EQ(actual.through_x, expected.through_x);
    }
  }
}

std::string report(const std::string& lesson,
                   const std::vector<std::string>& answers,
                   author::CoverageForm form) {
  const Coverage coverage = covered(lesson, answers);
  // The run is given the lesson as text, but the report quotes source lines and reads them from a
  // file, so the same text has to be in both.
  const TemporaryFile file(lesson);
  std::ostringstream out;
  EXPECT_TRUE(author::write_coverage(out, file.path(), coverage, form));
  std::string text = out.str();
  // The temporary path differs from run to run, so it is replaced by a fixed name before
  // comparing. Searching on from `at` finds the later ones, and ends, because the shorter
  // "lesson.p" cannot contain the full path.
  for (std::size_t at = text.find(file.path()); at != std::string::npos;
       at = text.find(file.path(), at)) {
    text.replace(at, file.path().size(), "lesson.p");
  }
  return text;
}

constexpr std::string_view kQuiz =
    "*ASK\n"           // 1
    "A:\n"             // 2
    "M:yes y\n"        // 3
    "TY:right\n"       // 4
    "JN:*ASK\n"        // 5
    "E:\n"             // 6
    "*SPARE\n"         // 7
    "T:never\n";       // 8

// "yes" matches the first word at once, so TY always holds and JN never does: neither conditioner
// is seen both ways. JN still counts among the 5 statements run, since its line was reached. In
// the second report "no" sends the run round again by JN and "y" uses the second word, which
// leaves only the two lines after E.
TEST(Coverage, SummaryNamesWhatWasNeverReached) {
  EXPECT_EQ(report(std::string(kQuiz), {"yes\n"}, author::CoverageForm::kSummary),
            "lesson.p: statements 5 of 6, conditions both ways 0 of 2, "
            "labels 1 of 2 (1 run)\n"
            "lesson.p:3: M never matched its word 2 (y)\n"
            "lesson.p:3: M never failed to match\n"
            "lesson.p:4: conditioner never skipped it: TY:right\n"
            "lesson.p:5: conditioner never let it run: JN:*ASK\n"
            "lesson.p:7: label never reached: *SPARE\n"
            "lesson.p:8: never run: T:never\n");
  EXPECT_EQ(report(std::string(kQuiz), {"no\nyes\n", "y\n"},
                   author::CoverageForm::kSummary),
            "lesson.p: statements 5 of 6, conditions both ways 2 of 2, "
            "labels 1 of 2 (2 runs)\n"
            "lesson.p:7: label never reached: *SPARE\n"
            "lesson.p:8: never run: T:never\n");
}

// Arrivals at labels, counted by hand: after a jump, by reading on, and
// at the last line with and without its line end.
TEST(Coverage, CountsArrivalsAtLabels) {
  struct Row {
    std::string_view what, lesson, summary;
  };
  // Each report also has to leave out the label that was reached. With CR LF line ends the quoted
  // statement must come without its CR.
  const Row rows[] = {
      {"a jump to the last line, no line end after it",
       "T:x\nJ:*END\nT:y\n*END",
       "lesson.p: statements 2 of 3, conditions both ways 0 of 0, "
       "labels 1 of 1 (1 run)\nlesson.p:3: never run: T:y\n"},
      {"a jump to the last line, a line end after it",
       "T:x\nJ:*END\nT:y\n*END\n",
       "lesson.p: statements 2 of 3, conditions both ways 0 of 0, "
       "labels 1 of 1 (1 run)\nlesson.p:3: never run: T:y\n"},
      {"a jump to the last line, CR LF and no final line end",
       "J:*END\r\nT:y\r\n*END",
       "lesson.p: statements 1 of 2, conditions both ways 0 of 0, "
       "labels 1 of 1 (1 run)\nlesson.p:2: never run: T:y\n"},
      {"a label read on to, and one never reached at the end",
       "*A\nE:\n*B",
       "lesson.p: statements 1 of 1, conditions both ways 0 of 0, "
       "labels 1 of 2 (1 run)\nlesson.p:3: label never reached: *B\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(report(std::string(row.lesson), {""},
                     author::CoverageForm::kSummary),
              row.summary)
        << row.what;
  }
}

// A conditioner whose test stopped the run with a fatal error neither held
// nor skipped its statement, and the reports say so.
TEST(Coverage, NamesAConditionerThatStoppedTheRun) {
  const std::string lesson = "T(#X=1):hi\nT:end\n";
  EXPECT_EQ(report(lesson, {""}, author::CoverageForm::kSummary),
            "lesson.p: statements 1 of 2, conditions both ways 0 of 1, "
            "labels 0 of 0 (1 run)\n"
            "lesson.p:1: conditioner never came to an outcome (it stopped the "
            "run): T(#X=1):hi\n"
            "lesson.p:2: never run: T:end\n");
  EXPECT_EQ(report(lesson, {""}, author::CoverageForm::kAnnotated),
            "        -:    0:Lesson:lesson.p\n"
            "        -:    0:Runs:1\n"
            "        -:    0:Totals:statements 1 of 2, conditions both ways 0 "
            "of 1, labels 0 of 0\n"
            "        1:    1:T(#X=1):hi\n"
            "         :     : conditioner held 0, skipped 0, stopped the run 1\n"
            "    #####:    2:T:end\n");
  // Only this part of the JSON is compared. The closing brace in the pattern makes `stopped` the
  // last member of the line's object.
  EXPECT_NE(report(lesson, {""}, author::CoverageForm::kJson)
                .find("\"taken\":0,\"skipped\":0,\"stopped\":1}"),
            std::string::npos);
  // Stopped in one run of two: the outcome of the other is what it says.
  EXPECT_EQ(report("A:#N\nC(#N=1):#Z=0\nT(#Z=0):zero\n", {"1\n", "2\n"},
                   author::CoverageForm::kSummary),
            "lesson.p: statements 3 of 3, conditions both ways 1 of 2, "
            "labels 0 of 0 (2 runs)\n"
            "lesson.p:3: conditioner never skipped it: T(#Z=0):zero\n");
}

// A line longer than a piece counts as one line in the annotated copy.
TEST(Coverage, AnnotatedCopyCountsALongLineOnce) {
  // 142 bytes, more than the 128 of one piece, so the run reads it in two pieces while the copy
  // must show one line with a count of 1.
  const std::string long_line = "T:" + std::string(140, 'a');
  EXPECT_EQ(report(long_line + "\n", {""}, author::CoverageForm::kAnnotated),
            "        -:    0:Lesson:lesson.p\n"
            "        -:    0:Runs:1\n"
            "        -:    0:Totals:statements 1 of 1, conditions both ways 0 "
            "of 0, labels 0 of 0\n"
            "        1:    1:" + long_line + "\n");
}

TEST(Coverage, AnnotatedCopyCarriesTheCountsBeforeEachLine) {
  // *ASK is arrived at twice, by reading on and by the jump of JN, so the lines up to 5 count 2.
  // In the first pass M fails: TY is skipped and JN holds; in the second it is the other way
  // round. A dash marks lines that are not source, "#####" a line never reached, and a blank count
  // the details of the line above.
  EXPECT_EQ(report(std::string(kQuiz), {"no\nyes\n"},
                   author::CoverageForm::kAnnotated),
            "        -:    0:Lesson:lesson.p\n"
            "        -:    0:Runs:1\n"
            "        -:    0:Totals:statements 5 of 6, conditions both ways 2 "
            "of 2, labels 1 of 2\n"
            "        2:    1:*ASK\n"
            "        2:    2:A:\n"
            "        2:    3:M:yes y\n"
            "         :     : matched yes 1, y 0; no match 1\n"
            "        2:    4:TY:right\n"
            "         :     : conditioner held 1, skipped 1\n"
            "        2:    5:JN:*ASK\n"
            "         :     : conditioner held 1, skipped 1\n"
            "        1:    6:E:\n"
            "    #####:    7:*SPARE\n"
            "    #####:    8:T:never\n");
}

TEST(Coverage, JsonHoldsEveryLinesCounts) {
  EXPECT_EQ(report("A:\nM:a\nT(#MATCHED=1):\xc3\xa9t\xe9\n", {"a\n"},
                   author::CoverageForm::kJson),
            "{\"lesson\":\"lesson.p\",\"runs\":1,"
            "\"statements\":{\"run\":3,\"total\":3},"
            "\"conditions\":{\"both_ways\":0,\"total\":1},"
            "\"labels\":{\"reached\":0,\"total\":0},\"lines\":[\n"
            "{\"line\":1,\"text\":\"A:\",\"runs\":1},\n"
            "{\"line\":2,\"text\":\"M:a\",\"runs\":1,\"matched\":[1],\"missed\":0},\n"
            "{\"line\":3,\"text\":\"T(#MATCHED=1):\xc3\xa9t\\ufffd\",\"runs\":1,"
            "\"taken\":1,\"skipped\":0}\n"
            "]}\n");
}

}  // namespace
}  // namespace orvane::testing
