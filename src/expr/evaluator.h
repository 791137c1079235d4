// evaluator.h - integer expressions, strictly left to right.
//
// The dialect's arithmetic has no precedence and no grouping: the words of
// an expression are read as operand, operator, operand, operator, ... and
// folded from the left, so "1+2*3" is 9 and "3*(1+2)" is 5 (parentheses are
// dropped, not obeyed). There is no unary minus: "-5" is 0, "0-5" is -5.
// Values are signed 32-bit integers; + - * wrap around.
//
// An operator is only examined when a right operand follows it, so a word
// left over in operator position at the end is ignored ("5 6" is 5). An
// operator word that is not one of the eight operators is fatal error 7,
// quoting the whole word; dividing by zero is fatal error 10.
#pragma once

#include <cstdint>
#include <string_view>

#include "symbols/variables.h"
#include "text/number.h"

namespace orvane::expr {

// The value of one operand word: a word beginning with "#" is a numeric
// variable (fatal error 6 when it was never set); any other word is read as
// a decimal number (text/number.h), so "12abc" is 12 and "$A" is 0.
inline std::int32_t getval(symbols::Variables& variables,
                           std::string_view word) {
  if (!word.empty() && word.front() == '#') return variables.get_number(word);
  return text::read_decimal(word);
}

// The value of the expression `source`; 0 when it has no words.
std::int32_t express(symbols::Variables& variables, std::string_view source);

}  // namespace orvane::expr
