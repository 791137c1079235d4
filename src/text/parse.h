// parse.h - positions, words and trimming on program text.
//
// The word and blank rules every other module builds on. A blank is a
// space or a tab; a word is a maximal run of characters that are not
// blanks. Positions are 0-based indexes,
// with kNoPosition (-1) meaning that there is no such position. All
// functions serve strings of any length and keep no state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::text {

using Index = std::ptrdiff_t;
inline constexpr Index kNoPosition = -1;

// Space and tab: the only separators of words and names.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The six standard white-space characters that rtrim removes. No byte
// above 127 is white space, whatever the locale says.
constexpr bool is_white_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Index of the first character that is not a blank, or kNoPosition.
inline Index ws(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!is_blank(s[i])) return static_cast<Index>(i);
  }
  return kNoPosition;
}

// Word walk without counting from the start each time: returns the next
// word at or after `from` and moves `from` past it, or returns an empty
// view and leaves `from` at the end when the words have run out.
inline std::string_view next_word(std::string_view s, std::size_t& from) {
  while (from < s.size() && is_blank(s[from])) ++from;
  const std::size_t begin = from;
  while (from < s.size() && !is_blank(s[from])) ++from;
  return s.substr(begin, from - begin);
}

// View forms of the trims, for text that is only borrowed. They run on
// every statement, so they are inline.
inline std::string_view ltrim_view(std::string_view s) {
  const Index first = ws(s);
  if (first > 0) s.remove_prefix(static_cast<std::size_t>(first));
  return s;
}

inline std::string_view rtrim_view(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && is_white_space(s[end - 1])) --end;
  return s.substr(0, end);
}

// ltrim then rtrim: the usual way to clean a name or a command's text.
// Unlike ltrim alone, a text of blanks only becomes empty. Always inlined:
// the optimiser's choice for it changes with how much other code calls it,
// and C's operands in the counting loop pay for a call (bench/README.md).
[[gnu::always_inline]] inline std::string_view trim_view(std::string_view s) {
  return rtrim_view(ltrim_view(s));
}

}  // namespace orvane::text
