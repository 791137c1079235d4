// watch.cpp - a run watched as it goes.
#include "run/watch.h"

#include <algorithm>
#include <new>
#include <string>

#include "run/state.h"
#include "symbols/reserved_names.h"
#include "text/letter_case.h"
#include "text/number.h"
#include "text/parse.h"

namespace orvane {
namespace {

bool runs_something(const syntax::Statement& statement) {
  return statement.kind != syntax::Kind::kBlank &&
         statement.kind != syntax::Kind::kLabel;
}

// The record of the variable `name`, found by a walk over the store's
// records. The store's own lookups are left to the commands alone: called
// from here too, the compiler inlined them less into the line loop.
std::size_t record_named(const State& state, std::string_view name) {
  std::string key;
  text::normalise_name(name, key);
  const symbols::Variables& variables = state.variables;
  for (std::size_t record = 0; record < variables.size(); ++record) {
    if (variables.at(record).name == key) return record;
  }
  return variables.size();
}

// A variable's number as the store holds it now; 0 when it has none.
std::int64_t number_named(const State& state, std::string_view name) {
  const std::size_t record = record_named(state, name);
  return record < state.variables.size() ? state.variables.number_at(record) : 0;
}

// "$NAME = "text"" or "#NAME = 12", as the store holds the variable now.
std::string value_shown(const State& state, std::string_view name) {
  std::string shown(name);
  shown += " = ";
  const std::size_t record = record_named(state, name);
  if (record == state.variables.size()) return shown + "?";
  if (!name.empty() && name.front() == '$') {
    shown += '"';
    shown += state.variables.at(record).text;
    shown += '"';
  } else {
    shown += std::to_string(state.variables.number_at(record));
  }
  return shown;
}

// G's base or span: a numeric variable, or a number as G reads it.
std::int64_t operand_value(const State& state, std::string_view word) {
  if (!word.empty() && word.front() == '#') return number_named(state, word);
  return text::read_decimal(word);
}

// The numbers G can draw from its base and span: base + (draw mod
// (span + 1)), the draw being 0 to 32767 and the offset never negative.
std::string range_shown(State& state, const syntax::Statement& statement) {
  const std::int64_t base = operand_value(state, statement.view(statement.base));
  const std::int64_t span = operand_value(state, statement.view(statement.range));
  constexpr std::int64_t kMaxDraw = 32767;
  std::int64_t widest = 0;  // span -1: the base alone
  if (span >= 0) widest = std::min(span, kMaxDraw);
  if (span < -1) widest = std::min(-span - 2, kMaxDraw);
  return " (drawn from " + std::to_string(base) + " to " +
         std::to_string(base + widest) + ")";
}

// Word `which` (from 1) of M's words.
std::string_view word_of(const syntax::Statement& statement,
                         std::int32_t which) {
  const std::string_view words = statement.view(statement.body);
  std::size_t from = 0;
  std::string_view word;
  for (std::int32_t k = 0; k < which; ++k) word = text::next_word(words, from);
  return word;
}

}  // namespace

void Watch::reading_at(std::int64_t offset) {
  line_ = lines_.line_of(offset);
  const bool at_line_start = lines_.start_of(line_) == offset;
  if (at_line_start || line_ != pass_line_) {
    pass_line_ = line_;
    pass_counted_ = false;
  }
  if (duties_.coverage != nullptr && at_line_start) {
    ++duties_.coverage->at(line_).reads;
  }
}

bool Watch::begins(State& state, const syntax::Statement& statement) {
  const int depth = state.execute_depth;
  const bool runs = runs_something(statement);
  if (state.trace && (runs || (depth > 0 && statement.kind ==
                                                syntax::Kind::kLabel))) {
    state.trace->statement(state.host, statement.view(statement.written),
                           depth);
  }
  if (!runs) return false;
  statement_line_ = line_;
  if (depth > 0) {
    if (duties_.coverage != nullptr) ++duties_.coverage->at(line_).through_x;
    return true;
  }
  if (duties_.max_statements != 0 && ++statements_ > duties_.max_statements) {
    budget_spent_ = true;
    state.ended = true;
    return false;
  }
  // A long line's later pieces are counted with its first statement, so
  // that the line counts once each time the run passes through it.
  counts_statement_ = !pass_counted_;
  pass_counted_ = true;
  if (counting()) ++duties_.coverage->at(line_).reached;
  return true;
}

bool Watch::counting() const {
  return duties_.coverage != nullptr && counts_statement_;
}

void Watch::taken(State& state, const syntax::Statement&) {
  if (counting() && state.execute_depth == 0) {
    ++duties_.coverage->at(line_).taken;
  }
}

void Watch::skipped(State& state, const syntax::Statement&) {
  if (counting() && state.execute_depth == 0) {
    ++duties_.coverage->at(line_).skipped;
  }
  if (state.trace && state.options.trace_effects) {
    state.trace->effect(state.host, "skipped");
  }
}

void Watch::ran(State& state, const syntax::Statement& statement,
                char letter) {
  if (letter == 'M' && counting()) {
    count_match(state, statement);
  }
  if (state.trace && state.options.trace_effects) {
    trace_effect(state, statement, letter);
  }
}

void Watch::count_match(State& state, const syntax::Statement&) {
  LineCoverage& counts = duties_.coverage->at(line_);
  const std::int64_t which = number_named(state, symbols::kWhich);
  if (which <= 0) {
    ++counts.missed;
    return;
  }
  const auto index = static_cast<std::size_t>(which - 1);
  if (index >= counts.matched.size()) counts.matched.resize(index + 1);
  ++counts.matched[index];
}

void Watch::trace_effect(State& state, const syntax::Statement& statement,
                         char letter) {
  Trace& trace = *state.trace;
  switch (letter) {
    case 'A':
      trace.effect(state.host, value_shown(state, statement.target_name()));
      return;
    case 'C':
      if (statement.target.empty()) return;  // a C without "=" sets nothing
      trace.effect(state.host,
                   value_shown(state, statement.view(statement.target)));
      return;
    case 'G':
      trace.effect(state.host,
                   value_shown(state, statement.view(statement.target)) +
                       range_shown(state, statement));
      return;
    case 'M': {
      const auto which = static_cast<std::int32_t>(
          number_named(state, symbols::kWhich));
      if (which <= 0) {
        trace.effect(state.host, "no match: #MATCHED = 0, #WHICH = 0");
        return;
      }
      trace.effect(state.host, "matched word " + std::to_string(which) +
                                   " (" + std::string(word_of(statement, which)) +
                                   "): #MATCHED = 1, #WHICH = " +
                                   std::to_string(which));
      return;
    }
    default:
      return;
  }
}

// Memory may be short when a fatal error comes: the dialect's own report,
// printed next, must still come out, so this one gives way.
void Watch::stopped(State& state, const FatalError& error) {
  try {
    fatal_error_ = error;
    if (!duties_.report_fatal_line) return;
    state.host.write_trace(name_ + ":" + std::to_string(statement_line_) +
                           ": error " + std::to_string(error.number()) + ": " +
                           error_message(error.code(), error.info()) +
                           " (reported as orvane(" +
                           std::to_string(error.line()) + "))\n");
  } catch (const std::bad_alloc&) {
    // the trace goes without the line
  }
}

}  // namespace orvane
