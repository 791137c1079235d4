// evaluator.cpp - integer expressions, strictly left to right.
#include "expr/evaluator.h"

#include "core/errors.h"
#include "expr/arithmetic.h"
#include "expr/expression_reader.h"

namespace orvane::expr {
namespace {

// A numeric variable's value, out of line so that the scan keeps few
// registers.
[[gnu::noinline]] std::int32_t variable_value(symbols::Variables& variables,
                                             std::string_view name) {
  return variables.get_number(name);
}

// Folds the operands into `result` as the reading meets them.
struct Evaluation {
  symbols::Variables& variables;
  std::int32_t result = 0;

  std::int32_t value_of(const OperandWord& operand) {
    if (operand.variable.empty()) return operand.number;
    return variable_value(variables, operand.variable);
  }
  void first(const OperandWord& operand) { result = value_of(operand); }
  void next(char op, const OperandWord& operand) {
    result = apply(result, op, value_of(operand));
  }
  [[noreturn]] static void stray(std::string_view word) {
    fail(ErrorCode::kExpectedMathSymbol, word);
  }
};

}  // namespace

std::int32_t evaluate(symbols::Variables& variables, std::string_view source) {
  Evaluation evaluation{variables};
  read_expression(source, evaluation);
  return evaluation.result;
}

}  // namespace orvane::expr
