// variables.cpp - the variable store.
#include "symbols/variables.h"

#include "core/errors.h"
#include "text/strext.h"

namespace orvane::symbols {

std::string_view Variables::normalised(std::string_view name) {
  if (text::is_normalised_name(name)) return name;
  text::normalise_name(name, scratch_);
  return scratch_;
}

Variable& Variables::find_or_create(std::string_view name) {
  const std::string_view key = normalised(name);
  if (const auto found = index_.find(key)) return records_[*found];
  records_.push_back(Variable{std::string(key), {}, 0});
  index_.insert(std::string(key), records_.size() - 1);
  return records_.back();
}

Variable& Variables::find_existing(std::string_view name) {
  const std::string_view key = normalised(name);
  const auto found = index_.find(key);
  if (!found) fail(ErrorCode::kUnknownVariable, key);
  return records_[*found];
}

void Variables::set_string(std::string_view name, std::string_view value) {
  // The value is copied before a new record can move the others, so it may
  // be a view into one of them.
  std::string cut(value.substr(0, kMaxStringValue));
  find_or_create(name).text = std::move(cut);
}

void Variables::set_number(std::string_view name, std::int32_t value) {
  find_or_create(name).number = value;
}

std::string_view Variables::get_string(std::string_view name) {
  return find_existing(name).text;
}

std::int32_t Variables::get_number(std::string_view name) {
  return find_existing(name).number;
}

bool Variables::contains(std::string_view name) {
  return index_.find(normalised(name)).has_value();
}

std::string getstr(Variables& variables, std::string_view text) {
  if (!text.empty() && text.front() == '$') {
    return std::string(variables.get_string(text));
  }
  return std::string(text);
}

}  // namespace orvane::symbols
