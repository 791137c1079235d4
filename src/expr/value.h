// value.h - the value of an expression, strictly left to right.
//
// The dialect's arithmetic has no precedence and no grouping: the words of
// an expression are read as operand, operator, operand, operator, ... and
// folded from the left, so "1+2*3" is 9 and "3*(1+2)" is 5 (parentheses are
// dropped, not obeyed). There is no unary minus: "-5" is 0, "0-5" is -5.
// Values are signed 32-bit integers (arithmetic.h). How the words are read
// is written once, in syntax/expression.h; this is the one valuing of what
// it reads.
//
// A variable never set is fatal error 6 when the valuing reaches it; its
// record is looked up then and kept in the operand, so that a statement
// valued again (the line loop's memory) finds it at once. A stray operator
// word is fatal error 7 after the operands before it are valued.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/hot_path.h"
#include "expr/arithmetic.h"
#include "symbols/variables.h"
#include "syntax/statement.h"
#include "text/number.h"

namespace orvane::expr {

namespace detail {

// Found when first valued, not when read: a variable that does not exist
// yet is fatal error 6 only if the valuing reaches it. A record too large
// to keep is looked up every time.
[[gnu::noinline]] inline std::int32_t resolve(symbols::Variables& variables,
                                              const syntax::Statement& statement,
                                              syntax::Operand& operand) {
  const std::size_t record = variables.record_of(statement.view(operand.word));
  if (record < syntax::kUnresolved) {
    operand.record = static_cast<std::uint32_t>(record);
  }
  return variables.number_at(record);
}

ORVANE_HOT std::int32_t value_of(symbols::Variables& variables,
                             const syntax::Statement& statement,
                             syntax::Operand& operand) {
  if (operand.record < syntax::kUnresolved) {
    return variables.number_at(operand.record);
  }
  if (operand.record == syntax::kNotVariable) return operand.number;
  return resolve(variables, statement, operand);
}

// No words (0), or a stray word reported after the operands before it.
[[gnu::cold, gnu::noinline]] inline std::int32_t value_unusual(
    symbols::Variables& variables, syntax::Statement& statement,
    const syntax::Expression& expression) {
  std::int32_t result = 0;
  for (std::size_t i = 0; i < expression.count; ++i) {
    syntax::Operand& operand = statement.operands.at[expression.first + i];
    const std::int32_t value = value_of(variables, statement, operand);
    result = i == 0 ? value : apply(result, operand.op, value);
  }
  if (!expression.stray.empty()) {
    fail(ErrorCode::kExpectedMathSymbol, statement.view(expression.stray));
  }
  return result;
}

}  // namespace detail

// The value of `expression`, a part of `statement`; 0 when it has no words.
ORVANE_HOT std::int32_t value(symbols::Variables& variables,
                              syntax::Statement& statement,
                              const syntax::Expression& expression) {
  if (expression.count == 0 || !expression.stray.empty()) [[unlikely]] {
    return detail::value_unusual(variables, statement, expression);
  }
  syntax::Operand* operand = &statement.operands.at[expression.first];
  syntax::Operand* const end = operand + expression.count;
  std::int32_t result = detail::value_of(variables, statement, *operand);
  while (++operand != end) {
    result = apply(result, operand->op,
                   detail::value_of(variables, statement, *operand));
  }
  return result;
}

// The value of one operand word as G reads its base and span: a word
// beginning with "#" is a numeric variable (fatal error 6 when it was never
// set); any other word is read as a decimal number (text/number.h), so
// "12abc" is 12, "-3" is -3 and "$A" is 0.
inline std::int32_t value_of_word(symbols::Variables& variables,
                                  std::string_view word) {
  if (!word.empty() && word.front() == '#') return variables.get_number(word);
  return text::read_decimal(word);
}

}  // namespace orvane::expr
