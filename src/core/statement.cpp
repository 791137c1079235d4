// statement.cpp - splitting a statement and its condition gate.
#include "core/statement.h"

#include "expr/condition.h"

namespace orvane {

std::optional<std::string_view> pass_gate(State& state,
                                          std::string_view statement) {
  const SplitStatement parts = split(statement);
  if (!parts.conditioner.empty() &&
      !expr::test(state.variables, parts.conditioner)) {
    return std::nullopt;
  }
  return parts.text;
}

}  // namespace orvane
