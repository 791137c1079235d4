// compute.h - C: assignments, inline as the line loop runs a numeric C on
// almost every pass of a counting loop. G and the string C are in
// compute.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/hot_path.h"
#include "expr/value.h"
#include "run/state.h"
#include "syntax/statement.h"

namespace orvane::commands {

// C with a string target: the value's words, each "$" word as its
// variable's value.
void compute_string(State& state, syntax::Statement& statement);

// The value is found before the target's record, so that a target set for
// the first time is not created when the value fails. The record is kept in
// the statement for its next run.
ORVANE_HOT void compute(State& state, syntax::Statement& statement) {
  if (statement.builds_string) [[unlikely]] {
    compute_string(state, statement);
    return;
  }
  const std::int32_t value =
      expr::value(state.variables, statement, statement.expression);
  if (statement.target_record >= syntax::kUnresolved) [[unlikely]] {
    const std::size_t record =
        state.variables.record_for_setting(statement.view(statement.target));
    if (record >= syntax::kUnresolved) {  // too large to keep
      state.variables.set_number_at(record, value);
      return;
    }
    statement.target_record = static_cast<std::uint32_t>(record);
  }
  state.variables.set_number_at(statement.target_record, value);
}

}  // namespace orvane::commands
