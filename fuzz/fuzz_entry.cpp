// fuzz_entry.cpp - one run of the whole interpreter on a fuzzer's input.
#include "fuzz_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "author/coverage_report.h"
#include "author/lesson_test.h"
#include "author/recording_host.h"
#include "author/session.h"
#include "check/checker.h"
#include "check/file_lines.h"
#include "check/fix.h"
#include "check/kinds.h"
#include "check/lesson.h"
#include "check/lesson_roles.h"
#include "check/model.h"
#include "check/rules.h"
#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "core/program_file.h"
#include "run/state.h"
#include "text/parse.h"
#include "web/lesson_colours.h"
#include "checker_properties.h"
#include "fuzz_host.h"
#include "fuzz_input.h"

namespace orvane::fuzz {

[[noreturn]] void violated(std::string_view what) {
  std::fprintf(stderr, "orvane fuzz: %.*s\n", static_cast<int>(what.size()),
               what.data());
  std::abort();
}

namespace {

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done <= 0) violated("cannot write the temporary program file");
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

// The directory for temporary program files: in memory when /dev/shm is
// there, else $TMPDIR or /tmp.
const std::string& temporary_directory() {
  static const std::string directory = [] {
    struct stat info {};
    if (::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) &&
        ::access("/dev/shm", W_OK) == 0) {
      return std::string("/dev/shm");
    }
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  }();
  return directory;
}

// A temporary program file for one input, removed when it goes out of
// scope, so that a run cut short leaves at most one behind.
class ProgramPath {
 public:
  ProgramPath() : path_(temporary_directory() + "/orvane-fuzz-XXXXXX") {
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) violated("cannot create the temporary program file");
    ::close(fd);
  }
  ~ProgramPath() { ::unlink(path_.c_str()); }
  ProgramPath(const ProgramPath&) = delete;
  ProgramPath& operator=(const ProgramPath&) = delete;

  // Writes `padding` and then `program` as the whole file.
  const std::string& write(std::string_view padding,
                           std::string_view program) const {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) violated("cannot open the temporary program file");
    write_all(fd, padding);
    write_all(fd, program);
    ::close(fd);
    return path_;
  }

 private:
  std::string path_;
};

// Remark lines, `length` bytes in all, each a full piece or less (the last
// one may be empty). A remark does nothing, and a continuation after it
// does nothing, as one at the start of a program does: the lines change
// nothing a program can see but the line count. Their first character ends
// every scan for blanks, which keeps them cheap. Returns the text and its
// number of lines.
std::pair<std::string, std::uint64_t> remark_lines(std::size_t length) {
  std::string text;
  text.reserve(length);
  std::uint64_t lines = 0;
  while (text.size() < length) {
    const std::size_t line =
        std::min(length - text.size(), ProgramFile::kMaxPiece);
    if (line > 1) {
      text.push_back('R');
      text.append(line - 2, 'x');
    }
    text.push_back('\n');
    ++lines;
  }
  return {std::move(text), lines};
}

RunOptions options_for(std::string_view whole, std::uint64_t padding_lines) {
  RunOptions options;
  options.max_line_reads = kLineReadBudget + padding_lines;
  options.allow_commands = false;
  options.trace = true;
  options.trace_effects = true;
  select_options(whole, options);
  return options;
}

bool can_end_a_run(ErrorCode code, const RunOptions& options) {
  switch (code) {
    case ErrorCode::kOutOfMemory:
    case ErrorCode::kUnknownVariable:
    case ErrorCode::kExpectedMathSymbol:
    case ErrorCode::kMissingRelational:
    case ErrorCode::kUnknownLabel:
    case ErrorCode::kDivisionByZero:
    case ErrorCode::kNestedTooDeeply:
    case ErrorCode::kInputEnded:
      return true;
    case ErrorCode::kShellDisabled:
      return options.refuse_shell;
    default:  // not fatal, or impossible with a readable program file
      return false;
  }
}

void check_fatal_report(const FuzzHost& host, const FatalError& error,
                        const RunOptions& options) {
  if (!can_end_a_run(error.code(), options)) {
    violated("a fatal error that cannot happen here: " +
             std::to_string(error.number()));
  }
  const std::string report = "orvane(" + std::to_string(error.line()) +
                             "): Fatal Error - " +
                             error_message(error.code(), error.info()) + "\n";
  const std::string& tail = host.output_tail();
  const bool whole_report_kept = report.size() <= FuzzHost::kTailSize;
  if (whole_report_kept && !tail.ends_with(report)) {
    violated("the output does not end with the fatal report: " + report);
  }
}

