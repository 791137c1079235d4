// number.h - how a word reads as a number.
//
// The dialect's one rule for decimal numbers: skip leading blanks, take an
// optional sign, then the longest run of the digits 0 to 9; whatever follows
// is ignored, and a word without leading digits is 0. Digits accumulate in
// 32-bit two's-complement arithmetic that wraps around, so every digit
// counts and no value is ever out of range ("4294967296" reads as 0).
#pragma once

#include <cstdint>
#include <string_view>

namespace orvane::text {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// value * 10 + digit, wrapping around in 32 bits.
constexpr std::int32_t append_digit(std::int32_t value, char digit) {
  const auto wide = static_cast<std::uint32_t>(value) * 10U +
                    static_cast<std::uint32_t>(digit - '0');
  return static_cast<std::int32_t>(wide);
}

// Negation that wraps: -(-2147483648) is -2147483648.
constexpr std::int32_t wrap_negate(std::int32_t value) {
  return static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(value));
}

// Reads `word` by the rule above.
constexpr std::int32_t read_decimal(std::string_view word) {
  std::size_t i = 0;
  while (i < word.size() && (word[i] == ' ' || word[i] == '\t')) ++i;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
    negative = word[i] == '-';
    ++i;
  }
  std::int32_t value = 0;
  for (; i < word.size() && is_digit(word[i]); ++i) {
    value = append_digit(value, word[i]);
  }
  return negative ? wrap_negate(value) : value;
}

}  // namespace orvane::text
