// lesson_test.h - replaying sessions against a lesson (--test).
//
// Each session is replayed by a run of the lesson (replay_host.h). A
// session passes when the run writes exactly the session's output, takes
// exactly its answers and ends where it ends. Otherwise the report names
// the first place where they part, as SESSION:LINE:COLUMN beside the
// lesson's file line of the statement that was running, with the expected
// and the actual text; a fatal error that stopped the run is named with its
// file line too.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "run/coverage.h"
#include "run/state.h"

namespace orvane::author {

// A run that begins more statements than this without coming to its end is
// a lesson that loops without asking: it fails.
inline constexpr std::uint64_t kDefaultMaxStatements = 10'000'000;

struct TestOptions {
  std::vector<std::string> sessions;  // files, folders or patterns
  std::uint64_t max_statements = kDefaultMaxStatements;
  // Counts of every replay are added here when given (--coverage).
  Coverage* coverage = nullptr;
  // The trace of every replay goes here when given (--trace).
  std::ostream* trace = nullptr;
};

// Replays every session against `lesson`, run with `run` (its seed serves
// sessions that fix none; without one they draw as with seed 0). Writes a
// line per session, the report of each failure and the summary line
// "N passed, M failed" to `out`. Returns 0 when every session passed, 1
// otherwise (also when an argument names no session). `lesson_name` takes
// the name the runs opened the lesson by ("lesson" or "lesson.p").
int test_lesson(const std::string& lesson, const TestOptions& options,
                const RunOptions& run, std::ostream& out,
                std::string& lesson_name);

// `text` in double quotes, with the quote, the backslash and control bytes
// escaped, so that blanks at its end and line ends show.
std::string quoted(std::string_view text);

}  // namespace orvane::author