bool reported_at(const std::vector<check::Finding>& findings,
                 std::int64_t line,
                 std::initializer_list<std::string_view> kinds) {
  return std::any_of(findings.begin(), findings.end(),
                     [&](const check::Finding& finding) {
                       return finding.line == line &&
                              std::find(kinds.begin(), kinds.end(),
                                        finding.kind) != kinds.end();
                     });
}

// The checker's promise: a run that stops at a statement of the file with
// an unknown label, a variable read before anything set it, a word where an
// operator belongs, a conditioner without its operator or a division by
// zero stops where the checker reported it (a division by a variable with
// the note that is off until asked for). The trace tells the statement's
// line, and whether X ran it.
void check_promise(const State& state, const FatalError& error,
                   const std::vector<check::Finding>& findings) {
  const Trace& trace = *state.trace;
  if (trace.depth() != 0) return;
  const std::int64_t line = trace.line();
  const auto expect = [&](std::initializer_list<std::string_view> kinds,
                          std::string_view what) {
    if (reported_at(findings, line, kinds)) return;
    violated("the checker missed " + std::string(what) + " at line " +
             std::to_string(line) + " (" + error.info() + ")");
  };
  switch (error.code()) {
    // A J or U without a colon names its whole statement as the label:
    // the one finding is about the colon.
    case ErrorCode::kUnknownLabel:
      return expect({"unknown-label", "missing-colon"}, "the unknown label");
    // An M before any A has read a line compares the answer of no
    // variable, and the run names none.
    case ErrorCode::kUnknownVariable:
      if (error.info().empty()) return;
      return expect({"unset-variable", "set-from-itself", "no-match",
                     "no-answer", "reference-punctuation", "lone-sigil"},
                    "the unset variable");
    case ErrorCode::kExpectedMathSymbol:
      return expect({"expected-operator"}, "the word where an operator belongs");
    case ErrorCode::kMissingRelational:
      return expect({"missing-relational"}, "the conditioner without its operator");
    case ErrorCode::kDivisionByZero:
      return expect({"division-by-zero", "division-by-variable"}, "the division by zero");
    default:
      return;
  }
}

// What a run shows the outside world: its output and its trace, as
// digests, and the fatal error that stopped it, if one did.
struct RunRecord {
  std::uint64_t output_digest = 0;
  std::uint64_t trace_digest = 0;
  bool stopped_by_fatal_error = false;
  int error_number = 0;
  long long error_line = 0;
  std::string error_info;
  std::set<std::int64_t> reached;  // the lines it traced at depth 0

  bool operator==(const RunRecord&) const = default;
};

std::string describe(const RunRecord& record) {
  std::string text = "output " + std::to_string(record.output_digest) +
                     ", trace " + std::to_string(record.trace_digest);
  if (!record.stopped_by_fatal_error) return text + ", no fatal error";
  return text + ", fatal error " + std::to_string(record.error_number) +
         " at line " + std::to_string(record.error_line) + " (`" +
         record.error_info + "')";
}

// Every run is traced, which also shows that the trace changes nothing
// the fuzzer checks.
RunRecord run_checked(const std::string& path, const Input& input,
                      const RunOptions& options,
                      const std::vector<check::Finding>& findings) {
  FuzzHost host(input.answers, input.input_is_pipe);
  State state(host, options);
  RunRecord record;
  try {
    run_program(state, path);
  } catch (const FatalError& error) {
    check_fatal_report(host, error, options);
    if (state.trace) check_promise(state, error, findings);
    record.stopped_by_fatal_error = true;
    record.error_number = error.number();
    record.error_line = error.line();
    record.error_info = error.info();
  }
  if (state.trace) {
    check_errors_against_run(path, findings, host.traced_lines(),
                             record.stopped_by_fatal_error ? state.trace->line() : 0);
  }
  if (host.commands_requested() != 0) violated("a host command was requested");
  if (host.first_byte() != '\n') {
    violated("the run did not begin with its empty line");
  }
  record.output_digest = host.output_digest();
  record.trace_digest = host.trace_digest();
  record.reached = host.traced_lines();
  return record;
}

