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

// utf16_units() for places asked for one after another, counted on from
// the place asked for last when it is on the same line (the same view)
// and not before it, else anew: findings come in the order of their
// places, and a long line may hold thousands of them. Forget() before a
// line's bytes change in place.
class Utf16Counter {
 public:
  std::size_t units(std::string_view line, std::size_t bytes);
  void forget() { *this = {}; }

 private:
  const char* line_ = nullptr;  // the line counted in, with its size
  std::size_t size_ = 0;
  std::size_t asked_ = 0;  // the byte offset asked for last
  std::size_t end_ = 0;    // where the count stopped: a character's start
  std::size_t units_ = 0;  // the units before end_
};

// The byte offset in `line` of the character at unit `units`; the length
// of the line when `units` reaches past its end. A unit inside a
// character (the second half of a pair) gives the character's end.
std::size_t byte_offset(std::string_view line, std::size_t units);

}  // namespace orvane::text
