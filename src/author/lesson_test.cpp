// lesson_test.cpp - replaying sessions against a lesson.
#include "author/lesson_test.h"

#include <optional>

#include "author/replay_host.h"
#include "author/session.h"
#include "author/session_paths.h"
#include "interpreter/interpreter.h"

namespace orvane::author {
namespace {

// Replays sessions against a lesson and turns each outcome into a PASS or FAIL line. test_lesson
// expands its arguments into files and hands each one it can read to replay, which runs the lesson
// on a ReplayHost fed by the session, then asks the host, and after it the watch, how the run
// went. Reports start from byte offsets into the transcript, which places and line_around turn
// into a file position and a line of text. The lesson's name is passed by reference through the
// replays, so a name that one run learned serves the later ones.
struct Verdict {
  bool passed = true;
  std::string report;  // lines, each ending with a line end
};

// Where the line of `text` that holds byte `at` starts.
std::size_t line_start(std::string_view text, std::size_t at) {
  // The search starts one byte before `at`, so a line end belongs to the line it closes. In
  // "ab\ncd" byte 2 gives 0 and byte 4 gives 3. At byte 0 the subtraction would wrap round.
  const std::size_t end_before =
      at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  return end_before == std::string_view::npos ? 0 : end_before + 1;
}

// The line of `text` that holds byte `at`, without its line end.
std::string_view line_around(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  const std::size_t start = line_start(text, at);
  // `at` may be the text's size, when the session ran out; find then gives npos, which the min
  // turns into the end of the text.
  const std::size_t end = std::min(text.find('\n', at), text.size());
  return text.substr(start, end - start);
}

// "SESSION:LINE:COLUMN: LESSON:LINE: " for byte `at` of the transcript.
std::string places(const std::string& path, const Session& session,
                   std::size_t at, const std::string& lesson,
                   std::int64_t statement_line) {
  const std::size_t start = line_start(session.transcript, at);
  std::string where = path;
  where += ':';
  where += std::to_string(session_line_of(session, at));
  where += ':';
  where += std::to_string(at - start + 1);
  where += ": ";
  where += lesson;
  if (statement_line > 0) {
    where += ':';
    where += std::to_string(statement_line);
  }
  where += ": ";
  return where;
}

// One replay of `session` (read from `path`).
Verdict replay(const std::string& lesson, const std::string& path,
               const Session& session, const TestOptions& options,
               const RunOptions& run, std::string& lesson_name) {
  ReplayHost host(session, options.trace);
  RunOptions replay_options = run;
  replay_options.watched = true;
  replay_options.trace = options.trace != nullptr;
  replay_options.trace_effects = replay_options.trace;
  replay_options.watch_duties = {options.coverage, options.max_statements, false};
  // These two lines test whether a seed is present, not its value: a session with "seed 0" still
  // overrides the seed of the run.
  if (session.seed) replay_options.seed = session.seed;
  if (!replay_options.seed) replay_options.seed = 0;
  State state(host, replay_options);
  host.follow(state);
  try {
    run_program(state, lesson);
  } catch (const FatalError&) {
    // the watch has it
  } catch (const ReplayStopped&) {
    // the host has the outcome
  }
  // Stopped runs count too, since both exceptions end in the handlers above.
  if (options.coverage != nullptr) ++options.coverage->runs;
  if (!state.program_name.empty()) lesson_name = state.program_name;
  const std::string& name = lesson_name;
  const std::int64_t line = state.watch ? state.watch->line() : 0;
  Verdict verdict;
  // Failed until the last branch below finds no reason for it.
  verdict.passed = false;
  std::string& report = verdict.report;
  const std::string& text = session.transcript;
  if (host.outcome() == ReplayHost::Outcome::kDiffers) {
    const std::size_t at = host.found_at();
    report = places(path, session, at, name, host.found_at_line()) +
             "the output differs from the session\n";
    // The note tells a session that has run out from one that expects an empty line, as both are
    // quoted as "".
    report += "  expected: " + quoted(line_around(text, at)) +
              (at >= text.size() ? " (the session ends here)" : "") + "\n";
    // The host keeps the matched start of the line too, so the two quoted lines can be compared
    // from their first byte.
    report += "  actual:   " + quoted(host.actual_line()) + "\n";
  } else if (host.outcome() == ReplayHost::Outcome::kAskedTooMuch) {
    report = places(path, session, host.found_at(), name, host.found_at_line()) +
             "the lesson asks for another answer, but the session holds no "
             "more\n";
  } else if (state.watch && state.watch->budget_spent()) {
    // Tested before the unmatched rest, because a run cut short may leave some transcript over as
    // well and would then be reported as ended. It fails even if all it wrote matched.
    report = places(path, session, host.matched(), name, line) +
             "the run was stopped after " +
             std::to_string(options.max_statements) +
             " statements (--max-statements): it goes on without asking\n";
  } else if (host.matched() < text.size()) {
    report = places(path, session, host.matched(), name, line) +
             "the lesson ended, but the session goes on\n";
    report += "  expected: " + quoted(line_around(text, host.matched())) + "\n";
  } else {
    verdict.passed = true;
  }
  const std::optional<FatalError>& fatal =
      state.watch ? state.watch->fatal_error() : std::nullopt;
  // An error is only added to a failure: a run that stops with one after matching the whole
  // session passes, as the session may show just that.
  if (!verdict.passed && fatal) {
    report += "  " + name + ":" + std::to_string(line) + ": the run stopped with error " +
              std::to_string(fatal->number()) + ": " +
              error_message(fatal->code(), fatal->info()) + "\n";
  }
  return verdict;
}

}  // namespace

std::string quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes; as
    // unsigned they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      shown += '\\';
      shown += c;
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Two hex digits, high half first: byte 0x1b is shown as \x1b.
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

int test_lesson(const std::string& lesson, const TestOptions& options,
                const RunOptions& run, std::ostream& out,
                std::string& lesson_name) {
  lesson_name = lesson;
  int passed = 0;
  int failed = 0;
  for (const std::string& argument : options.sessions) {
    const std::vector<std::string> files = session_files(argument);
    if (files.empty()) {
      out << "FAIL " << argument << ": no session file here\n";
      // An argument without files counts as a failure, so a mistyped pattern cannot end with
      // status 0.
      ++failed;
      continue;
    }
    for (const std::string& path : files) {
      const std::optional<std::string> text = read_whole_file(path);
      if (!text) {
        out << "FAIL " << path << ": cannot read it\n";
        ++failed;
        continue;
      }
      const Verdict verdict = replay(lesson, path, read_session(*text),
                                     options, run, lesson_name);
      out << (verdict.passed ? "PASS " : "FAIL ") << path << '\n'
          << verdict.report;
      ++(verdict.passed ? passed : failed);
    }
  }
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace orvane::author
