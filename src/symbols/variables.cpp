// variables.cpp - the variable store.
#include "symbols/variables.h"

#include "core/errors.h"
#include "text/strext.h"

namespace orvane::symbols {

std::optional<std::size_t> Variables::find(std::string_view name,
                                           std::string_view& key) {
  if (const auto fast = key_if_normalised(name)) {
    key = name;
    return index_.find(name, *fast);
  }
  text::normalise_name(name, scratch_);
  key = scratch_;
  return index_.find(scratch_);
}

Variable& Variables::find_or_create(std::string_view name) {
  std::string_view key;
  if (const auto found = find(name, key)) return records_[*found];
  records_.push_back(Variable{std::string(key), {}, 0});
  index_.insert(key, records_.size() - 1);
  return records_.back();
}

Variable& Variables::find_existing(std::string_view name) {
  std::string_view key;
  const auto found = find(name, key);
  if (!found) fail(ErrorCode::kUnknownVariable, key);
  return records_[*found];
}

void Variables::set_string(std::string_view name, std::string_view value) {
  value = value.substr(0, kMaxStringValue);
  if (Variable* found = find_as_written(name)) {
    found->text.assign(value);  // no record moves, so `value` stays valid
    return;
  }
  // A new record may move the others, and `value` may be a view into one of
  // them: copy it first.
  std::string copy(value);
  find_or_create(name).text = std::move(copy);
}

std::int32_t Variables::get_number_slowly(std::string_view name) {
  return find_existing(name).number;
}

std::string_view Variables::get_string(std::string_view name) {
  return find_existing(name).text;
}

std::string getstr(Variables& variables, std::string_view text) {
  if (!text.empty() && text.front() == '$') {
    return std::string(variables.get_string(text));
  }
  return std::string(text);
}

}  // namespace orvane::symbols
