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

class NameIndex {
 public:
  NameIndex() : slots_(kInitialSlots) {}

  // The record number stored for `name`, or nothing.
  [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const {
    const std::uint64_t hash = hash_of(name);
    for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (!slot.used) return std::nullopt;
      if (slot.hash == hash && slot.name == name) return slot.record;
    }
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

  // FNV-1a: quick on the short names lessons use.
  static std::uint64_t hash_of(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    return hash ^ (hash >> 29);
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
