// The checker on what golden lessons show poorly: places in files with CR
// LF line ends, blanks, tabs and NUL bytes; statements inside X; names set
// by continuations; and the text of findings, which must not carry a
// lesson's control characters to the terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/checker.h"
#include "support/temporary_file.h"

namespace orvane::testing {
namespace {

// Each finding as "LINE:COLUMN KIND".
std::vector<std::string> places_of(std::string_view lesson) {
  // Removed again when the function returns, after the places have been copied into strings.
  const TemporaryFile file(lesson);
  const auto findings = check::check_file(file.path());
  EXPECT_TRUE(findings.has_value());
  std::vector<std::string> places;
  for (const check::Finding& finding : findings.value_or(std::vector<check::Finding>{})) {
    places.push_back(std::to_string(finding.line) + ":" +
                     std::to_string(finding.column) + " " +
                     std::string(finding.kind));
  }
  return places;
}

// As the severity is left out of the strings, these rows pin down only place, kind and order.
struct PlaceCase {
  const char* name;
  std::string lesson;
  std::vector<std::string> expected;
};

// A line is read in pieces of 128 bytes. "T:" and 126 letters fill one exactly and draw nothing;
// with "J:*GONE" behind them, that text becomes a statement of its own, reported at column 129,
// with its label at 131. The row with the NUL passes its length, 12, to the string, since a plain
// literal would end at the NUL.
TEST(Checker, FindsEachTrapAtTheLineAndColumnAnEditorShows) {
  const std::vector<PlaceCase> cases = {
      {"carriage returns and leading blanks", "T:a\r\n   J:*NOPE\r\n",
       {"2:6 unknown-label"}},
      {"a tab before the letter", "\tT:#TAB\n", {"1:4 unset-variable"}},
      {"a NUL byte hides the rest of its line", std::string("T:a\0#B\nT:#C\n", 12),
       {"2:3 unset-variable"}},
      {"the rest of a long line",
       "T:" + std::string(126, 'x') + "J:*GONE\n",
       {"1:129 long-line", "1:131 unknown-label"}},
      {"a line of exactly one piece", "T:" + std::string(126, 'x') + "\nT:ok\n", {}},
      {"statements inside X, many levels deep", "X:X:X:X:X:X:X:X:X:X:X:T:#Q\n",
       {"1:25 unset-variable"}},
      {"a continuation after X's own statement continues it",
       "X:T:one\n:#UNSET two\n", {"2:2 unset-variable"}},
      {"a continuation of C sets its name", "C:#N=1\n:#M=2\nT:#M\n", {}},
      {"a continuation after a label continues the jump that arrives there",
       "J:*IN\n*IN\n:text\n", {"3:2 unknown-label"}},
      {"an empty label name", "U:*\n", {"1:3 unknown-label"}},
      {"an X that runs a variable makes reads uncertain",
       "A:$CMD\nX:$CMD\nT:#SET_BY_IT\nTY:yes\n",
       {"3:3 unset-variable", "4:2 no-match"}},
  };
  for (const PlaceCase& test : cases) {
    EXPECT_EQ(places_of(test.lesson), test.expected) << test.name;
  }
}

TEST(Checker, ComputedExecuteTurnsErrorsIntoWarnings) {
  const TemporaryFile file("A:$CMD\nX:$CMD\nT:#SET_BY_IT\n");
  const auto findings = check::check_file(file.path());
  ASSERT_TRUE(findings.has_value());
  // Fatal, because the checks below index the first finding.
  ASSERT_EQ(findings->size(), 1U);
  EXPECT_EQ((*findings)[0].severity, check::Severity::kWarning);
  // The message has to name the line of the X that made the read uncertain, so that the author of
  // a lesson can find it.
  EXPECT_NE((*findings)[0].message.find("the X on line 2"), std::string::npos);
}

TEST(Checker, FindingsShowControlCharactersAsEscapes) {
  const TemporaryFile file("T:\x01#A\x1b[2J\n");
  const auto findings = check::check_file(file.path());
  ASSERT_TRUE(findings.has_value());
  // Without a finding the loop below would check nothing and the test would pass.
  ASSERT_FALSE(findings->empty());
  for (const check::Finding& finding : *findings) {
    const std::string line = check::format_finding("lesson.p", finding);
    for (const char c : line) {
      // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
      // fail. A line end inside the formatted finding would fail too.
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
    }
    EXPECT_NE(line.find("\\x1b"), std::string::npos) << line;
  }
}

TEST(Checker, AStatementThatXRunsOverAndOverIsReportedOnce) {
  // Without a colon, X's text is its whole statement, which runs itself.
  EXPECT_EQ(places_of("X Hello #Q\n"), std::vector<std::string>{"1:1 missing-colon"});
}

// The status is 0 when there is nothing to report, 1 when a lesson has an error and 2 when a
// lesson cannot be opened. The streams are shared by the three calls, so their texts add up.
TEST(Checker, CheckLessonsAddsTheExtensionAndGivesTheStatus) {
  const TemporaryFile clean("T:fine\n");
  const TemporaryFile faulty("J:*NOWHERE\n");
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string> clean_only = {clean.path()};
  EXPECT_EQ(check::check_lessons(clean_only, {}, out, err), 0);
  const std::vector<std::string> both = {clean.path(), faulty.path()};
  EXPECT_EQ(check::check_lessons(both, {}, out, err), 1);
  // Compared after two calls, so it also proves that the lesson without findings printed nothing
  // in either.
  EXPECT_EQ(out.str(), faulty.path() +
                           ":1:3: error: no label `NOWHERE` in this lesson "
                           "(the run stops with error 9 here) [unknown-label]\n");
  const std::vector<std::string> missing = {faulty.path(), "/nonexistent/x"};
  // The 2 outranks the 1 that the faulty lesson alone would give.
  EXPECT_EQ(check::check_lessons(missing, {}, out, err), 2);
  // The first "1 error" comes from the second call. The third reports the file it cannot open and
  // still counts the error of the lesson before it.
  EXPECT_EQ(err.str(), "1 error\norvane: cannot open /nonexistent/x\n1 error\n");
}

}  // namespace
}  // namespace orvane::testing
