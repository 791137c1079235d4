// expression_words.h - how the characters of an expression make words.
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

namespace orvane::syntax {

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view source) : source_(source) {}

  // The next word, or an empty view when there are no more.
  std::string_view next();

 private:
  std::string_view source_;
  std::size_t at_ = 0;
};

constexpr bool is_arithmetic_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' ||
         c == '&' || c == '|' || c == '^';
}

constexpr bool is_relational(char c) { return c == '=' || c == '<' || c == '>'; }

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

// The steps the reading of an expression's words (expression.h) is made
// of.

// Moves `at` past separators; false when the source has run out.
inline bool skip_separators(const char*& at, const char* end) {
  while (at != end && detail::kind_of(*at) == detail::CharKind::kSeparator) ++at;
  return at != end;
}

// The end of the word-character run that begins at `at`.
inline const char* end_of_word(const char* at, const char* end) {
  while (at != end && detail::kind_of(*at) == detail::CharKind::kWord) ++at;
  return at;
}

inline std::string_view Tokenizer::next() {
  using detail::CharKind;
  using detail::kind_of;
  const char* const base = source_.data();
  const char* const end = base + source_.size();
  const char* at = base + at_;
  if (!skip_separators(at, end)) {
    at_ = source_.size();
    return {};
  }
  const char* const begin = at++;
  const char following = at != end ? *at : '\0';
  std::size_t length = 1;
  switch (kind_of(*begin)) {
    case CharKind::kWord:
      at = end_of_word(at, end);
      length = static_cast<std::size_t>(at - begin);
      break;
    case CharKind::kLess:
      // Only the "<" is consumed: the character after it stands again.
      if (following == '>' || following == '=') length = 2;
      break;
    case CharKind::kGreater:
      if (following == '=') length = 2;
      break;
    default:
      break;
  }
  at_ = static_cast<std::size_t>(at - base);
  return {begin, length};
}

}  // namespace orvane::syntax
