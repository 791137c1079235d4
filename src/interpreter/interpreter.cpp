// interpreter.cpp - running a program: start-up, pre-scan, line loop and
// dispatch.
#include "interpreter/interpreter.h"

#include <charconv>
#include <new>
#include <optional>
#include <string>

#include "interpreter/dispatch.h"
#include "interpreter/remembered_statement.h"
#include "interpreter/statement_memory.h"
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

// The next piece of the program, counted in `line`; valid until the next
// read. Inline, as the line loop runs it for every line.
inline std::string_view read_line(State& state, ProgramFile& program) {
  const auto piece = program.read_piece();
  if (!piece) [[unlikely]] fail(ErrorCode::kCannotRead, state.program_name);
  ++state.line;
  return *piece;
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

[[gnu::noinline]] void note_reading(State& state, Watch& watch,
                                    std::int64_t position) {
  watch.reading_at(position);
  if (state.trace) state.trace->reading_at(position);
}

// The watch of a run that asks for one, made once the file is open.
void start_watch(State& state) {
  const RunOptions& options = state.options;
  if (options.trace) {
    state.trace = Trace::of_file(state.program_name, state.program_name);
  }
  if (!options.trace && !options.watched) return;
  Watch::Duties duties = options.watch_duties;
  duties.report_fatal_line = duties.report_fatal_line || options.trace;
  state.watch.emplace(state.program_name, LineMap::of_file(state.program_name),
                      duties);
}

bool over_budget(State& state) {
  return state.options.max_line_reads != 0 &&
         ++state.line_reads > state.options.max_line_reads;
}

ORVANE_HOT void run_maybe_watched(State& state, syntax::Statement& statement,
                                  Watch* watch) {
  if (watch != nullptr) [[unlikely]] {
    run_watched_statement(state, statement, *watch);
    return;
  }
  run_statement(state, statement);
}

// The next statement of the program, as the memory remembers it when it
// does, else parsed into `parsed`; nullptr for an empty piece. A statement
// that the memory knows will read the same as before is not read again:
// the reader only moves past it, and the line count counts it as read.
// Only a reading can make the memory useless (it counts what it cannot
// answer); the piece is then run from `parsed`, not from the memory, which
// the line loop drops at once.
inline syntax::Statement* next_statement(State& state, ProgramFile& program,
                                         StatementMemory& memory,
                                         std::int64_t position,
                                         syntax::Statement& parsed) {
  StatementMemory::Place remembered = memory.at(position);
  if (RememberedStatement* statement = remembered.unread(program.generation())) {
    program.seek(statement->end_position());
    ++state.line;
    return &statement->statement();
  }
  const std::string_view piece = read_line(state, program);
  if (piece.empty()) return nullptr;
  RememberedStatement* statement = remembered.read(piece, program, state.line);
  if (statement != nullptr && !memory.useless()) return &statement->statement();
  syntax::parse_head(piece, parsed);
  return &parsed;
}

// The same without the memory.
inline syntax::Statement* next_statement(State& state, ProgramFile& program,
                                         syntax::Statement& parsed) {
  const std::string_view piece = read_line(state, program);
  if (piece.empty()) return nullptr;
  syntax::parse_head(piece, parsed);
  return &parsed;
}

// Line reads without the memory after it has proved useless, before it is
// tried again.
constexpr std::int64_t kMemoryRest = std::int64_t{1} << 20;

// The program file stays open, in the same object, for the whole run. A
// watched run also tells the watch and the trace where each piece starts,
// and its statements take the watched path (dispatch.h). A statement can only be read again after the
// run has gone back in the file, so the memory is made then: a lesson that
// only goes forward, however large, never holds one. A memory that proves
// useless is dropped, and made again after a rest.
void run_lines(State& state) {
  ProgramFile& program = *state.program;
  Watch* const watch = state.watch ? &*state.watch : nullptr;
  std::optional<StatementMemory> memory;
  syntax::Statement parsed;  // the statement read last, unless remembered
  std::int64_t furthest = -1;  // the furthest position a piece was read at
  std::int64_t wake_at = 0;    // the line count before which the memory rests
  do {
    if (over_budget(state)) return;
    const std::int64_t position = program.position();
    if (watch != nullptr) [[unlikely]] note_reading(state, *watch, position);
    syntax::Statement* statement = nullptr;
    if (memory) {
      statement = next_statement(state, program, *memory, position, parsed);
      if (memory->useless()) [[unlikely]] {
        memory.reset();  // `statement` is `parsed` then (next_statement)
        wake_at = state.line + kMemoryRest;
      }
    } else {
      if (position > furthest) {
        furthest = position;
      } else if (state.line >= wake_at && state.options.remember_statements) {
        memory.emplace();
      }
      statement = next_statement(state, program, parsed);
    }
    if (statement != nullptr) run_maybe_watched(state, *statement, watch);
    if (state.ended) return;
  } while (!program.at_end());
}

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
    run_lines(state);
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
  syntax::Statement parsed;
  syntax::parse_head(statement, parsed);
  if (state.watch) {
    run_watched_statement(state, parsed, *state.watch);
    return;
  }
  run_statement(state, parsed);
}

}  // namespace orvane
