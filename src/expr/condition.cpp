// condition.cpp - the conditioner test that decides whether a statement runs.
#include "expr/condition.h"

#include <cstdint>

#include "core/errors.h"
#include "expr/evaluator.h"
#include "symbols/reserved_names.h"

namespace orvane::expr {
namespace {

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
    case Kind::kYes: return variables.get_number(symbols::kMatched) == 1;
    case Kind::kNo: return variables.get_number(symbols::kMatched) == 0;
    case Kind::kNoOperator: fail(ErrorCode::kMissingRelational);
    case Kind::kRelational: break;
  }
  const std::int32_t left = evaluate(variables, conditioner.substr(0, form.at));
  const std::int32_t right =
      evaluate(variables, conditioner.substr(form.at + form.length));
  return compare(left, conditioner.substr(form.at, form.length), right);
}

PreparedCondition::PreparedCondition(std::string_view conditioner)
    : kind_(read_conditioner(conditioner).kind) {
  const ConditionerForm form = read_conditioner(conditioner);
  if (form.kind != ConditionerForm::Kind::kRelational) return;
  operator_ = conditioner.substr(form.at, form.length);
  left_ = PreparedExpression(conditioner.substr(0, form.at));
  right_ = PreparedExpression(conditioner.substr(form.at + form.length));
}

bool PreparedCondition::test(symbols::Variables& variables) {
  using Kind = ConditionerForm::Kind;
  switch (kind_) {
    case Kind::kYes:
    case Kind::kNo: {
      if (matched_record_ == SIZE_MAX) {
        matched_record_ = variables.record_of(symbols::kMatched);
      }
      const std::int32_t matched = variables.number_at(matched_record_);
      return matched == (kind_ == Kind::kYes ? 1 : 0);
    }
    case Kind::kNoOperator: fail(ErrorCode::kMissingRelational);
    case Kind::kRelational: break;
  }
  const std::int32_t left = left_.evaluate(variables);
  const std::int32_t right = right_.evaluate(variables);
  return compare(left, operator_, right);
}

}  // namespace orvane::expr
