// name_index.h - a hash index from normalised names to record numbers.
//
// Labels and variables both keep their records in a vector, in the order in
// which they were created (the order the dump shows), and find them through
// this index, so that a lookup never walks the records.
//
// The index is an open-addressing table with linear probing. Each slot keeps
// the name's key (below) next to its record number, so a probe compares
// integers before it compares any text, and a lookup by string_view
// allocates nothing. The table doubles when it is half full; names are never
// removed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/letter_case.h"
#include "text/parse.h"

namespace orvane::symbols {

// How a name is found in the index: its hash and, for a name of at most
// eight bytes, the name itself packed into one word, so that most names
// are hashed with one multiplication and compared with one instruction.
struct NameKey {
  static constexpr std::size_t kPackedBytes = 8;

  std::uint64_t hash = 0;
  std::uint64_t packed = 0;  // zero-padded bytes of a short name
};

namespace detail {

// The bytes of a name of at most eight bytes, the first in the lowest.
// Names of four bytes or more are read as two overlapping four-byte words,
// shorter ones as their first, middle and last byte, so that no byte
// outside the name is touched and few branches are taken.
inline std::uint64_t pack(std::string_view name) {
  const std::size_t size = name.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
  if constexpr (std::endian::native == std::endian::little) {
    if (size >= 4) {
      std::uint32_t low;
      std::uint32_t high;
      std::memcpy(&low, bytes, 4);
      std::memcpy(&high, bytes + size - 4, 4);
      return low | (static_cast<std::uint64_t>(high) << ((size - 4) * 8));
    }
    if (size == 0) return 0;
    const std::size_t middle = size / 2;
    return bytes[0] | (static_cast<std::uint64_t>(bytes[middle]) << (middle * 8)) |
           (static_cast<std::uint64_t>(bytes[size - 1]) << ((size - 1) * 8));
  } else {
    std::uint64_t word = 0;
    for (std::size_t i = size; i > 0; --i) word = (word << 8) | bytes[i - 1];
    return word;
  }
}

inline std::uint64_t mix(std::uint64_t word, std::size_t size) {
  std::uint64_t hash = (word ^ size) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 32);
}

// True when some byte of `word` lies in 'a'..'z' (bytes above 127 never
// count). All eight bytes are tested at once: with each byte's top bit
// cleared (`low`), adding 127 - 'a' + 1 sets a byte's top bit exactly when
// it is 'a' or above, and 127 + 'z' + 1 minus it sets it exactly when it is
// 'z' or below; ~word leaves out the bytes above 127.
inline bool has_lower_case(std::uint64_t word) {
  constexpr std::uint64_t kOnes = ~0ULL / 255;
  constexpr std::uint64_t kLow7 = kOnes * 127;
  const std::uint64_t low = word & kLow7;
  return ((kOnes * (127 + 'z' + 1) - low) & ~word & (low + kOnes * (127 - 'a' + 1)) &
          kOnes * 128) != 0;
}

// FNV-1a for the rare long name.
inline std::uint64_t fnv(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash ^ (hash >> 29);
}

}  // namespace detail

inline NameKey key_of(std::string_view name) {
  if (name.size() > NameKey::kPackedBytes) return {detail::fnv(name), 0};
  const std::uint64_t word = detail::pack(name);
  return {detail::mix(word, name.size()), word};
}

// The key of `name` when it is already a normalised name (no leading
// blank, no trailing white space, no lower-case letter); nothing when it
// needs normalising first. Lookups that the index's own fast path
// (find_short) cannot settle, long names above all, use it to skip the
// copy that normalising makes.
inline std::optional<NameKey> key_if_normalised(std::string_view name) {
  if (!name.empty() &&
      (text::is_blank(name.front()) || text::is_white_space(name.back()))) {
    return std::nullopt;
  }
  if (name.size() <= NameKey::kPackedBytes) {
    const std::uint64_t word = detail::pack(name);
    if (detail::has_lower_case(word)) return std::nullopt;
    return NameKey{detail::mix(word, name.size()), word};
  }
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') return std::nullopt;
  }
  return NameKey{detail::fnv(name), 0};
}

class NameIndex {
 public:
  static constexpr std::size_t kNotFound = SIZE_MAX;

  NameIndex() : slots_(kInitialSlots), mask_(kInitialSlots - 1) {}

