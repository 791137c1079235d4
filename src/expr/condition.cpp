// condition.cpp - the conditioner test that decides whether a statement runs.
#include "expr/condition.h"

#include <cstdint>

#include "core/errors.h"
#include "expr/evaluator.h"
#include "symbols/reserved_names.h"

namespace orvane::expr {
bool test(symbols::Variables& variables, std::string_view conditioner) {
  using Kind = ConditionerForm::Kind;
  const ConditionerForm form = read_conditioner(conditioner);
  switch (form.kind) {
    // A value other than 0 or 1 fails both Y and N, so N is not the negation of Y.
    case Kind::kYes: return variables.get_number(symbols::kMatched) == 1;
    case Kind::kNo: return variables.get_number(symbols::kMatched) == 0;
    case Kind::kNoOperator: fail(ErrorCode::kMissingRelational);
    case Kind::kRelational: break;
  }
  // The left side is valued first, so when both sides would fail, its error is the one that stops
  // the run.
  const std::int32_t left = evaluate(variables, conditioner.substr(0, form.at));
  const std::int32_t right =
      evaluate(variables, conditioner.substr(form.at + form.length));
  return compare(left, conditioner.substr(form.at, form.length), right);
}

// Splits the conditioner and reads both sides once, so that later tests need not parse it again.
// The expressions keep views into the conditioner's text, which must outlive this object.
PreparedCondition::PreparedCondition(std::string_view conditioner) {
  const ConditionerForm form = read_conditioner(conditioner);
  kind_ = form.kind;
  if (form.kind != ConditionerForm::Kind::kRelational) return;
  operator_ = conditioner.substr(form.at, form.length);
  left_ = PreparedExpression(conditioner.substr(0, form.at));
  right_ = PreparedExpression(conditioner.substr(form.at + form.length));
}

// Y, N, and a conditioner without a relational operator.
bool PreparedCondition::test_unusual(symbols::Variables& variables) {
  if (kind_ == ConditionerForm::Kind::kNoOperator) {
    fail(ErrorCode::kMissingRelational);
  }
  // SIZE_MAX stands for no record yet: the lookup waits for a test that needs it, and later tests
  // reuse the record found.
  if (matched_record_ == SIZE_MAX) {
    matched_record_ = variables.record_of(symbols::kMatched);
  }
  const std::int32_t matched = variables.number_at(matched_record_);
  return matched == (kind_ == ConditionerForm::Kind::kYes ? 1 : 0);
}

}  // namespace orvane::expr
