// Session files and their replay against a lesson: what passes, and the
// report of each way a replay can fail.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "author/lesson_test.h"
#include "author/recording_host.h"
#include "author/session.h"
#include "author/session_paths.h"
#include "interpreter/interpreter.h"
#include "support/memory_host.h"
#include "support/temporary_file.h"

namespace orvane::testing {
namespace {

TEST(Session, ReadsAnOptionalSeedLineAndPlacesLines) {
  const author::Session seeded = author::read_session("seed 42\n\nHi\n> a\n");
  ASSERT_TRUE(seeded.seed);
  EXPECT_EQ(*seeded.seed, 42U);
  EXPECT_EQ(seeded.transcript, "\nHi\n> a\n");
  EXPECT_EQ(author::session_line_of(seeded, 0), 2);
  EXPECT_EQ(author::session_line_of(seeded, 4), 4);
  EXPECT_EQ(author::write_session(seeded), "seed 42\n\nHi\n> a\n");
  // Not a seed line: the session's own text, kept whole.
  for (const std::string text : {"seed\n\n", "seed 4294967296\n\n", "seed 1x\n",
                                 "\nseed 1\n", "Seed 1\n"}) {
    const author::Session session = author::read_session(text);
    EXPECT_FALSE(session.seed) << text;
    EXPECT_EQ(session.transcript, text);
    EXPECT_EQ(author::write_session(session), text);
  }
}

TEST(Session, ReadsTheLineThatMarksTheEndOfInput) {
  struct Row {
    std::string_view text;
    std::optional<std::uint32_t> seed;
    std::string_view marker, transcript;
  };
  const Row rows[] = {
      {"end-of-input ^D\n\n> ^D\n", std::nullopt, "^D", "\n> ^D\n"},
      {"seed 3\nend-of-input ^D^D\n\nx\n", 3U, "^D^D", "\nx\n"},
      {"end-of-input ^D\nseed 3\n\nx\n", 3U, "^D", "\nx\n"},
      {"end-of-input ^D\r\n\n", std::nullopt, "^D", "\n"},
      // Not a header: kept in the transcript.
      {"end-of-input \n\n", std::nullopt, "", "end-of-input \n\n"},
      {"end-of-input ^D\nend-of-input ^E\n\n", std::nullopt, "^D",
       "end-of-input ^E\n\n"},
      {"\nend-of-input ^D\n", std::nullopt, "", "\nend-of-input ^D\n"},
  };
  for (const Row& row : rows) {
    const author::Session session = author::read_session(row.text);
    EXPECT_EQ(session.seed, row.seed) << row.text;
    EXPECT_EQ(session.end_of_input, row.marker) << row.text;
    EXPECT_EQ(session.transcript, row.transcript) << row.text;
  }
  // The marker is the shortest that the run's own text never holds.
  EXPECT_EQ(author::end_of_input_marker("\n> x\n"), "^D");
  EXPECT_EQ(author::end_of_input_marker("\nT ^D\n"), "^D^D");
  EXPECT_EQ(author::end_of_input_marker("^D^D^D"), "^D^D^D^D");
}

TEST(Session, MatchesPatternsOfFileNames) {
  struct Row {
    std::string_view pattern, name;
    bool matches;
  };
  const Row rows[] = {
      {"*.session", "a.session", true},  {"*.session", "a.sessions", false},
      {"a?c", "abc", true},              {"a?c", "ac", false},
      {"*", "", true},                   {"a*b*c", "a_b_b_c", true},
      {"a*b*c", "a_c_b", false},         {"", "", true},
      {"**x", "yx", true},               {"exact", "exact", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(author::matches_pattern(row.pattern, row.name), row.matches)
        << row.pattern << " " << row.name;
  }
}

TEST(Session, QuotesTextSoThatBlanksAndControlsShow) {
  EXPECT_EQ(author::quoted("a b "), "\"a b \"");
  EXPECT_EQ(author::quoted("\"\\\r\t\x01\x7f\xc3\xa9"),
            "\"\\\"\\\\\\r\\t\\x01\\x7f\xc3\xa9\"");
}

struct Replay {
  int status;
  std::string report;
};

// Replays `session` against `lesson`, both written to files of their own;
// the report with the files' paths replaced by "lesson.p" and "s".
Replay replay(std::string_view lesson, std::string_view session,
              std::uint64_t max_statements = author::kDefaultMaxStatements) {
  const TemporaryFile lesson_file(lesson);
  const TemporaryFile session_file(session);
  author::TestOptions options;
  options.sessions = {session_file.path()};
  options.max_statements = max_statements;
  std::ostringstream out;
  std::string name;
  Replay result;
  result.status = author::test_lesson(lesson_file.path(), options, {}, out, name);
  result.report = out.str();
  for (const auto& [path, shown] :
       {std::pair{session_file.path(), "s"}, {lesson_file.path(), "lesson.p"}}) {
    for (std::size_t at = result.report.find(path); at != std::string::npos;
         at = result.report.find(path, at)) {
      result.report.replace(at, path.size(), shown);
    }
  }
  return result;
}

TEST(Replay, PassesWhenTheRunIsTheSession) {
  struct Row {
    std::string_view what, lesson, session;
  };
  const Row rows[] = {
      {"answers with blanks and empty ones",
       "A:\nT:[ $ANSWER ]\nA:$B\nT:[ $B ]\n",
       "\n>   two  words \n[   two  words  ]\n> \n[  ]\n"},
      {"a number with the rest of its line dropped, as at a console",
       "A:#N\nA:$S\nT:#N $S\n", "\n> 42 apples\n> pears\n42 pears\n"},
      {"empty lines before a number", "A:#N\nT:#N\n", "\n> \n\n7\n7\n"},
      {"a lesson with CR LF line ends and no final one",
       "T:one\r\nA:\r\nT:$ANSWER", "\none\n> x\nx\n"},
      {"text beyond ASCII", "T:\xc3\xa9t\xc3\xa9\nA:\nT:$ANSWER !\n",
       "\n\xc3\xa9t\xc3\xa9\n> \xe2\x9c\x93\n\xe2\x9c\x93 !\n"},
      {"output without a final line end and an ended run",
       "T:a\nC:$S=x\nX:T:$S\nE:\nT:never\n", "\na\nx \n"},
      {"a lesson that types the prompt itself", "T:> not an answer\nA:\n",
       "\n> not an answer\n> yes\n"},
      {"the seed line fixes G's draws",
       "G:#A 1 1000\nT:#A\n", "seed 7\n\n546\n"},
      {"a fatal error the session expects",
       "T:a\nT:#X\n", "\na\norvane(2): Fatal Error - Unknown variable `#X'\n"},
      {"without the header, a line ^D is an answer like any other",
       "A:\nT:[$ANSWER ]\n", "\n> ^D\n[^D ]\n"},
      {"the end of input where the header's marker stands",
       "A:\nT:[$ANSWER ]\nA:#N\nT:#N\n", "end-of-input ^D\n\n> ^D\n[ ]\n> ^D\n0\n"},
      {"the marker right after a line: the input ended inside it",
       "A:\nT:[$ANSWER ]\n", "end-of-input ^D\n\n> ab\r\n^D\n[ab\r ]\n"},
  };
  for (const Row& row : rows) {
    const Replay result = replay(row.lesson, row.session);
    EXPECT_EQ(result.status, 0) << row.what << "\n" << result.report;
    EXPECT_EQ(result.report, "PASS s\n1 passed, 0 failed\n") << row.what;
  }
}

TEST(Replay, ReportsTheFirstDifferenceWithBothPlaces) {
  struct Row {
    std::string_view what, lesson, session, report;
  };
  const Row rows[] = {
      {"a changed line",
       "T:Hello\nA:\nT:Well done\n", "\nHello\n> x\nWell said\n",
       "FAIL s\n"
       "s:4:6: lesson.p:3: the output differs from the session\n"
       "  expected: \"Well said\"\n"
       "  actual:   \"Well done\"\n"},
      {"a line the lesson no longer writes",
       "T:a\nT:c\n", "\na\nb\nc\n",
       "FAIL s\n"
       "s:3:1: lesson.p:2: the output differs from the session\n"
       "  expected: \"b\"\n"
       "  actual:   \"c\"\n"},
      {"more answers asked for than the session holds",
       "A:\nA:\n", "\n> one\n",
       "FAIL s\n"
       "s:3:1: lesson.p:2: the lesson asks for another answer, but the "
       "session holds no more\n"},
      {"a lesson that ends before the session",
       "T:a\n", "\na\nb\n",
       "FAIL s\n"
       "s:3:1: lesson.p:1: the lesson ended, but the session goes on\n"
       "  expected: \"b\"\n"},
      {"a fatal error where the session goes on",
       "T:a\nT:#X\n", "\na\nb\n",
       "FAIL s\n"
       "s:3:1: lesson.p:2: the output differs from the session\n"
       "  expected: \"b\"\n"
       "  actual:   \"orvane(2): Fatal Error - Unknown variable `#X'\"\n"
       "  lesson.p:2: the run stopped with error 6: Unknown variable `#X'\n"},
      {"an answer typed where the session marks the end of input",
       "A:\nT:[$ANSWER ]\n", "end-of-input ^D\n\n> ^D\n[^D ]\n",
       "FAIL s\n"
       "s:4:2: lesson.p:2: the output differs from the session\n"
       "  expected: \"[^D ]\"\n"
       "  actual:   \"[ ]\"\n"},
      {"trailing blanks and line ends shown",
       "T:a \n", "\na\r\n",
       "FAIL s\n"
       "s:2:2: lesson.p:1: the output differs from the session\n"
       "  expected: \"a\\r\"\n"
       "  actual:   \"a \"\n"},
  };
  for (const Row& row : rows) {
    const Replay result = replay(row.lesson, row.session);
    EXPECT_EQ(result.status, 1) << row.what;
    EXPECT_EQ(result.report, std::string(row.report) + "0 passed, 1 failed\n")
        << row.what;
  }
}

TEST(Replay, EndsALoopThatNeverAsksAsAFailure) {
  const Replay result = replay("*L\nT:x\nJ:*L\n", "\n", 100);
  EXPECT_EQ(result.status, 1);
  // The loop writes "x" at once, which the session does not hold.
  EXPECT_NE(result.report.find("s:2:1: lesson.p:2: the output differs"),
            std::string::npos) << result.report;
  const Replay silent = replay("*L\nC:#A=1\nJ:*L\n", "\n", 100);
  EXPECT_EQ(silent.report,
            "FAIL s\n"
            "s:2:1: lesson.p:2: the run was stopped after 100 statements "
            "(--max-statements): it goes on without asking\n"
            "0 passed, 1 failed\n");
}

// A run recorded with answers that come a line at a time, as from a pipe
// or a console: each typed line stands whole right after its prompt, also
// when the run read only part of it before writing more, or dropped all
// of it; and the session replays as passing.
TEST(Record, KeepsEachTypedLineWholeAfterItsPrompt) {
  struct Row {
    std::string_view what, lesson, typed, session;
  };
  const Row rows[] = {
      {"a number, then output before the next A",
       "A:#C\nT:#C\nA:\nT:$ANSWER\n", "100\nyes\n",
       "\n> 100\n100\n> yes\nyes\n"},
      {"a line without a number, dropped by the next A",
       "A:#N\nT:x\nA:#M\nT:#N #M\n", "abc\n42 apples\n",
       "\n> abc\nx\n> 42 apples\n0 42\n"},
      {"a line read partly when the run ends", "A:#N\n", "5 left over\n",
       "\n> 5 left over\n"},
  };
  for (const Row& row : rows) {
    const TemporaryFile lesson(row.lesson);
    MemoryHost console(std::string(row.typed), false);
    author::RecordingHost recording(console);
    RunOptions options;
    State state(recording, options);
    run_program(state, lesson.path());
    const author::Session session = recording.finish(std::nullopt);
    EXPECT_FALSE(session.seed) << row.what;
    EXPECT_EQ(session.transcript, row.session) << row.what;
    EXPECT_EQ(replay(row.lesson, author::write_session(session)).status, 0)
        << row.what;
  }
}

// The session a run writes down, answers coming through a pipe (or from a
// regular file) that ends; the session replays as passing.
author::Session recorded(std::string_view lesson, std::string typed,
                         bool input_is_file = false) {
  const TemporaryFile file(lesson);
  MemoryHost console(std::move(typed), input_is_file);
  author::RecordingHost recording(console);
  State state(recording, RunOptions{});
  try {
    run_program(state, file.path());
  } catch (const FatalError&) {
    // the session shows the report
  }
  return recording.finish(std::nullopt);
}

// Where the input ended while the lesson was asking, the session marks it,
// once for each A that found it, and the replay gives the end of input
// there: the answer is empty, or 0, or what came before it in the line.
TEST(Record, MarksWhereTheInputEnded) {
  struct Row {
    std::string_view what, lesson, typed, session;
  };
  const Row rows[] = {
      {"at the first A", "T:x\nA:\nT:[$ANSWER ]\n", "",
       "end-of-input ^D\n\nx\n> ^D\n[ ]\n"},
      {"at a later A, with output after it",
       "A:\nT:got $ANSWER\nA:\nT:then [$ANSWER ]\n", "one\n",
       "end-of-input ^D\n\n> one\ngot one\n> ^D\nthen [ ]\n"},
      {"at a numeric A", "A:#N\nT:#N\nA:#M\nT:#M .\n", "7\n",
       "end-of-input ^D\n\n> 7\n7\n> ^D\n0 .\n"},
      {"inside a line", "A:$S\nT:[$S ]\n", "end",
       "end-of-input ^D\n\n> end\n^D\n[end ]\n"},
      {"after blanks that a numeric A skipped", "A:#N\nT:#N .\n", "  ",
       "end-of-input ^D\n\n>   \n^D\n0 .\n"},
      {"after empty lines that a numeric A skipped", "A:#N\nT:#N .\n", "\n\n",
       "end-of-input ^D\n\n> \n\n^D\n0 .\n"},
      {"after a carriage return, which the answer keeps", "A:\nT:[$ANSWER ]\n",
       "ab\r", "end-of-input ^D\n\n> ab\r\n^D\n[ab\r ]\n"},
      {"after a number whose line the next A drops",
       "A:#N\nA:$S\nT:#N [$S ]\n", "42 apples",
       "end-of-input ^D\n\n> 42 apples\n> ^D\n42 [ ]\n"},
      {"with a marker the lesson's own output does not hold",
       "T:^D\nA:\nT:[$ANSWER ]\n", "",
       "end-of-input ^D^D\n\n^D\n> ^D^D\n[ ]\n"},
      {"never: no header, no marker", "A:\nT:[$ANSWER ]\n", "^D\n",
       "\n> ^D\n[^D ]\n"},
  };
  for (const Row& row : rows) {
    const author::Session session = recorded(row.lesson, std::string(row.typed));
    const std::string text = author::write_session(session);
    EXPECT_EQ(text, row.session) << row.what;
    const Replay result = replay(row.lesson, text);
    EXPECT_EQ(result.report, "PASS s\n1 passed, 0 failed\n") << row.what;
  }
}

// A lesson that asks until it gets an answer goes on after the end of
// input until the dialect's error 13: the session marks each of the 100 A
// that found the end, and the replay ends with the same error.
TEST(Record, ReplaysARunThatEndsWithErrorThirteen) {
  const std::string_view lesson = "*ASK\nA:\nM:yes\nJN:*ASK\nT:done\n";
  const std::string text =
      author::write_session(recorded(lesson, "no\n"));
  std::string expected = "end-of-input ^D\n\n> no\n";
  for (int i = 0; i < 100; ++i) expected += "> ^D\n";
  expected += "orvane(305): Fatal Error - Input has ended\n";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(replay(lesson, text).report, "PASS s\n1 passed, 0 failed\n");
  // One marker fewer: the replay asks for one more answer than it holds.
  const std::string short_by_one =
      expected.erase(expected.rfind("> ^D\n"), 5);
  EXPECT_EQ(replay(lesson, short_by_one).status, 1);
}

TEST(Record, KeepsTheSeedThatGDrewFrom) {
  const std::string_view lesson = "G:#A 1 1000\nT:#A\n";
  const TemporaryFile file(lesson);
  MemoryHost console;
  console.seed = 4321;
  author::RecordingHost recording(console);
  State state(recording, RunOptions{});
  run_program(state, file.path());
  const author::Session session = recording.finish(std::nullopt);
  ASSERT_TRUE(session.seed);
  EXPECT_EQ(*session.seed, 4321U);
  EXPECT_EQ(replay(lesson, author::write_session(session)).status, 0);
  // A run with --seed keeps that seed; a run without G keeps none.
  EXPECT_EQ(recording.finish(9U).seed, std::optional<std::uint32_t>(9U));
}

TEST(Replay, NamesArgumentsThatHoldNoSession) {
  author::TestOptions options;
  options.sessions = {"/nonexistent/folder/*.session"};
  std::ostringstream out;
  std::string name;
  EXPECT_EQ(author::test_lesson("lesson.p", options, {}, out, name), 1);
  EXPECT_EQ(out.str(),
            "FAIL /nonexistent/folder/*.session: no session file here\n"
            "0 passed, 1 failed\n");
}

}  // namespace
}  // namespace orvane::testing