// The checker as the fuzzer asks it: every kind, also those off until
// asked for, and remarks that silence nothing.
check::CheckOptions every_finding() {
  check::CheckOptions options;
  options.obey_remarks = false;
  for (const check::KindInfo& kind : check::kKinds) {
    if (!kind.on_by_default) options.enabled.emplace_back(kind.name);
  }
  return options;
}

// A fixed lesson runs as the original wherever no fix is meant to change
// it: when the original's run reached no line that a fix changes, the
// fixed lesson's run shows the same output and stops the same way. Left
// out: fixes on label lines, and on lines longer than a piece before or
// after the fix, as the pre-scan reads every line (and a piece that a
// long line is cut into may be a label) whatever the run reaches; and
// fixes that move the bytes after them in a lesson that may dump its
// labels (a D anywhere), as the dump shows each label's place in the file.
void check_fixed_run(const std::string& path, const Input& input,
                     const RunOptions& options,
                     const std::vector<check::Finding>& findings,
                     const RunRecord& original) {
  const std::string original_bytes = read_bytes(path);
  std::string bytes = original_bytes;
  if (check::apply_fixes(bytes, findings) == 0) return;
  const bool moves_bytes = std::any_of(
      findings.begin(), findings.end(), [](const check::Finding& finding) {
        return finding.fix && finding.fix->text.size() != finding.fix->original.size();
      });
  if (moves_bytes && original_bytes.find_first_of("Dd") != std::string::npos) return;
  const check::FileLines lines(original_bytes);
  const check::FileLines fixed_lines(bytes);
  for (const check::Finding& finding : findings) {
    if (!finding.fix) continue;
    if (original.reached.contains(finding.line)) return;
    const std::string_view line = lines.text(finding.line);
    const std::size_t first = text::find_non_blank(line);
    if (first != std::string_view::npos && line[first] == '*') return;
    if (line.size() > ProgramFile::kMaxPiece ||
        fixed_lines.text(finding.line).size() > ProgramFile::kMaxPiece) {
      return;
    }
  }
  // The fixed lesson is held to every promise of a lesson too.
  const ProgramPath fixed_path;
  const std::string& fixed_file = fixed_path.write({}, bytes);
  const std::optional<std::vector<check::Finding>> fixed_findings =
      check::check_file(fixed_file, every_finding());
  if (!fixed_findings) violated("the checker cannot open a lesson it fixed");
  const RunRecord fixed = run_checked(fixed_file, input, options, *fixed_findings);
  const auto same = [&](const RunRecord& a, const RunRecord& b) {
    return a.output_digest == b.output_digest &&
           a.stopped_by_fatal_error == b.stopped_by_fatal_error &&
           a.error_number == b.error_number && a.error_line == b.error_line &&
           a.error_info == b.error_info;
  };
  if (!same(original, fixed)) {
    violated("the fixed lesson ran otherwise where no fix was reached: the original " +
             describe(original) + "; fixed " + describe(fixed));
  }
}

// The page's colours of the lesson: spans in order, none overlapping,
// each inside its line, and each byte coloured exactly as its role says.
void check_colours(const std::string& path) {
  const std::optional<check::Lesson> lesson = check::Lesson::read(path);
  if (!lesson) violated("the colours cannot read a lesson that ran");
  const check::LessonRoles roles = check::lesson_roles(*lesson);
  std::vector<std::string_view> first_pieces(roles.size());
  for (const check::Piece& piece : lesson->pieces()) {
    const auto index = static_cast<std::size_t>(piece.place.line - 1);
    if (index >= roles.size() ||
        roles[index].size() != static_cast<std::size_t>(piece.line_length)) {
      violated("the roles do not cover the lines of the lesson");
    }
    if (piece.starts_line) first_pieces[index] = piece.text;
  }
  std::vector<std::vector<int>> coloured(roles.size());
  for (std::size_t line = 0; line < roles.size(); ++line) {
    coloured[line].assign(roles[line].size(), -1);
  }
  check::Place end{1, 1};  // where the last span ended
  for (const web::ColouredSpan& span : web::colour_lesson(*lesson)) {
    const check::Place place = span.place;
    if (place.line < end.line ||
        (place.line == end.line && place.column < end.column)) {
      violated("coloured spans out of order or overlapping at line " +
               std::to_string(place.line));
    }
    const auto line = static_cast<std::size_t>(place.line - 1);
    if (place.line < 1 || line >= roles.size() || place.column < 1 ||
        span.length < 1 ||
        place.column - 1 + span.length >
            static_cast<std::int64_t>(roles[line].size())) {
      violated("a coloured span past its line at line " +
               std::to_string(place.line));
    }
    for (std::int64_t at = 0; at < span.length; ++at) {
      coloured[line][static_cast<std::size_t>(place.column - 1 + at)] =
          static_cast<int>(span.colour);
    }
    end = {place.line, place.column + span.length};
  }
  for (std::size_t line = 0; line < roles.size(); ++line) {
    const std::string_view piece = first_pieces[line];
    for (std::size_t at = 0; at < roles[line].size(); ++at) {
      const std::optional<web::Colour> colour =
          web::colour_of(roles[line][at], at < piece.size() ? piece[at] : '\0');
      if ((colour ? static_cast<int>(*colour) : -1) != coloured[line][at]) {
        violated("a colour that is not its role's at line " +
                 std::to_string(line + 1) + ", byte " + std::to_string(at + 1));
      }
    }
  }
}

