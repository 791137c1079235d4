// variables.h - the variable store.
//
// One record per normalised name, sigil included, so "$A" and "#A" are two
// variables. Every record has both a string and a number; the string setter
// writes only the string and the numeric setter only the number, and a field
// its creator never set reads as "" or 0. Records stay in creation order for
// the dump. Names of any length are kept whole; string values are cut to
// kMaxStringValue characters when stored.
//
// Every operation first normalises the name it is given (surrounding blanks
// removed, letters upper-cased); reading a name that was never set is fatal
// error 6, naming the normalised name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/name_index.h"

namespace orvane::symbols {

inline constexpr std::size_t kMaxStringValue = 80;

// A variable's name and string; its number is kept apart (number_at), with
// all the numbers side by side, as arithmetic reads them far more often.
struct Variable {
  std::string name;
  std::string text;
};

class Variables {
 public:
  void set_string(std::string_view name, std::string_view value);

  void set_number(std::string_view name, std::int32_t value) {
    std::size_t record = find_as_written(name);
    if (record == NameIndex::kNotFound) record = find_or_create(name);
    numbers_[record] = value;
  }

  // The value of a variable that must exist; fatal error 6 otherwise. The
  // view stays valid until the next set of the same variable: records never
  // move, whatever is created after them.
  std::string_view get_string(std::string_view name);

  std::int32_t get_number(std::string_view name) {
    const std::size_t record = find_as_written(name);
    if (record != NameIndex::kNotFound) return numbers_[record];
    return get_number_slowly(name);
  }

  // Records are numbered from 0 in the order of their first setting, and
  // a record keeps its number for the life of the store, so a caller may
  // keep the number instead of the name.

  // The record of a variable that must exist; fatal error 6 otherwise.
  std::size_t record_of(std::string_view name) {
    const std::size_t record = find_as_written(name);
    return record != NameIndex::kNotFound ? record : find_existing(name);
  }
  // The record of `name`, created (as "" and 0) when it does not exist.
  std::size_t record_for_setting(std::string_view name) {
    const std::size_t record = find_as_written(name);
    return record != NameIndex::kNotFound ? record : find_or_create(name);
  }

  std::size_t size() const { return records_.size(); }
  const Variable& at(std::size_t record) const { return *records_[record]; }
  std::int32_t number_at(std::size_t record) const { return numbers_[record]; }
  void set_number_at(std::size_t record, std::int32_t value) {
    numbers_[record] = value;
  }

 private:
  // The record of `name`, or nothing; `key` receives the normalised name,
  // which may live in scratch_.
  std::optional<std::size_t> find(std::string_view name, std::string_view& key);
  std::size_t find_or_create(std::string_view name);

  // The fast path of every lookup, inline as expressions and conditions
  // make it on every operand: the record of a short name, present as
  // written. kNotFound otherwise, and the slow path decides.
  std::size_t find_as_written(std::string_view name) const {
    return index_.find_short(name);
  }

  std::size_t find_existing(std::string_view name);
  std::int32_t get_number_slowly(std::string_view name);

  // Each record has an allocation of its own, so creating one moves none.
  std::vector<std::unique_ptr<Variable>> records_;
  std::vector<std::int32_t> numbers_;  // by record
  NameIndex index_;
  std::string scratch_;
};

}  // namespace orvane::symbols
