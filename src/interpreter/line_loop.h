// line_loop.h - the line loop: reading the program piece by piece, with
// the memory of the statements it runs again, and running each statement.
//
// The plain run and the watched run (--trace, --coverage, --test) take the
// same loop, each compiled with what it does to a statement: the plain one
// in the line loop's own unit (interpreter.cpp), with nothing to test for a
// watch, and the watched one apart (watched_dispatch.cpp), so that its
// code does not change how the compiler inlines the plain one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/errors.h"
#include "core/hot_path.h"
#include "core/program_file.h"
#include "interpreter/dispatch.h"
#include "interpreter/remembered_statement.h"
#include "interpreter/statement_memory.h"
#include "run/state.h"
#include "syntax/statement.h"

namespace orvane {

// The next piece of the program, counted in `line`; valid until the next
// read. Inline, as the line loop runs it for every line.
ORVANE_HOT std::string_view read_line(State& state, ProgramFile& program) {
  const auto piece = program.read_piece();
  if (!piece) [[unlikely]] fail(ErrorCode::kCannotRead, state.program_name);
  ++state.line;
  return *piece;
}

inline bool over_budget(State& state) {
  return state.options.max_line_reads != 0 &&
         ++state.line_reads > state.options.max_line_reads;
}

// The next statement of the program, as the memory remembers it when it
// does, else parsed into `parsed`; nullptr for an empty piece. A statement
// that the memory knows will read the same as before is not read again:
// the reader only moves past it, and the line count counts it as read.
// Only a reading can make the memory useless (it counts what it cannot
// answer); the piece is then run from `parsed`, not from the memory, which
// the line loop drops at once.
ORVANE_HOT syntax::Statement* next_statement(State& state, ProgramFile& program,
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
ORVANE_HOT syntax::Statement* next_statement(State& state, ProgramFile& program,
                                         syntax::Statement& parsed) {
  const std::string_view piece = read_line(state, program);
  if (piece.empty()) return nullptr;
  syntax::parse_head(piece, parsed);
  return &parsed;
}

// Line reads without the memory after it has proved useless, before it is
// tried again.
constexpr std::int64_t kMemoryRest = std::int64_t{1} << 20;

// What the line loop keeps from one statement to the next. A statement
// can only be read again after the run has gone back in the file, so the
// memory is made then: a lesson that only goes forward, however large,
// never holds one. A memory that proves useless is dropped, and made again
// after a rest.
struct LineLoop {
  std::optional<StatementMemory> memory;
  syntax::ParsedStatement parsed;  // the statement read last, unless
                                   // remembered
  std::int64_t furthest = -1;  // the furthest position a piece was read at
  std::int64_t wake_at = 0;    // the line count before which the memory rests
};

// Reads and runs the program's statements from where `loop` stands, until
// the run ends (nullptr) or `lines` hands a statement over before running
// it (the statement): the caller then runs it, and goes on with this only
// while run_goes_on(). The program file stays open, in the same object,
// for the whole run.
//
// `lines` is told where each piece starts and runs each statement: the
// plain run's (PlainLines) runs it as the dispatcher does, is told nothing
// and hands nothing over; a watched run's (watched_dispatch.cpp) tells its
// watch too, and is compiled apart from the plain one.
template <class Lines>
ORVANE_HOT syntax::Statement* run_lines_until_handed_over(State& state,
                                                          Lines& lines,
                                                          LineLoop& loop) {
  ProgramFile& program = *state.program;
  do {
    if (over_budget(state)) return nullptr;
    const std::int64_t position = program.position();
    lines.reading_at(state, position);
    syntax::Statement* statement = nullptr;
    if (loop.memory) {
      statement =
          next_statement(state, program, *loop.memory, position, loop.parsed);
      if (loop.memory->useless()) [[unlikely]] {
        loop.memory.reset();  // `statement` is `parsed` then (next_statement)
        loop.wake_at = state.line + kMemoryRest;
      }
    } else {
      if (position > loop.furthest) {
        loop.furthest = position;
      } else if (state.line >= loop.wake_at &&
                 state.options.remember_statements) {
        loop.memory.emplace();
      }
      statement = next_statement(state, program, loop.parsed);
    }
    if (statement != nullptr) {
      if (lines.hands_over(state, *statement)) [[unlikely]] return statement;
      lines.run(state, *statement);
    }
    if (state.ended) return nullptr;
  } while (!program.at_end());
  return nullptr;
}

// After a statement handed over has run: whether the line loop goes on.
inline bool run_goes_on(const State& state) {
  return !state.ended && !state.program->at_end();
}

// The line loop, running every statement through `lines`.
template <class Lines>
ORVANE_HOT void run_lines_with(State& state, Lines& lines) {
  LineLoop loop;
  while (syntax::Statement* statement =
             run_lines_until_handed_over(state, lines, loop)) {
    lines.run(state, *statement);
    if (!run_goes_on(state)) return;
  }
}

// What the plain run does with the line loop's pieces and statements.
struct PlainLines {
  static void reading_at(State&, std::int64_t) {}
  static bool hands_over(State&, const syntax::Statement&) { return false; }
  ORVANE_HOT static void run(State& state, syntax::Statement& statement) {
    run_statement(state, statement);
  }
};

// The line loop of a watched run (watched_dispatch.cpp).
void run_watched_lines(State& state);

}  // namespace orvane
