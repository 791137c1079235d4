// evaluator.cpp - integer expressions, strictly left to right.
#include "expr/evaluator.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "core/errors.h"
#include "expr/tokenizer.h"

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

using detail::CharKind;
using detail::kind_of;

// A numeric variable's value, out of line so that the scan keeps few
// registers.
[[gnu::noinline]] std::int32_t variable_value(symbols::Variables& variables,
                                             std::string_view name) {
  return variables.get_number(name);
}

// Moves `at` past separators; false when the source has run out.
inline bool skip_separators(const char*& at, const char* end) {
  while (at != end && kind_of(*at) == CharKind::kSeparator) ++at;
  return at != end;
}

// Reads the operand word at `at` (not a separator) and moves past it, as
// the tokenizer would. A word beginning with "#" is a numeric variable; any
// other reads as its leading digits, as getval reads it (words never hold
// blanks, and a sign is a word of its own). A one-character word, an
// operator or a relational character, reads as 0 and only that character
// is consumed, as the tokenizer consumes it.
inline std::int32_t read_operand(symbols::Variables& variables,
                                 const char*& at, const char* end) {
  const char* const begin = at;
  if (kind_of(*at) != CharKind::kWord) {
    ++at;
    return 0;
  }
  if (*at == '#') {
    do ++at; while (at != end && kind_of(*at) == CharKind::kWord);
    return variable_value(variables, {begin, static_cast<std::size_t>(at - begin)});
  }
  std::uint32_t value = 0;
  for (; at != end; ++at) {
    const auto digit = static_cast<std::uint32_t>(*at - '0');
    if (digit > 9) break;
    value = value * 10U + digit;
  }
  while (at != end && kind_of(*at) == CharKind::kWord) ++at;
  return wrap(value);
}

// The words from `rest` on begin with one in operator position that is not
// an operator: fatal error 7 quoting it, unless no operand follows it. Kept
// out of line and cold, so that it does not shape the code of the scan.
[[gnu::cold, gnu::noinline]] void reject_operator_word(std::string_view rest) {
  Tokenizer words(rest);
  const std::string_view word = words.next();
  if (!words.next().empty()) fail(ErrorCode::kExpectedMathSymbol, word);
}

}  // namespace

// Operand and operator words alternate. The operator is only examined once
// an operand is known to follow it, so a trailing word is ignored, and an
// operator word that is none of the eight is reported before the operand
// after it is read.
std::int32_t express(symbols::Variables& variables, std::string_view source) {
  const char* at = source.data();
  const char* const end = at + source.size();
  if (!skip_separators(at, end)) return 0;
  std::int32_t result = read_operand(variables, at, end);
  while (skip_separators(at, end)) {
    const char op = *at;
    if (!is_arithmetic_operator(op)) {
      reject_operator_word({at, static_cast<std::size_t>(end - at)});
      return result;
    }
    ++at;
    if (!skip_separators(at, end)) break;  // a trailing operator is ignored
    result = apply(result, op, read_operand(variables, at, end));
  }
  return result;
}

}  // namespace orvane::expr
