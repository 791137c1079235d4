// name_index.h - a hash index from normalised names to record numbers.
//
// Labels and variables both keep their records in a vector, in the order in
// which they were created (the order the dump shows), and find them through
// this index, so that a lookup never walks the records.
//
// The index is an open-addressing table with linear probing. Each slot keeps
// the name's full hash next to its record number, so a probe compares two
// integers before it compares any text, and a lookup by string_view
// allocates nothing. The table doubles when it is half full; names are never
// removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::symbols {

// FNV-1a, quick on the short names lessons use, folded so that the low
// bits that pick a slot depend on every byte.
class NameHash {
 public:
  void add(char c) {
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ULL;
  }
  std::uint64_t value() const { return hash_ ^ (hash_ >> 29); }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

inline std::uint64_t hash_of(std::string_view name) {
  NameHash hash;
  for (const char c : name) hash.add(c);
  return hash.value();
}

// The hash of `name` when it is already a normalised name (no leading
// blank, no trailing white space, no lower-case letter), computed in the
// same pass as the check; nothing when it needs normalising first. This is
// the lookup's fast path: names in programs are mostly written in normal
// form.
inline std::optional<std::uint64_t> hash_if_normalised(std::string_view name) {
  NameHash hash;
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') return std::nullopt;
    hash.add(c);
  }
  if (!name.empty()) {
    const char first = name.front();
    const char last = name.back();
    if (first == ' ' || first == '\t' || last == ' ' ||
        (last >= '\t' && last <= '\r')) {
      return std::nullopt;
    }
  }
  return hash.value();
}

class NameIndex {
 public:
  NameIndex() : slots_(kInitialSlots) {}

  // The record number stored for `name`, whose hash_of() is `hash`, or
  // nothing.
  [[nodiscard]] std::optional<std::size_t> find(std::string_view name,
                                                std::uint64_t hash) const {
    for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (!slot.used) return std::nullopt;
      if (slot.hash == hash && equal(slot.name, name)) return slot.record;
    }
  }

  [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const {
    return find(name, hash_of(name));
  }

  // Adds `name`, which must not be in the index yet.
  void insert(std::string_view name, std::size_t record) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    place(Slot{std::string(name), hash_of(name), record, true});
    ++count_;
  }

 private:
  static constexpr std::size_t kInitialSlots = 64;  // a power of two

  struct Slot {
    std::string name;
    std::uint64_t hash = 0;
    std::size_t record = 0;
    bool used = false;
  };

  // Names are short: a plain loop beats a call to memcmp.
  static bool equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  std::size_t mask() const { return slots_.size() - 1; }

  void place(Slot slot) {
    std::size_t at = slot.hash & mask();
    while (slots_[at].used) at = (at + 1) & mask();
    slots_[at] = std::move(slot);
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (Slot& slot : old) {
      if (slot.used) place(std::move(slot));
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace orvane::symbols