// The run written down as a session (--record), with its coverage counted,
// and the session replayed against the lesson (--test), traced and counted
// again. A session replays as passing, also when the run found the end of
// its input; the coverage of the two runs is the same, and each report of
// it can be written.
void check_replay(const std::string& path, const Input& input,
                  const RunOptions& options) {
  FuzzHost host(input.answers, input.input_is_pipe);
  author::RecordingHost recording(host);
  RunOptions recorded = options;
  Coverage coverage;
  recorded.watched = true;
  recorded.watch_duties.coverage = &coverage;
  State state(recording, recorded);
  try {
    run_program(state, path);
  } catch (const FatalError&) {
    // a fatal error is part of what the session shows
  }
  const author::Session session = recording.finish(options.seed);
  const ProgramPath session_path;
  author::TestOptions test;
  test.sessions = {session_path.write({}, author::write_session(session))};
  Coverage replayed;
  test.coverage = &replayed;
  std::ostringstream trace;
  test.trace = &trace;
  std::ostringstream report;
  std::string name;
  const int status = author::test_lesson(path, test, options, report, name);
  if (status != 0) {
    violated("a recorded session does not replay: " + report.str());
  }
  for (const author::CoverageForm form :
       {author::CoverageForm::kSummary, author::CoverageForm::kAnnotated,
        author::CoverageForm::kJson}) {
    std::ostringstream first;
    std::ostringstream second;
    coverage.runs = replayed.runs;
    if (!author::write_coverage(first, path, coverage, form) ||
        !author::write_coverage(second, path, replayed, form)) {
      violated("the coverage report cannot read the lesson");
    }
    if (status == 0 && first.str() != second.str()) {
      violated("a replay that passed counted otherwise than its recording");
    }
  }
}

// Every lesson is checked, and run twice: once reading every statement
// from its text, once with the line loop's memory of statements. Both runs
// must show the same. Then it is recorded and replayed (check_replay).
void run_program_file(const std::string& path, const Input& input,
                      RunOptions options) {
  const std::optional<std::vector<check::Finding>> findings =
      check::check_file(path, every_finding());
  if (!findings) violated("the checker cannot open the lesson");
  check_fixes(path, *findings);
  check_json(path, *findings);
  check_colours(path);
  options.remember_statements = false;
  const RunRecord read_each_time = run_checked(path, input, options, *findings);
  options.remember_statements = true;
  const RunRecord remembered = run_checked(path, input, options, *findings);
  if (remembered != read_each_time) {
    violated("the memory of statements changed the run: without it " +
             describe(read_each_time) + "; with it " + describe(remembered));
  }
  check_fixed_run(path, input, options, *findings, read_each_time);
  check_replay(path, input, options);
}

}  // namespace

void run_one(const std::uint8_t* data, std::size_t size) {
  const ProgramPath program_path;
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const Input input = split_input(whole);
  run_program_file(program_path.write({}, input.program), input,
                   options_for(whole, 0));

  // Again behind remark lines that end just short of the reader's first
  // block, so that the block boundary falls inside the program, at a place
  // that moves with the program's size: pieces, line ends and jumps across
  // blocks are exercised without inputs the size of a block.
  const std::size_t into_program = 1 + input.program.size() % 251;
  const auto [padding, padding_lines] =
      remark_lines(ProgramFile::kBlockSize - into_program);
  run_program_file(program_path.write(padding, input.program), input,
                   options_for(whole, padding_lines));
}

}  // namespace orvane::fuzz
