// condition.h - the conditioner test that decides whether a statement runs.
//
// A conditioner whose first non-blank character is Y or N (either case) is
// a yes/no conditioner on "#MATCHED": Y holds when it is exactly 1, N when
// it is exactly 0; the rest of the conditioner is not looked at. Any other
// conditioner compares two expressions around its first relational
// character, which with a following "=" or ">" forms a two-character
// operator: = < > <> <= >=, and the pairs == => >> as = >= >. A
// conditioner without a relational character is fatal error 8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/prepared_expression.h"
#include "symbols/variables.h"
#include "text/parse.h"

namespace orvane::expr {

// How a conditioner reads, before anything is evaluated.
struct ConditionerForm {
  enum class Kind { kYes, kNo, kRelational, kNoOperator };
  Kind kind = Kind::kNoOperator;
  // kYes, kNo: the index of the letter. kRelational: the index of the
  // operator, whose length is 1 or 2; the left side lies before it and the
  // right side after it.
  std::size_t at = 0;
  std::size_t length = 0;
};

constexpr bool is_relational(char c) { return c == '=' || c == '<' || c == '>'; }

inline ConditionerForm read_conditioner(std::string_view conditioner) {
  using Kind = ConditionerForm::Kind;
  const std::size_t first = text::find_non_blank(conditioner);
  if (first != std::string_view::npos) {
    const char kind = conditioner[first];
    if (kind == 'Y' || kind == 'y') return {Kind::kYes, first, 1};
    if (kind == 'N' || kind == 'n') return {Kind::kNo, first, 1};
  }
  std::size_t at = 0;
  while (at < conditioner.size() && !is_relational(conditioner[at])) ++at;
  if (at == conditioner.size()) return {Kind::kNoOperator, 0, 0};
  const bool pair = at + 1 < conditioner.size() &&
                    (conditioner[at + 1] == '=' || conditioner[at + 1] == '>');
  return {Kind::kRelational, at, pair ? 2U : 1U};
}

// How a relational operator compares; `op` is its text, one or two
// characters, as read_conditioner found it.
inline bool compare(std::int32_t left, std::string_view op, std::int32_t right) {
  const char second = op.size() == 2 ? op[1] : '\0';
  switch (op[0]) {
    case '<':
      if (second == '>') return left != right;
      if (second == '=') return left <= right;
      return left < right;
    case '>':
      if (second == '=') return left >= right;
      return left > right;  // ">" and ">>"
    default:  // '='
      if (second == '>') return left >= right;
      return left == right;  // "=" and "=="
  }
}

// True when `conditioner` (not blank) holds. Sides are evaluated left first.
bool test(symbols::Variables& variables, std::string_view conditioner);

// A conditioner read once, to be tested many times (the line loop's memory
// of statements): the same test in the same order as test() on its text,
// with the expressions prepared and "#MATCHED" found once. Its views point
// into the conditioner's text, which must outlive it.
class PreparedCondition {
 public:
  explicit PreparedCondition(std::string_view conditioner);

  // Inline, as the line loop tests its remembered conditioners here.
  bool test(symbols::Variables& variables) {
    if (kind_ != ConditionerForm::Kind::kRelational) [[unlikely]] {
      return test_unusual(variables);
    }
    const std::int32_t left = left_.evaluate(variables);
    const std::int32_t right = right_.evaluate(variables);
    return compare(left, operator_, right);
  }

 private:
  bool test_unusual(symbols::Variables& variables);

  ConditionerForm::Kind kind_ = ConditionerForm::Kind::kNoOperator;
  std::string_view operator_;
  PreparedExpression left_;
  PreparedExpression right_;
  std::size_t matched_record_ = SIZE_MAX;  // found at the first Y or N test
};

}  // namespace orvane::expr
