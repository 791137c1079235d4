// name_index.h - a hash index from normalised names to record numbers.
//
// Labels and variables both keep their records in a vector, in the order in
// which they were created (the order the dump shows), and find them through
// this index, so that a lookup never walks the records. The index accepts
// string_view keys, so a lookup allocates nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane::symbols {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

class NameIndex {
 public:
  // The record number stored for `name`, or nothing.
  [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const {
    const auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }

  void insert(std::string name, std::size_t record) {
    index_.emplace(std::move(name), record);
  }

 private:
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>
      index_;
};

}  // namespace orvane::symbols
