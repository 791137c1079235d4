// statement.cpp - splitting a statement and its condition gate.
#include "core/statement.h"

#include "expr/condition.h"

namespace orvane {

text::Index findcol(std::string_view statement) {
  const std::size_t at = statement.find(':');
  return at == std::string_view::npos ? text::kNoPosition
                                      : static_cast<text::Index>(at);
}

SplitStatement split(std::string_view statement) {
  const text::Index colon = findcol(statement);
  if (colon < 0) return {{}, statement};
  const auto at = static_cast<std::size_t>(colon);
  SplitStatement parts{{}, statement.substr(at + 1)};
  if (at >= 2) {
    const std::string_view between = statement.substr(1, at - 1);
    if (text::ws(between) != text::kNoPosition) {
      parts.conditioner = text::rtrim_view(between);
    }
  }
  return parts;
}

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
