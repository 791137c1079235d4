// labels.h - the label table.
//
// Maps each label's normalised name to the file position of the line after
// its label line. The table is filled once, by the pre-scan before the run,
// and only read afterwards. The first definition of a name wins; the caller
// reports a second one. Names of any length are kept whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/name_index.h"
#include "text/parse.h"

namespace orvane::symbols {

// A label's name; its position is kept apart (position_at), with all the
// positions side by side for the jumps that look them up.
struct Label {
  std::string name;
};

class Labels {
 public:
  // Adds a label unless its normalised name is already in the table.
  // Returns false for such a duplicate, which leaves the table unchanged.
  // `normalised_name` receives the name as it is compared.
  [[nodiscard]] bool add(std::string_view name, std::int64_t position,
                         std::string& normalised_name);

  // The position recorded for `name`, or nothing when there is no such
  // label. Inline, as every jump and call asks.
  [[nodiscard]] std::optional<std::int64_t> find(std::string_view name) {
    const std::size_t found = index_.find_short(name);
    if (found == NameIndex::kNotFound) return find_normalising(name);
    return positions_[found];
  }

  // All labels in the order of their definition in the file.
  // position_at gives the position of the one at an index of this span.
  std::span<const Label> in_definition_order() const { return records_; }
  std::int64_t position_at(std::size_t index) const { return positions_[index]; }

 private:
  std::optional<std::int64_t> find_normalising(std::string_view name);

  std::vector<Label> records_;
  std::vector<std::int64_t> positions_;  // by record
  NameIndex index_;
  std::string scratch_;  // a name being normalised, kept to save allocations
};

}  // namespace orvane::symbols
