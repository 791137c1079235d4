// reference.h - where a variable reference in a text begins and ends.
//
// In the text of T, Y and N a reference begins with "$" (a string variable)
// or "#" (a number) and runs to the next space, tab or newline, or to the end
// of the text. Nothing else ends it: punctuation, digits and further sigils
// belong to the name, so "$NAME!" names the variable "$NAME!".
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::text {

constexpr bool is_sigil(char c) { return c == '$' || c == '#'; }

constexpr bool ends_reference(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The index one past the reference that begins at `begin` (its sigil).
inline std::size_t reference_end(std::string_view text, std::size_t begin) {
  std::size_t end = begin + 1;
  while (end < text.size() && !ends_reference(text[end])) ++end;
  return end;
}

}  // namespace orvane::text
