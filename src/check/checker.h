// checker.h - finds the traps in a lesson without running it.
//
// The checker reads a lesson through the run's own reader and takes each
// statement as the run parses it (syntax/statement.h), so that it cannot
// disagree with the run about what a line means. It runs nothing: no
// variable is set, no answer read, no command started.
//
// Places are those an editor shows: the file's own line, counted from 1
// (not the run's count of line reads, not 128-character pieces), and the
// column counted from 1: in bytes in a Finding, in the unit the options
// ask for in what check_lessons prints.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "cli/check_options.h"

namespace orvane::check {

using cli::CheckOptions;

// The findings for the lesson at `path` (opened as named, no ".p" added), in
// the order of their places: the kinds that are on (by default or by the
// options), less those that a remark silences. Nothing when the file cannot
// be opened.
[[nodiscard]] std::optional<std::vector<Finding>> check_file(
    const std::string& path, const CheckOptions& options = {});

// "FILE:LINE:COLUMN: error: MESSAGE [KIND]" (or "warning", "note"), no line
// end, the column in bytes.
std::string format_finding(std::string_view file, const Finding& finding);

// `orvane --check`: checks each lesson, found as the run finds it (the name
// as given, else with ".p" added), and prints its findings to `out` as the
// options ask, a closing count to `err` when anything was found, and a
// line for each lesson that cannot be opened to `err`. With options.fix,
// applies the replacements the findings carry and writes each lesson back
// first, then reports what is left. Returns 0 when nothing was reported,
// 1 when anything was and 2 when a lesson could not be opened or written.
int check_lessons(std::span<const std::string> names, const CheckOptions& options,
                  std::ostream& out, std::ostream& err);

}  // namespace orvane::check
