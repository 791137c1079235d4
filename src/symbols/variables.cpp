// variables.cpp - the variable store.
#include "symbols/variables.h"

#include "core/errors.h"
#include "text/letter_case.h"

namespace orvane::symbols {

std::optional<std::size_t> Variables::find(std::string_view name,
                                           std::string_view& key) {
  return index_.find_any_form(name, scratch_, key);
}

std::size_t Variables::find_or_create(std::string_view name) {
  std::string_view key;
  if (const auto found = find(name, key)) return *found;
  records_.push_back(std::make_unique<Variable>(Variable{std::string(key), {}}));
  // Keeps numbers_ as long as records_, since one record number indexes both.
  numbers_.push_back(0);
  // The key may be a view of scratch_, so no other name may be normalised between the lookup and
  // this insert.
  index_.insert(key, records_.size() - 1);
  return records_.size() - 1;
}

std::size_t Variables::find_existing(std::string_view name) {
  std::string_view key;
  const auto found = find(name, key);
  if (!found) fail(ErrorCode::kUnknownVariable, key);
  return *found;
}

void Variables::set_string(std::string_view name, std::string_view value) {
  // Cut before either path stores it: 100 characters keep their first 80.
  value = value.substr(0, kMaxStringValue);
  if (const std::size_t record = find_as_written(name);
      record != NameIndex::kNotFound) {
    records_[record]->text.assign(value);
    return;
  }
  // A miss above does not prove the name new: "$a" misses as written, yet is found here when "$A"
  // exists.
  records_[find_or_create(name)]->text.assign(value);
}

// Reached when the inline lookup misses, as it does for every name over eight bytes.
std::int32_t Variables::get_number_slowly(std::string_view name) {
  return numbers_[find_existing(name)];
}

std::string_view Variables::get_string(std::string_view name) {
  return records_[record_of(name)]->text;  // the fast path first, as numbers
}

}  // namespace orvane::symbols
