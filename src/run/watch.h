// watch.h - a run watched as it goes: the trace, the coverage counts, a
// budget of statements and the file's line of a fatal error.
//
// A run without --trace, --coverage or --test has no watch and pays nothing
// for it: the line loop takes another path for a watched run, and the plain
// path is compiled without any of these calls (interpreter/dispatch.h).
// For a watched run the dispatcher tells the watch when a statement comes
// to its gate, when its conditioner skips it or lets it run, and when it
// has run; the line loop tells it where each piece begins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/line_map.h"
#include "run/coverage.h"
#include "syntax/statement.h"

namespace orvane {

struct State;

class Watch {
 public:
  // What a watch does besides knowing the file's line; the trace is the
  // state's own (State::trace).
  struct Duties {
    Coverage* coverage = nullptr;  // counts added here; owned by the caller
    // Statements of the file the run may begin; 0: no bound.
    std::uint64_t max_statements = 0;
    // A fatal error is written once more to standard error at its file line.
    bool report_fatal_line = false;
  };

  Watch(std::string name, LineMap lines, Duties duties)
      : name_(std::move(name)), lines_(std::move(lines)), duties_(duties) {}

  // The line loop is about to read the piece at `offset`.
  void reading_at(std::int64_t offset);

  // `statement` is about to run (a statement of the file, or one X runs).
  // False when nothing of it is to run: a blank line or a label, or a
  // statement past the budget, which also ends the run.
  bool begins(State& state, const syntax::Statement& statement);

  // Its conditioner held, or did not.
  void taken(State& state, const syntax::Statement& statement);
  void skipped(State& state, const syntax::Statement& statement);

  // The command `letter` has run `statement`.
  void ran(State& state, const syntax::Statement& statement, char letter);

  // A fatal error stops the run; its report is printed next.
  void stopped(State& state, const FatalError& error);

  // The fatal error that stopped the run, if one did.
  const std::optional<FatalError>& fatal_error() const { return fatal_error_; }

  // The file's line of the statement running or run last (from 1; 0
  // before the first), and the name the reports give the file.
  std::int64_t line() const { return statement_line_; }
  const std::string& name() const { return name_; }

  // True when the run ended because its budget of statements was spent.
  bool budget_spent() const { return budget_spent_; }

 private:
  void trace_effect(State& state, const syntax::Statement& statement,
                    char letter);
  void count_match(State& state, const syntax::Statement& statement);
  // True when the statement begun last adds to the coverage counts.
  bool counting() const;

  std::string name_;
  LineMap lines_;
  Duties duties_;
  std::int64_t line_ = 0;            // of the piece read last
  std::int64_t statement_line_ = 0;  // of the statement begun last
  // The line the run is passing through, and whether a statement of it
  // was counted in this pass; the statement begun last was that one.
  std::int64_t pass_line_ = 0;
  bool pass_counted_ = false;
  bool counts_statement_ = false;
  std::uint64_t statements_ = 0;
  bool budget_spent_ = false;
  std::optional<FatalError> fatal_error_;
};

}  // namespace orvane
