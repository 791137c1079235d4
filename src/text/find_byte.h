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

// The last `wanted` byte of the `length` bytes at `begin`, or nullptr: the
// "=" of an assignment is its last one, mostly a number or two from the
// end. Reads eight bytes at a time from the end, never before `begin`.
inline const char* find_last_byte(const char* begin, std::size_t length,
                                  char wanted) {
  std::size_t end = length;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7fULL;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(wanted);
    for (; end >= kWord; end -= kWord) {
      std::uint64_t word;
      std::memcpy(&word, begin + end - kWord, kWord);
      const std::uint64_t differs = word ^ pattern;
      // The high bit of every byte that is zero in `differs`, and of no
      // other: exact, as the highest one is the one wanted.
      const std::uint64_t zero_bytes =
          ~(((differs & kLowBits) + kLowBits) | differs | kLowBits);
      if (zero_bytes != 0) {
        const auto highest = static_cast<std::size_t>(63 - std::countl_zero(zero_bytes));
        return begin + end - kWord + highest / 8;
      }
    }
  }
  while (end > 0) {
    --end;
    if (begin[end] == wanted) return begin + end;
  }
  return nullptr;
}

}  // namespace orvane::text
