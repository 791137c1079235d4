// prepared_expression.h - an expression read once, to be valued many times.
//
// The line loop's memory of statements keeps each expression in this form:
// the words as the reader met them (expression_reader.h), numbers already
// read, and each variable's record in the store once it has been found.
// Valuing it does what the evaluator does with the text, in the same
// order: a variable never set is fatal error 6 when the valuing reaches it
// (the record is looked up then, and kept once it exists), division by zero
// is error 10 at its operator, and a stray operator word is error 7 after
// the operands before it.
//
// The names are views into the text the expression was read from, which
// must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "expr/arithmetic.h"
#include "symbols/variables.h"

namespace orvane::expr {

class PreparedExpression {
 public:
  PreparedExpression() = default;  // no words: values as 0
  explicit PreparedExpression(std::string_view source);

  // Inline, as the line loop values its remembered expressions here.
  std::int32_t evaluate(symbols::Variables& variables) {
    Operand* operand = operands_.data();
    Operand* const end = operand + operands_.size();
    if (operand == end || !stray_word_.empty()) [[unlikely]] {
      return evaluate_unusual(variables);
    }
    std::int32_t result = value_of(variables, *operand);
    while (++operand != end) {
      result = apply(result, operand->op, value_of(variables, *operand));
    }
    return result;
  }

 private:
  // An operand's record: a variable's number in the store, or one of these.
  static constexpr std::size_t kNumber = SIZE_MAX;
  static constexpr std::size_t kUnresolved = SIZE_MAX - 1;

  struct Operand {
    std::size_t record = kNumber;
    std::int32_t number = 0;
    char op = 0;                // the operator before it; 0 for the first
    std::string_view variable;  // "#NAME" as written, for a variable
  };

  friend struct Preparation;

  std::int32_t value_of(symbols::Variables& variables, Operand& operand) {
    if (operand.record < kUnresolved) return variables.number_at(operand.record);
    if (operand.record == kNumber) return operand.number;
    return resolve(variables, operand);
  }
  static std::int32_t resolve(symbols::Variables& variables, Operand& operand);
  std::int32_t evaluate_unusual(symbols::Variables& variables);

  std::vector<Operand> operands_;
  std::string_view stray_word_;  // reported after the operands; may be empty
};

}  // namespace orvane::expr
