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

#include <array>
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

namespace detail {

// What each character does to the words of an expression.
enum class CharKind : unsigned char {
  kWord,       // belongs to the word it stands in
  kSeparator,  // blanks and parentheses: ends a word, is dropped
  kSingle,     // an operator or "=": a word of its own
  kLess,       // "<": "<>", "<=" or "<"
  kGreater,    // ">": ">=" or ">"
};

constexpr std::array<CharKind, 256> make_kinds() {
  std::array<CharKind, 256> kinds{};
  for (const char c : std::string_view(" \t()")) {
    kinds[static_cast<unsigned char>(c)] = CharKind::kSeparator;
  }
  for (const char c : std::string_view("+-*/%&|^=")) {
    kinds[static_cast<unsigned char>(c)] = CharKind::kSingle;
  }
  kinds[static_cast<unsigned char>('<')] = CharKind::kLess;
  kinds[static_cast<unsigned char>('>')] = CharKind::kGreater;
  return kinds;
}

inline constexpr std::array<CharKind, 256> kKinds = make_kinds();

constexpr CharKind kind_of(char c) {
  return kKinds[static_cast<unsigned char>(c)];
}

}  // namespace detail

inline std::string_view Tokenizer::next() {
  using detail::CharKind;
  using detail::kind_of;
  const std::size_t size = source_.size();
  while (at_ < size && kind_of(source_[at_]) == CharKind::kSeparator) ++at_;
  if (at_ == size) return {};
  const std::size_t begin = at_++;
  const char following = at_ < size ? source_[at_] : '\0';
  switch (kind_of(source_[begin])) {
    case CharKind::kWord:
      while (at_ < size && kind_of(source_[at_]) == CharKind::kWord) ++at_;
      return source_.substr(begin, at_ - begin);
    case CharKind::kLess:
      // Only the "<" is consumed: the character after it stands again.
      if (following == '>' || following == '=') return source_.substr(begin, 2);
      return source_.substr(begin, 1);
    case CharKind::kGreater:
      if (following == '=') return source_.substr(begin, 2);
      return source_.substr(begin, 1);
    default:
      return source_.substr(begin, 1);
  }
}

}  // namespace orvane::expr
