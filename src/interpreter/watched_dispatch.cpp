// watched_dispatch.cpp - the line loop and the dispatcher of a watched run
// (--trace, --coverage, --test): the same steps as a plain run's, each
// told to the watch.
//
// Kept apart from the plain run's unit and out of link-time optimisation:
// the plain run's functions are inlined into its loop as the compiler's
// size limits allow, and a second copy of the loop beside them made it
// inline less (up to 20% more instructions in the benchmarks).
#include "interpreter/dispatch.h"
#include "interpreter/line_loop.h"

namespace orvane {
namespace {

// The commands of a watched run, called out of line, so that this path
// holds no second inlined copy of every command.
[[gnu::noinline]] void run_command_out_of_line(State& state, char letter,
                                               syntax::Statement& statement) {
  run_command(state, letter, statement);
}

struct Watched {
  Watch& watch;
  void taken(State& state, const syntax::Statement& statement) {
    watch.taken(state, statement);
  }
  void skipped(State& state, const syntax::Statement& statement) {
    watch.skipped(state, statement);
  }
  void ran(State& state, const syntax::Statement& statement, char letter) {
    watch.ran(state, statement, letter);
  }
  static void command(State& state, char letter, syntax::Statement& statement) {
    run_command_out_of_line(state, letter, statement);
  }
};

// What a watched run does with the line loop's pieces and statements.
struct WatchedLines {
  Watch& watch;
  void reading_at(State& state, std::int64_t position) {
    watch.reading_at(position);
    if (state.trace) state.trace->reading_at(position);
  }
  static bool hands_over(State&, const syntax::Statement&) { return false; }
  void run(State& state, syntax::Statement& statement) {
    run_watched_statement(state, statement, watch);
  }
};

}  // namespace

void run_watched_lines(State& state) {
  WatchedLines lines{*state.watch};
  run_lines_with(state, lines);
}

void run_watched_statement(State& state, syntax::Statement& statement,
                           Watch& watch) {
  if (!watch.begins(state, statement)) return;
  Watched watched{watch};
  run_statement_watched_by(state, statement, watched);
}

}  // namespace orvane
