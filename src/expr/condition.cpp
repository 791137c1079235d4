// condition.cpp - the conditioner test that decides whether a statement runs.
#include "expr/condition.h"

#include <cstdint>

#include "core/errors.h"
#include "expr/evaluator.h"

namespace orvane::expr {
namespace {

constexpr std::string_view kMatched = "#MATCHED";

// `op` is the operator's text, one or two characters.
bool compare(std::int32_t left, std::string_view op, std::int32_t right) {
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

}  // namespace

bool test(symbols::Variables& variables, std::string_view conditioner) {
  using Kind = ConditionerForm::Kind;
  const ConditionerForm form = read_conditioner(conditioner);
  switch (form.kind) {
    case Kind::kYes: return variables.get_number(kMatched) == 1;
    case Kind::kNo: return variables.get_number(kMatched) == 0;
    case Kind::kNoOperator: fail(ErrorCode::kMissingRelational);
    case Kind::kRelational: break;
  }
  const std::int32_t left = express(variables, conditioner.substr(0, form.at));
  const std::int32_t right =
      express(variables, conditioner.substr(form.at + form.length));
  return compare(left, conditioner.substr(form.at, form.length), right);
}

}  // namespace orvane::expr
