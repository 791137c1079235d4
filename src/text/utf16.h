// utf16.h - columns in UTF-16 code units, as the language server protocol,
// VS Code and the page count them, over lines held in UTF-8.
//
// A character of four UTF-8 bytes is two units, every other character one.
// A byte that begins no valid sequence counts as a character of its own,
// and so does each byte of a sequence cut short (a line may be cut inside a
// character where a piece of the lesson ends).
#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::text {

// The units of the characters that begin in the first `bytes` bytes of
// `line` (all of it when `bytes` is larger).
std::size_t utf16_units(std::string_view line, std::size_t bytes);

// The same counted on from where a count stopped before: `at` is where a
// character begins (0, or the `end` of an earlier count on this line),
// `end` is where the counting stopped, at or past `bytes` (past it when
// `bytes` falls inside a character), or the end of the line.
struct UnitsCounted {
  std::size_t units = 0;
  std::size_t end = 0;
};
UnitsCounted count_utf16_units(std::string_view line, std::size_t at,
                               std::size_t bytes);

// The byte offset in `line` of the character at unit `units`; the length
// of the line when `units` reaches past its end. A unit inside a
// character (the second half of a pair) gives the character's end.
std::size_t byte_offset(std::string_view line, std::size_t units);

}  // namespace orvane::text
