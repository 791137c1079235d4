// evaluator.h - integer expressions, strictly left to right.
//
// The dialect's arithmetic has no precedence and no grouping: the words of
// an expression are read as operand, operator, operand, operator, ... and
// folded from the left, so "1+2*3" is 9 and "3*(1+2)" is 5 (parentheses are
// dropped, not obeyed). There is no unary minus: "-5" is 0, "0-5" is -5.
// Values are signed 32-bit integers (arithmetic.h). How the words are read
// is written once, in expression_reader.h.
//
// An operator word that is not one of the eight operators is fatal error 7,
// quoting the whole word, when an operand follows it; a variable never set
// is fatal error 6 when the reading reaches it.
#pragma once

#include <cstdint>
#include <string_view>

#include "symbols/variables.h"
#include "text/number.h"

namespace orvane::expr {

// The value of one operand word as G reads its base and span: a word
// beginning with "#" is a numeric variable (fatal error 6 when it was never
// set); any other word is read as a decimal number (text/number.h), so
// "12abc" is 12, "-3" is -3 and "$A" is 0.
inline std::int32_t value_of_word(symbols::Variables& variables,
                                  std::string_view word) {
  if (!word.empty() && word.front() == '#') return variables.get_number(word);
  return text::read_decimal(word);
}

// The value of the expression `source`; 0 when it has no words.
std::int32_t evaluate(symbols::Variables& variables, std::string_view source);

}  // namespace orvane::expr