  // The record number stored for `name`, whose key is `key`, or nothing.
  [[nodiscard]] std::optional<std::size_t> find(std::string_view name,
                                                const NameKey& key) const {
    const std::size_t record = name.size() <= NameKey::kPackedBytes
                                   ? find_packed(key.hash, key.packed, name.size())
                                   : find_long(name, key.hash);
    if (record == kNotFound) return std::nullopt;
    return record;
  }

  [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const {
    return find(name, key_of(name));
  }

  // The record of `name` in its normalised form, or nothing. `normalised`
  // is set to that form: `name` itself when it is already normal (no copy
  // is made), else a view of `scratch`, which receives it.
  [[nodiscard]] std::optional<std::size_t> find_any_form(
      std::string_view name, std::string& scratch,
      std::string_view& normalised) const {
    if (const auto key = key_if_normalised(name)) {
      normalised = name;
      return find(name, *key);
    }
    text::normalise_name(name, scratch);
    normalised = scratch;
    return find(scratch);
  }

  // The record number of a short name (one to eight bytes) exactly as
  // written, or kNotFound; always kNotFound for a longer or an empty name.
  // This is the lookup's fast path. The index holds normalised names only,
  // so a name found as written is already in normal form, and no check of
  // its letters and blanks is needed; a name not found may still be there
  // in its normal form, which the slow path finds.
  [[nodiscard]] std::size_t find_short(std::string_view name) const {
    if (name.size() - 1 >= NameKey::kPackedBytes) return kNotFound;
    const std::uint64_t word = detail::pack(name);
    return find_packed(detail::mix(word, name.size()), word, name.size());
  }

  // Adds `name`, which must not be in the index yet, for `record`.
  void insert(std::string_view name, std::size_t record) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    const NameKey key = key_of(name);
    const bool is_short = name.size() <= NameKey::kPackedBytes;
    place(Slot{is_short ? key.packed : key.hash, size_field(name.size()),
               static_cast<std::uint32_t>(record)},
          key.hash);
    if (names_.size() <= record) names_.resize(record + 1);
    names_[record] = name;
    ++count_;
  }

 private:
  static constexpr std::size_t kInitialSlots = 64;  // a power of two
  static constexpr std::uint32_t kFree = UINT32_MAX;      // size of a free slot
  static constexpr std::uint32_t kLongest = UINT32_MAX - 1;

  // Sixteen bytes, four to a cache line, so that even a large index is
  // probed with few cache misses. A short name is its packed bytes and its
  // size; a long one is its hash, its size (as far as it fits) and, in
  // names_, its text.
  struct Slot {
    std::uint64_t word = 0;  // packed bytes of a short name, hash of a long one
    std::uint32_t size = kFree;
    // Record numbers fit: four billion records would need hundreds of
    // gigabytes of names before the index ran out of numbers.
    std::uint32_t record = 0;
  };

  static std::uint32_t size_field(std::size_t size) {
    return size < kLongest ? static_cast<std::uint32_t>(size) : kLongest;
  }

  // The record of the short name with these packed bytes and this size,
  // or kNotFound. A long name never matches, as its slot has a longer
  // size, nor does a free slot.
  std::size_t find_packed(std::uint64_t hash, std::uint64_t packed,
                          std::size_t size) const {
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.word == packed && slot.size == size) return slot.record;
      if (slot.size == kFree) return kNotFound;
    }
  }

  std::size_t find_long(std::string_view name, std::uint64_t hash) const {
    const std::uint32_t size = size_field(name.size());
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.size == kFree) return kNotFound;
      if (slot.word == hash && slot.size == size && names_[slot.record] == name) {
        return slot.record;
      }
    }
  }

  // The hash a slot was placed by: a long name's slot holds it, a short
  // name's slot holds what it is made from.
  static std::uint64_t hash_of(const Slot& slot) {
    if (slot.size > NameKey::kPackedBytes) return slot.word;
    return detail::mix(slot.word, slot.size);
  }

  void place(const Slot& slot, std::uint64_t hash) {
    std::size_t at = hash & mask_;
    while (slots_[at].size != kFree) at = (at + 1) & mask_;
    slots_[at] = slot;
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.size != kFree) place(slot, hash_of(slot));
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_;
  std::size_t count_ = 0;
  std::vector<std::string> names_;  // by record number
};

}  // namespace orvane::symbols
