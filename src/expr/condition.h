// condition.h - the conditioner test that decides whether a statement runs.
//
// How a conditioner reads is syntax/statement.h's; this is what it means.
// Y holds when "#MATCHED" is exactly 1, N when it is exactly 0; a
// relational conditioner values its left side, then its right, and
// compares them. A conditioner that is not valid stops the run with its
// error (8).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/hot_path.h"
#include "expr/value.h"
#include "symbols/reserved_names.h"
#include "symbols/variables.h"
#include "syntax/statement.h"

namespace orvane::expr {

ORVANE_HOT bool compare(std::int32_t left, syntax::Comparison comparison,
                        std::int32_t right) {
  switch (comparison) {
    case syntax::Comparison::kEqual: return left == right;
    case syntax::Comparison::kNotEqual: return left != right;
    case syntax::Comparison::kLess: return left < right;
    case syntax::Comparison::kLessOrEqual: return left <= right;
    case syntax::Comparison::kGreater: return left > right;
    case syntax::Comparison::kGreaterOrEqual: return left >= right;
  }
  return false;
}

namespace detail {

// Y, N, and a conditioner that is not valid.
[[gnu::noinline]] inline bool test_unusual(symbols::Variables& variables,
                                           const syntax::Statement& statement) {
  if (statement.condition == syntax::Condition::kInvalid) {
    fail(statement.condition_error);
  }
  const std::int32_t matched = variables.get_number(symbols::kMatched);
  return matched == (statement.condition == syntax::Condition::kYes ? 1 : 0);
}

}  // namespace detail

// True when the statement's conditioner holds; one that is blank holds.
// The conditioner must have been read (syntax::parse_conditioner).
ORVANE_HOT bool test(symbols::Variables& variables, syntax::Statement& statement) {
  if (statement.condition != syntax::Condition::kRelational) [[unlikely]] {
    if (statement.condition == syntax::Condition::kNone) return true;
    return detail::test_unusual(variables, statement);
  }
  const std::int32_t left = value(variables, statement, statement.left);
  const std::int32_t right = value(variables, statement, statement.right);
  return compare(left, statement.comparison, right);
}

}  // namespace orvane::expr
