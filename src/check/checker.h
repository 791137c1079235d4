// checker.h - finds the traps in a lesson without running it.
//
// The checker reads a lesson through the run's own reader and takes each
// statement as the run parses it (syntax/statement.h), so that it cannot
// disagree with the run about what a line means. It runs nothing: no
// variable is set, no answer read, no command started.
//
// Places are those an editor shows: the file's own line, counted from 1
// (not the run's count of line reads, not 128-character pieces), and the
// column in bytes, counted from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::check {

enum class Severity { kWarning, kError };

struct Finding {
  std::int64_t line = 0;    // from 1
  std::int64_t column = 0;  // from 1, in bytes
  Severity severity = Severity::kError;
  std::string_view kind;    // a short stable name, explained in orvane(1)
  std::string message;
};

// The findings for the lesson at `path` (opened as named, no ".p" added), in
// the order of their places. Nothing when the file cannot be opened.
[[nodiscard]] std::optional<std::vector<Finding>> check_file(
    const std::string& path);

// "FILE:LINE:COLUMN: error: MESSAGE [KIND]" (or "warning"), no line end.
std::string format_finding(std::string_view file, const Finding& finding);

// `orvane --check`: checks each lesson, found as the run finds it (the name
// as given, else with ".p" added), and prints its findings to `out`, one
// per line, and a line for each lesson that cannot be opened to `err`.
// Returns 0 when nothing was found, 1 when anything was reported and 2
// when a lesson could not be opened.
int check_lessons(std::span<const std::string> names, std::ostream& out,
                  std::ostream& err);

}  // namespace orvane::check
