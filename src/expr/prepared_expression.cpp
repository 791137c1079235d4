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
    prepared.operands_.push_back({op, word.variable, word.number,
                                  PreparedExpression::kUnresolved});
  }
};

PreparedExpression::PreparedExpression(std::string_view source) {
  Preparation preparation{*this};
  read_expression(source, preparation);
}

std::int32_t PreparedExpression::evaluate(symbols::Variables& variables) {
  std::int32_t result = 0;
  for (Operand& operand : operands_) {
    const std::int32_t value = value_of(variables, operand);
    result = operand.op == 0 ? value : apply(result, operand.op, value);
  }
  if (!stray_word_.empty()) fail(ErrorCode::kExpectedMathSymbol, stray_word_);
  return result;
}

}  // namespace orvane::expr
