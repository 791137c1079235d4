// tokenizer.cpp - splits an expression into its words.
#include "expr/tokenizer.h"

#include <array>

#include "text/parse.h"

namespace orvane::expr {
namespace {

// Characters that end a plain word: blanks, parentheses and every
// character that forms a word of its own. A table, as this test runs for
// every character of every expression.
constexpr std::array<bool, 256> make_word_ends() {
  std::array<bool, 256> ends{};
  for (const char c : std::string_view(" \t()=<>+-*/%&|^")) {
    ends[static_cast<unsigned char>(c)] = true;
  }
  return ends;
}

constexpr std::array<bool, 256> kEndsWord = make_word_ends();

constexpr bool ends_word(char c) {
  return kEndsWord[static_cast<unsigned char>(c)];
}

}  // namespace

std::string_view Tokenizer::next() {
  while (at_ < source_.size()) {
    const char c = source_[at_];
    if (text::is_blank(c) || c == '(' || c == ')') {
      ++at_;
      continue;
    }
    const std::size_t begin = at_;
    const char following = at_ + 1 < source_.size() ? source_[at_ + 1] : '\0';
    if (c == '<' && (following == '>' || following == '=')) {
      ++at_;  // only the "<" is consumed; the next character stands again
      return source_.substr(begin, 2);
    }
    if (c == '>' && following == '=') {
      ++at_;
      return source_.substr(begin, 2);
    }
    ++at_;
    if (ends_word(c)) return source_.substr(begin, 1);
    while (at_ < source_.size() && !ends_word(source_[at_])) ++at_;
    return source_.substr(begin, at_ - begin);
  }
  return {};
}

}  // namespace orvane::expr
