// tokenizer.h - splits an expression into its words.
//
// An expression is read as words: every arithmetic operator character
// (+ - * / % & | ^) is a word of its own, parentheses are dropped and
// separate words like blanks do, and the relational characters = < > are
// split off as words too ("<=", ">=" and "<>" as pairs, where "<" looks
// ahead but ">" never looks back, so "<>" leaves a ">" word behind as
// well). Every other character belongs to the word it stands in.
//
// Every word is a view into the source text, so tokenizing allocates
// nothing; the source must outlive the words.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::expr {

constexpr bool is_arithmetic_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' ||
         c == '&' || c == '|' || c == '^';
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view source) : source_(source) {}

  // The next word, or an empty view when there are no more.
  std::string_view next();

 private:
  std::string_view source_;
  std::size_t at_ = 0;
};

}  // namespace orvane::expr
