// evaluator.cpp - integer expressions, strictly left to right.
#include "expr/evaluator.h"

#include <limits>

#include "core/errors.h"
#include "expr/tokenizer.h"
#include "text/number.h"

namespace orvane::expr {
namespace {

std::int32_t wrap(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }

// Truncating division as the dialect defines it. The one quotient that does
// not fit, -2147483648 / -1, wraps to -2147483648 and its remainder is 0.
std::int32_t divide(std::int32_t left, std::int32_t right, bool remainder) {
  if (right == 0) fail(ErrorCode::kDivisionByZero);
  if (right == -1 && left == std::numeric_limits<std::int32_t>::min()) {
    return remainder ? 0 : left;
  }
  return remainder ? left % right : left / right;
}

std::int32_t apply(std::int32_t left, char op, std::int32_t right) {
  const auto l = static_cast<std::uint32_t>(left);
  const auto r = static_cast<std::uint32_t>(right);
  switch (op) {
    case '+': return wrap(l + r);
    case '-': return wrap(l - r);
    case '*': return wrap(l * r);
    case '/': return divide(left, right, false);
    case '%': return divide(left, right, true);
    case '&': return wrap(l & r);
    case '|': return wrap(l | r);
    default: return wrap(l ^ r);  // '^', the last of the eight
  }
}

bool is_operator_word(std::string_view word) {
  return word.size() == 1 && is_arithmetic_operator(word.front());
}

// The value of an operand word. A word that names no variable reads as its
// leading digits, which the tokenizer has already read: words never hold
// blanks and a sign is a word of its own, so that is what getval reads.
std::int32_t operand_value(symbols::Variables& variables, const Word& word) {
  if (word.text.front() == '#') return variables.get_number(word.text);
  return wrap(word.leading_number);
}

}  // namespace

std::int32_t express(symbols::Variables& variables, std::string_view source) {
  Tokenizer words(source);
  const Word first = words.next_word();
  if (first.text.empty()) return 0;
  std::int32_t result = operand_value(variables, first);
  std::string_view pending = words.next();
  while (!pending.empty()) {
    const Word operand = words.next_word();
    if (operand.text.empty()) break;  // a trailing operator word is ignored
    if (!is_operator_word(pending)) {
      fail(ErrorCode::kExpectedMathSymbol, pending);
    }
    result = apply(result, pending.front(), operand_value(variables, operand));
    pending = words.next();
  }
  return result;
}

}  // namespace orvane::expr
