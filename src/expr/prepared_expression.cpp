// prepared_expression.cpp - an expression read once, to be valued many times.
#include "expr/prepared_expression.h"

#include "core/errors.h"
#include "expr/arithmetic.h"
#include "expr/expression_reader.h"

namespace orvane::expr {

// Keeps what the reader meets, in order.
struct Preparation {
  PreparedExpression& prepared;

  void first(const OperandWord& word) { add(0, word); }
  void next(char op, const OperandWord& word) { add(op, word); }
  void stray(std::string_view word) { prepared.stray_word_ = word; }

  void add(char op, const OperandWord& word) {
    const std::size_t record = word.variable.empty()
                                   ? PreparedExpression::kNumber
                                   : PreparedExpression::kUnresolved;
    prepared.operands_.push_back({record, word.number, op, word.variable});
  }
};

PreparedExpression::PreparedExpression(std::string_view source) {
  Preparation preparation{*this};
  read_expression(source, preparation);
}

// Found when first valued, not when read: a variable that does not exist
// yet is fatal error 6 only if the valuing reaches it.
[[gnu::noinline]] std::int32_t PreparedExpression::resolve(
    symbols::Variables& variables, Operand& operand) {
  operand.record = variables.record_of(operand.variable);
  return variables.number_at(operand.record);
}

// No words, or a stray word reported after the operands before it.
std::int32_t PreparedExpression::evaluate_unusual(symbols::Variables& variables) {
  std::int32_t result = 0;
  for (Operand& operand : operands_) {
    const std::int32_t value = value_of(variables, operand);
    result = operand.op == 0 ? value : apply(result, operand.op, value);
  }
  if (!stray_word_.empty()) fail(ErrorCode::kExpectedMathSymbol, stray_word_);
  return result;
}

}  // namespace orvane::expr
