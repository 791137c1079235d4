// find_byte.h - finding a byte in a short run of text.
//
// The reader looks for the end of every line and the splitter for the
// colon of every statement, mostly a few bytes away, where memchr's call
// and set-up cost more than the search (bench/README.md). This one reads
// eight bytes at a time, never past the run's end, and hands long runs to
// memchr.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvane::text {

// The first `wanted` byte of the `length` bytes at `begin`, or nullptr.
inline const char* find_byte(const char* begin, std::size_t length, char wanted) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    constexpr std::size_t kWordsScanned = 3;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(wanted);
    std::size_t at = 0;
    for (std::size_t words = 0; words < kWordsScanned && at + kWord <= length;
         ++words, at += kWord) {
      std::uint64_t word;
      std::memcpy(&word, begin + at, kWord);
      const std::uint64_t differs = word ^ pattern;
      // The lowest high bit set marks the first byte that is zero in
      // `differs`; bits above it may be wrong, and are never looked at.
      const std::uint64_t zero_bytes = (differs - kOnes) & ~differs & kHighBits;
      if (zero_bytes != 0) {
        return begin + at + static_cast<std::size_t>(std::countr_zero(zero_bytes)) / 8;
      }
    }
    if (length - at < kWord) {
      for (; at < length; ++at) {
        if (begin[at] == wanted) return begin + at;
      }
      return nullptr;
    }
    begin += at;
    length -= at;
  }
  return static_cast<const char*>(std::memchr(begin, wanted, length));
}

}  // namespace orvane::text
