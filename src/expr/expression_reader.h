// expression_reader.h - the one reading of an expression's words.
//
// The evaluator values an expression while it reads it, and the line
// loop's memory of statements keeps the reading to value it again later;
// both walk the text here, so that they cannot disagree.
//
// Operand and operator words alternate. An operand word beginning with "#"
// names a numeric variable; any other reads as its leading digits (text/
// number.h), so "12abc" is 12 and "$A" is 0 (words hold no blanks, and a
// sign is a word of its own). An operator or a relational character in
// operand position reads as 0, and only that character is consumed, as the
// tokenizer consumes it.
//
// An operator is only examined once an operand is known to follow it: a
// trailing operator or word is ignored, and a word in operator position
// that is none of the eight operators is reported (`stray`) only when a
// further word follows it.
#pragma once

#include <cstdint>
#include <string_view>

#include "expr/arithmetic.h"
#include "expr/tokenizer.h"
#include "text/number.h"

namespace orvane::expr {

struct OperandWord {
  std::string_view variable;  // "#NAME" as written; empty for a number
  std::int32_t number = 0;    // the value of a number word
};

namespace detail {

inline OperandWord read_operand(const char*& at, const char* end) {
  const char* const begin = at;
  if (kind_of(*at) != CharKind::kWord) {
    ++at;
    return {};
  }
  if (*at == '#') {
    at = end_of_word(at + 1, end);
    return {{begin, static_cast<std::size_t>(at - begin)}, 0};
  }
  std::int32_t value = 0;
  for (; at != end && text::is_digit(*at); ++at) {
    value = text::append_digit(value, *at);
  }
  at = end_of_word(at, end);
  return {{}, value};
}

// The words from `rest` on begin with one in operator position that is not
// an operator: that word, when another word follows it, else nothing.
// Out of line and cold, so that it does not shape the code of the scan.
[[gnu::cold, gnu::noinline]] inline std::string_view stray_operator_word(
    std::string_view rest) {
  Tokenizer words(rest);
  const std::string_view word = words.next();
  return words.next().empty() ? std::string_view{} : word;
}

}  // namespace detail

// Reads `source`, calling on `reader`:
//   first(OperandWord)         for the first operand, if there is one;
//   next(char op, OperandWord) for each operator and the operand after it;
//   stray(std::string_view)    for a word in operator position that is no
//                              operator and has a word after it; the
//                              reading ends there.
template <class Reader>
inline void read_expression(std::string_view source, Reader& reader) {
  const char* at = source.data();
  const char* const end = at + source.size();
  if (!skip_separators(at, end)) return;
  reader.first(detail::read_operand(at, end));
  while (skip_separators(at, end)) {
    const char op = *at;
    if (!is_arithmetic_operator(op)) {
      const std::string_view word = detail::stray_operator_word(
          {at, static_cast<std::size_t>(end - at)});
      if (!word.empty()) reader.stray(word);
      return;
    }
    ++at;
    if (!skip_separators(at, end)) return;  // a trailing operator is ignored
    reader.next(op, detail::read_operand(at, end));
  }
}

}  // namespace orvane::expr
