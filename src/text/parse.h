// parse.h - positions, words and trimming on program text.
//
// The word and blank rules every other module builds on. A blank is a
// space or a tab; a word is a maximal run of characters that are not
// blanks. Positions are 0-based indexes; a search that finds nothing
// returns std::string_view::npos. All functions serve strings of any
// length and keep no state.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::text {

// Space and tab: the only separators of words and names.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The six standard white-space characters that trailing trims remove. No byte
// above 127 is white space, whatever the locale says.
constexpr bool is_white_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The index of the first character that is not a blank, or npos.
inline std::size_t find_non_blank(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!is_blank(s[i])) return i;
  }
  return std::string_view::npos;
}

// True when `s` holds nothing but blanks (or nothing at all).
inline bool is_all_blanks(std::string_view s) {
  return find_non_blank(s) == std::string_view::npos;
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

// The trims that every name and command text goes through; as views, for
// text that is only borrowed. A text of blanks only keeps them when only
// its leading blanks are trimmed.
inline std::string_view trim_leading_blanks(std::string_view s) {
  const std::size_t first = find_non_blank(s);
  if (first != std::string_view::npos) s.remove_prefix(first);
  return s;
}

inline std::string_view trim_trailing_white_space(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && is_white_space(s[end - 1])) --end;
  return s.substr(0, end);
}

// Both trims: the usual way to clean a name or a command's text.
// Unlike trim_leading_blanks alone, a text of blanks only becomes empty. Always inlined:
// the optimiser's choice for it changes with how much other code calls it,
// and C's operands in the counting loop pay for a call (bench/README.md).
[[gnu::always_inline]] inline std::string_view trim(std::string_view s) {
  return trim_trailing_white_space(trim_leading_blanks(s));
}

}  // namespace orvane::text
