// finding.h - what the checker says about one place of a lesson.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::check {

// A note is off unless asked for; a warning is a statement that runs
// otherwise than it looks; an error is one that stops the run, or that
// the run ignores.
enum class Severity { kNote, kWarning, kError };

std::string_view severity_name(Severity severity);

// Text that a finding suggests in place of the bytes [column, end_column)
// of its line.
struct Replacement {
  std::int64_t column = 0;      // from 1, in bytes
  std::int64_t end_column = 0;  // one past the last byte replaced
  std::string original;         // the bytes replaced, as the checker read them
  std::string text;
};

struct Finding {
  std::int64_t line = 0;        // from 1
  std::int64_t column = 0;      // from 1, in bytes
  std::int64_t end_column = 0;  // one past the last byte marked, same line
  Severity severity = Severity::kError;
  std::string_view kind;        // a name of kinds.h
  std::string message;
  std::optional<Replacement> fix;
  std::int64_t related_line = 0;  // another line the message names; 0: none
};

}  // namespace orvane::check
