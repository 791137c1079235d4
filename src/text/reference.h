// reference.h - where a variable reference in a text begins and ends.
//
// In the text of T, Y and N a reference begins with "$" (a string variable)
// or "#" (a number) and runs to the next space, tab or newline, or to the end
// of the text. Nothing else ends it: punctuation, digits and further sigils
// belong to the name, so "$NAME!" names the variable "$NAME!".
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvane::text {

constexpr bool is_sigil(char c) { return c == '$' || c == '#'; }

constexpr bool ends_reference(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The index of the first sigil at or after `from`, or the text's size when
// there is none. A text is mostly plain words with a reference or two, so
// this reads eight bytes at a time.
inline std::size_t find_sigil(std::string_view text, std::size_t from) {
  const char* const data = text.data();
  std::size_t at = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kDollars = kOnes * static_cast<unsigned char>('$');
    constexpr std::uint64_t kHashes = kOnes * static_cast<unsigned char>('#');
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, data + at, sizeof word);
      const std::uint64_t dollars = word ^ kDollars;
      const std::uint64_t hashes = word ^ kHashes;
      // The lowest high bit set marks the first byte that is zero in either
      // word; bits above it may be wrong, and are never looked at.
      const std::uint64_t sigils = (((dollars - kOnes) & ~dollars) |
                                    ((hashes - kOnes) & ~hashes)) &
                                   kHighBits;
      if (sigils != 0) {
        return at + static_cast<std::size_t>(std::countr_zero(sigils)) / 8;
      }
    }
  }
  for (; at < text.size(); ++at) {
    if (is_sigil(data[at])) return at;
  }
  return text.size();
}

// The index one past the reference that begins at `begin` (its sigil).
inline std::size_t reference_end(std::string_view text, std::size_t begin) {
  std::size_t end = begin + 1;
  while (end < text.size() && !ends_reference(text[end])) ++end;
  return end;
}

}  // namespace orvane::text
