// labels.cpp - the label table.
#include "symbols/labels.h"

#include "text/letter_case.h"

namespace orvane::symbols {

// Keeps the label table's three parts in step: the record number the index returns for a
// normalised name also selects that label's position.
bool Labels::add(std::string_view name, std::int64_t position,
                 std::string& normalised_name) {
  text::normalise_name(name, normalised_name);
  if (index_.find(normalised_name)) return false;
  records_.push_back(Label{normalised_name});
  positions_.push_back(position);
  // The record is already appended, so its number is the size minus one: the third label gets 2.
  index_.insert(normalised_name, records_.size() - 1);
  return true;
}

std::optional<std::int64_t> Labels::find_normalising(std::string_view name) {
  std::string_view normalised;
  const auto found = index_.find_any_form(name, scratch_, normalised);
  if (!found) return std::nullopt;
  return positions_[*found];
}

}  // namespace orvane::symbols
