// number.cpp - how a word reads as a number.
#include "text/number.h"

#include "text/parse.h"

namespace orvane::text {

std::int32_t read_decimal(std::string_view word) {
  std::size_t i = 0;
  while (i < word.size() && is_blank(word[i])) ++i;
  bool negative = false;
  // At most one sign is taken: "--5" stops at the second one and reads as 0.
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
    negative = word[i] == '-';
    ++i;
  }
  std::int32_t value = 0;
  for (; i < word.size() && is_digit(word[i]); ++i) {
    value = append_digit(value, word[i]);
  }
  // The sign is applied last: "-12x" builds 1, then 12, and ends as -12.
  return negative ? wrap_negate(value) : value;
}

}  // namespace orvane::text
