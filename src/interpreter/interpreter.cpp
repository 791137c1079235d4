// interpreter.cpp - running a program: start-up, pre-scan, line loop and
// dispatch.
#include "interpreter/interpreter.h"

#include <charconv>
#include <new>
#include <optional>
#include <string>

#include "interpreter/dispatch.h"
#include "interpreter/line_loop.h"
#include "syntax/statement.h"

namespace orvane {
namespace {

// ---------------------------------------------------------------------------
// Error reports
// ---------------------------------------------------------------------------

// Writes one report line. It allocates nothing, so it also serves when
// memory has run out.
void print_report(State& state, bool fatal, ErrorCode code,
                  std::string_view info) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits,
                                       state.line);
  const std::string_view message = kMessages[static_cast<std::size_t>(code)];
  const std::size_t slot = message.find("%s");
  Host& out = state.host;
  out.write("orvane(");
  out.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  out.write(fatal ? "): Fatal Error - " : "): Error - ");
  if (slot == std::string_view::npos) {
    out.write(message);
  } else {
    out.write(message.substr(0, slot));
    out.write(info);
    out.write(message.substr(slot + 2));
  }
  out.write("\n");
}

// ---------------------------------------------------------------------------
// Start-up and the pre-scan
// ---------------------------------------------------------------------------

void open_program(State& state, std::string_view path) {
  std::string name(path);
  state.program = ProgramFile::open(name);
  if (!state.program) {
    name += ".p";
    state.program = ProgramFile::open(name);
    if (!state.program) fail(ErrorCode::kCannotOpen, name);
  }
  state.program_name = std::move(name);
}

// Records every label of the file with the position of the line after it.
// It reads exactly the pieces the line loop reads, so both agree on lines.
void scan_labels(State& state) {
  ProgramFile& program = *state.program;
  std::string name;
  do {
    const syntax::LabelLine label =
        syntax::read_label_line(read_line(state, program));
    if (!label.is_label) continue;
    if (!state.labels.add(label.name, program.position(), name)) {
      report_error(state, ErrorCode::kDuplicateLabel, name);
    }
  } while (!program.at_end());
  state.line = 0;
  // The blocks the pre-scan read last are the end of the file; the run
  // starts at its beginning, and reads the file as it is then.
  program.drop_blocks();
  program.seek(0);
}

// ---------------------------------------------------------------------------
// The line loop
// ---------------------------------------------------------------------------

// The watch of a run that asks for one, made once the file is open.
[[gnu::noinline]] void start_watch(State& state) {
  const RunOptions& options = state.options;
  if (options.trace) {
    state.trace = Trace::of_file(state.program_name, state.program_name);
  }
  if (!options.trace && !options.watched) return;
  Watch::Duties duties = options.watch_duties;
  duties.report_fatal_line =
      duties.report_fatal_line || (options.trace && options.trace_effects);
  state.watch.emplace(state.program_name, LineMap::of_file(state.program_name),
                      duties);
}

#ifdef __EMSCRIPTEN__
// In the page a run waits for the learner, and for the transcript to take
// its output, by unwinding its stack and winding it up again (Asyncify),
// which slows down every function that may be on the stack at a wait: the
// counting loop took 75% longer for it. So the line loop is built without
// that (web/CMakeLists.txt names run_lines_until_wait) and hands every
// statement that may wait over to run_lines, which runs it.
struct PageLines : PlainLines {
  static bool hands_over(const State& state,
                         const syntax::Statement& statement) {
    char letter = statement.letter;
    switch (statement.kind) {
      case syntax::Kind::kBlank:
      case syntax::Kind::kLabel:
        return false;
      case syntax::Kind::kUnknown:
        return true;  // its report is output
      case syntax::Kind::kContinuation:
        letter = state.last;
        break;
      case syntax::Kind::kCommand:
        break;
    }
    return syntax::command_info(letter).waits == syntax::Waits::kMay;
  }
};

[[gnu::noinline]] syntax::Statement* run_lines_until_wait(State& state,
                                                          LineLoop& loop) {
  PageLines lines;
  return run_lines_until_handed_over(state, lines, loop);
}

// run_lines_until_wait is called from two places, so that the module's
// optimiser, which runs before Asyncify, does not inline it here.
[[gnu::noinline]] void run_lines(State& state) {
  LineLoop loop;
  syntax::Statement* statement = run_lines_until_wait(state, loop);
  while (statement != nullptr) {
    run_statement(state, *statement);
    if (!run_goes_on(state)) return;
    statement = run_lines_until_wait(state, loop);
  }
}
#else
// The plain run's line loop; a watched run has its own (run_watched_lines).
void run_lines(State& state) {
  PlainLines plain;
  run_lines_with(state, plain);
}
#endif

}  // namespace

void report_error(State& state, ErrorCode code, std::string_view info) {
  print_report(state, false, code, info);
}

void run_program(State& state, std::string_view path) {
  try {
    state.run_statement_text = dispatch;
    state.host.write("\n");
    open_program(state, path);
    scan_labels(state);
    start_watch(state);
    if (state.watch) {
      run_watched_lines(state);
    } else {
      run_lines(state);
    }
  } catch (FatalError& error) {
    error.set_line(state.line);
    // The watch hears of it first: a replay may stop at the report.
    if (state.watch) state.watch->stopped(state, error);
    print_report(state, true, error.code(), error.info());
    throw;
  } catch (const std::bad_alloc&) {
    // Nothing here may allocate: the report is written from fixed text and
    // the error thrown is a copy of one made in advance.
    print_report(state, true, ErrorCode::kOutOfMemory, {});
    FatalError error = state.out_of_memory;
    error.set_line(state.line);
    throw error;
  }
}

void dispatch(State& state, std::string_view statement) {
  syntax::ParsedStatement parsed;
  syntax::parse_head(statement, parsed);
  if (state.watch) {
    run_watched_statement(state, parsed, *state.watch);
    return;
  }
  run_statement(state, parsed);
}

}  // namespace orvane
