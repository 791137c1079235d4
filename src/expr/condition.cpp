// condition.cpp - the conditioner test that decides whether a statement runs.
#include "expr/condition.h"

#include <cstdint>

#include "core/errors.h"
#include "expr/evaluator.h"
#include "text/parse.h"

namespace orvane::expr {
namespace {

constexpr std::string_view kMatched = "#MATCHED";

constexpr bool is_relational(char c) { return c == '=' || c == '<' || c == '>'; }

// `op` is one of the relational characters, `second` the character after
// it when it forms a pair with it ("=" or ">"), else NUL.
bool compare(std::int32_t left, char op, char second, std::int32_t right) {
  switch (op) {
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

}  // namespace

bool test(symbols::Variables& variables, std::string_view conditioner) {
  const text::Index first = text::ws(conditioner);
  if (first != text::kNoPosition) {
    const char kind = conditioner[static_cast<std::size_t>(first)];
    if (kind == 'Y' || kind == 'y') return variables.get_number(kMatched) == 1;
    if (kind == 'N' || kind == 'n') return variables.get_number(kMatched) == 0;
  }
  std::size_t at = 0;
  while (at < conditioner.size() && !is_relational(conditioner[at])) ++at;
  if (at == conditioner.size()) fail(ErrorCode::kMissingRelational);
  char second = '\0';
  if (at + 1 < conditioner.size() &&
      (conditioner[at + 1] == '=' || conditioner[at + 1] == '>')) {
    second = conditioner[at + 1];
  }
  const std::size_t length = second == '\0' ? 1 : 2;
  const std::int32_t left = express(variables, conditioner.substr(0, at));
  const std::int32_t right = express(variables, conditioner.substr(at + length));
  return compare(left, conditioner[at], second, right);
}

}  // namespace orvane::expr
